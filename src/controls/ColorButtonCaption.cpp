/*
 * Splits a caption at its first "&" into the text to draw and the mnemonic character. Both
 * functions look for the same mark, and a later "&" stays ordinary text: "A&&B" shows "A&B" and
 * has the mnemonic "&".
 */
#include "ColorButtonCaption.h"

namespace tavrel {

ShownCaption shownCaption(const QString& caption) {
    const qsizetype index = caption.indexOf(QLatin1Char('&'));
    if (index < 0)
        return {caption, 0};
    QString text = caption;
    text.remove(index, 1);
    // For "Sa&ve" the mark is at index 2, giving the text "Save" and the position 3.
    return {text, index + 1};
}

QString mnemonicOf(const QString& caption) {
    const qsizetype index = caption.indexOf(QLatin1Char('&'));
    if (index < 0 || index + 1 >= caption.size())
        return {};
    // A letter outside the basic plane takes two UTF-16 units.
    const qsizetype length =
        caption.at(index + 1).isHighSurrogate() && index + 2 < caption.size() ? 2 : 1;
    return caption.mid(index + 1, length);
}

bool mnemonicMatches(const QString& caption, const QString& typed) {
    const QString mnemonic = mnemonicOf(caption);
    return !mnemonic.isEmpty() && QString::compare(mnemonic, typed, Qt::CaseInsensitive) == 0;
}

} // namespace tavrel
