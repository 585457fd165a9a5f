#pragma once
// The caption as the colour button shows it, and its mnemonic letter.

#include <QString>

namespace tavrel {

struct ShownCaption {
    QString text;            // the caption without its first "&"
    qsizetype ampersand = 0; // 1-based position of that "&" in the caption, 0 when none
};

ShownCaption shownCaption(const QString& caption);

// Whether `typed` is the caption's mnemonic: the character after the first "&", compared
// without regard to case. A final "&" gives no mnemonic.
bool mnemonicMatches(const QString& caption, const QString& typed);

} // namespace tavrel
