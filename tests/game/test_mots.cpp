// The game's French words: numbers with French digit grouping, counts agreeing with their noun,
// the colours' names and the rows' pegs.

#include "Mots.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tavrel {
namespace {

// Kept as bytes, so the expected texts do not depend on how an editor shows or saves an invisible
// character.
const std::string e = "\xc2\xa0"; // U+00A0 in UTF-8

TEST(NombreEcrit, GroupsTheDigitsByThreeFromTheRightFromOneThousandOn) {
    struct Cas {
        std::size_t n;
        std::string texte;
    };
    // 999 and 1000 stand on either side of the first separator, and 100000 checks that none is put
    // in front of a full group. The last value is the largest of a 64-bit std::size_t; with a
    // narrower one the braces would not compile.
    const Cas cas[] = {
        {0, "0"},
        {7, "7"},
        {12, "12"},
        {999, "999"},
        {1000, "1" + e + "000"},
        {1296, "1" + e + "296"},
        {7776, "7" + e + "776"},
        {46656, "46" + e + "656"},
        {100000, "100" + e + "000"},
        {1234567, "1" + e + "234" + e + "567"},
        {18446744073709551615u,
         "18" + e + "446" + e + "744" + e + "073" + e + "709" + e + "551" + e + "615"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nombreEcrit(c.n), c.texte) << c.n;
    // The separator published as a constant has to be the one found in the texts.
    EXPECT_EQ(std::string(SeparateurMilliers), e);
}

TEST(Mots, PutsACountsNounInTheSingularBelowTwoAndGroupsItsDigits) {
    struct Cas {
        std::string ecrit;
        std::string attendu;
    };
    // The texts are produced while the table is built. As French has it, 0 takes the singular like
    // 1. compteEcrit is given both forms of a longer phrase, so that a verb can agree too, and
    // comptesEcrits makes each of its two counts agree separately.
    const Cas cas[] = {
        {bienPlacesEcrits(0), "0 bien placé"},
        {bienPlacesEcrits(1), "1 bien placé"},
        {bienPlacesEcrits(2), "2 bien placés"},
        {malPlacesEcrits(0), "0 mal placé"},
        {malPlacesEcrits(1), "1 mal placé"},
        {malPlacesEcrits(6), "6 mal placés"},
        {codesPossiblesEcrits(0), "0 code possible"},
        {codesPossiblesEcrits(1), "1 code possible"},
        {codesPossiblesEcrits(2), "2 codes possibles"},
        {codesPossiblesEcrits(46656), "46" + e + "656 codes possibles"},
        {rangeesEcrites(1), "1 rangée"},
        {rangeesEcrites(12), "12 rangées"},
        {pointsEcrits(10), "10 points"},
        {pointsEcrits(120), "120 points"},
        {compteEcrit(1, "bien placé laisse", "bien placés laissent"), "1 bien placé laisse"},
        {compteEcrit(5, "bien placé laisse", "bien placés laissent"), "5 bien placés laissent"},
        {comptesEcrits(2, 1, ", "), "2 bien placés, 1 mal placé"},
        {comptesEcrits(1, 0, " et "), "1 bien placé et 0 mal placé"},
        {comptesEcrits(0, 4, " et "), "0 bien placé et 4 mal placés"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.ecrit, c.attendu);
}

TEST(Mots, WritesDecimalsWithAFrenchCommaRoundedToTheNearest) {
    struct Cas {
        double x;
        int decimales;
        std::string texte;
    };
    // 52.25 and 4.125 are exact in binary, and rounding halves to even would give 52,2 and 4,12.
    // 99.95 carries into the whole part. -0.04 keeps its sign once rounded to 0, while a negative
    // zero is written without one.
    const Cas cas[] = {
        {0.0, 1, "0,0"},
        {100.0, 1, "100,0"},
        {52.25, 1, "52,3"}, // exact halves: away from zero
        {2.0 / 3 * 100, 1, "66,7"},
        {4.125, 2, "4,13"},
        {4.0 / 3, 2, "1,33"},
        {12.0, 2, "12,00"},
        {0.005, 2, "0,01"},
        {1.005, 2, "1,00"}, // 1.005 is 1.00499… in binary
        {99.95, 1, "100,0"},
        {-0.04, 0, "-0"},
        {-0.0, 1, "0,0"},
        {7.0, 0, "7"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(decimalEcrit(c.x, c.decimales), c.texte) << c.x << " " << c.decimales;
}

TEST(Mots, NamesThePaletteColoursAndNoOther) {
    // The position in this list is the colour's number in PaletteComplete.
    const char* const noms[] = {"blanc",       "jaune", "vert",   "rouge",
                                "bleu marine", "noir",  "indigo", "bleu ciel"};
    // Stops the build when a colour is added without its name, and keeps noms[i] within bounds
    // below.
    static_assert(std::size(noms) == PaletteComplete.size());
    for (std::size_t i = 0; i < PaletteComplete.size(); ++i) {
        EXPECT_EQ(couleurNumeroEcrite(i), noms[i]) << i;
        EXPECT_EQ(couleurEcrite(PaletteComplete[i]), noms[i]) << i;
    }
    // A colour outside the palette has an empty name, whereas a number outside it throws.
    for (const PegColor autre : {clSilver, clMaroon, clBlue, clTeal, clAqua, clLime})
        EXPECT_EQ(couleurEcrite(autre), "") << std::hex << autre;
    // The names run from 0 to 7, so 8 is the first number refused.
    EXPECT_THROW(couleurNumeroEcrite(8), std::out_of_range);
}

TEST(Mots, WritesARowsPegsInOrderForEveryCodeLength) {
    struct Cas {
        Combinaison rangee;
        std::string texte;
    };
    // Pegs left out of the braces are 0, the number of "blanc", so the length alone ends the text:
    // the first row would otherwise go on with "blanc, blanc".
    const Cas cas[] = {
        {{4, {3, 2, 4, 5}}, "rouge, vert, bleu marine, noir"},
        {{5, {0, 0, 1, 1, 2}}, "blanc, blanc, jaune, jaune, vert"},
        {{6, {5, 4, 3, 2, 1, 0}}, "noir, bleu marine, rouge, vert, jaune, blanc"},
        {{1, {4}}, "bleu marine"},
        {{5, {7, 6, 0, 6, 7}}, "bleu ciel, indigo, blanc, indigo, bleu ciel"},
        {{0, {}}, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pionsEcrits(c.rangee), c.texte) << c.rangee.longueur;
}

} // namespace
} // namespace tavrel
