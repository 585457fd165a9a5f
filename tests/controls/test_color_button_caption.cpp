/*
 * Checks, from tables of captions, how a caption with an ampersand is turned into displayed text
 * and how a typed character is matched against its mnemonic. Both work from the first ampersand
 * only: the first suite checks its removal and recorded position, the second the character after
 * it.
 */
#include "ColorButtonCaption.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

struct ShownCase {
    QString caption;
    QString shown;
    // Position of the removed ampersand counted from 1, so that 0 can mean none: "a&b&c" gives 2,
    // and "Aide&" gives 5.
    qsizetype ampersand;
};

// GoogleTest finds this by argument type and uses it to name the case in its output.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << '"' << c.caption.toStdString() << '"';
}

class ShownCaptionText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownCaptionText, LosesOnlyTheFirstAmpersandAndRemembersWhereItWas) {
    const ShownCase c = GetParam();
    const ShownCaption shown = shownCaption(c.caption);
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.ampersand, c.ampersand);
}

INSTANTIATE_TEST_SUITE_P(Captions, ShownCaptionText,
                         ::testing::Values(ShownCase{"&Aide", "Aide", 1},
                                           ShownCase{"Aide", "Aide", 0},
                                           ShownCase{"A&&b", "A&b", 2},
                                           ShownCase{"Aide&", "Aide", 5}, ShownCase{"&", "", 1},
                                           ShownCase{"", "", 0}, ShownCase{"a&b&c", "ab&c", 2}));

struct MatchCase {
    QString caption;
    QString typed;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << '"' << c.caption.toStdString() << "\" typed \"" << c.typed.toStdString() << '"';
}

class Mnemonic : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Mnemonic, IsTheCharacterAfterTheFirstAmpersandInEitherCase) {
    const MatchCase c = GetParam();
    EXPECT_EQ(mnemonicMatches(c.caption, c.typed), c.matches);
}

// In "A&&b" the mnemonic is the second ampersand, so "&" matches and "b" does not. Empty typed
// text matches nothing, and ignoring case extends beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Characters, Mnemonic,
    ::testing::Values(MatchCase{"&Aide", "a", true}, MatchCase{"&Aide", "A", true},
                      MatchCase{"&aide", "A", true}, MatchCase{"&Aide", "i", false},
                      MatchCase{"Ai&de", "D", true}, MatchCase{"Aide", "a", false},
                      MatchCase{"Aide&", "&", false}, // a final "&" gives no mnemonic
                      MatchCase{"&", "&", false}, MatchCase{"A&&b", "&", true},
                      MatchCase{"A&&b", "b", false}, MatchCase{"&Aide", "", false},
                      MatchCase{QString::fromUtf8("&\xc3\xa9t\xc3\xa9"),
                                QString::fromUtf8("\xc3\x89"), true}, // é and É
                      MatchCase{"&Nouvelle", "m", false}));

} // namespace
} // namespace tavrel
