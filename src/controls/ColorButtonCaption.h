#pragma once
// The caption as the colour button shows it, and its mnemonic letter.

#include <QString>

namespace tavrel {

struct ShownCaption {
    QString text;            // the caption without its first "&"
    qsizetype ampersand = 0; // 1-based position of that "&" in the caption, 0 when none
};

ShownCaption shownCaption(const QString& caption);

// The character after the caption's first "&"; empty when there is none or the "&" is last.
QString mnemonicOf(const QString& caption);

// Whether `typed` is the caption's mnemonic, compared without regard to case.
bool mnemonicMatches(const QString& caption, const QString& typed);

} // namespace tavrel
