// The keys of keyboard play read at forms of every number of colours: the colours' numbers, the
// keypad's, a French keyboard's digit row and the initials place exactly the form's colours, so
// that at the three levels' six colours the keys 7 and 8, their French keys and the initials of
// indigo and bleu ciel stay no key of play.
#include "TouchesJeu.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavrel;

namespace {

// One key press as toucheJeu receives it, with the colour it should place.
struct CasTouche {
    // Used only in failure messages.
    const char* nom;
    int touche;
    Qt::KeyboardModifiers mod;
    QString texte;
    int couleur; // the palette number it places with 8 colours
};

// The colour is the palette number, from 0, so key 1 places 0 and key 8 places 7. The unshifted
// keys of a French digit row count as the digits they stand on: "-" is its 6 and places 5. Case
// makes no difference to the initials: "b" and "R" both play.
const CasTouche CasCouleurs[] = {
    {"1", Qt::Key_1, {}, QStringLiteral("1"), 0},
    {"3", Qt::Key_3, {}, QStringLiteral("3"), 2},
    {"6", Qt::Key_6, {}, QStringLiteral("6"), 5},
    {"7", Qt::Key_7, {}, QStringLiteral("7"), 6},
    {"8", Qt::Key_8, {}, QStringLiteral("8"), 7},
    {"keypad 2", Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"), 1},
    {"keypad 7", Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"), 6},
    {"keypad 8", Qt::Key_8, Qt::KeypadModifier, QStringLiteral("8"), 7},
    {"Shift+8 (French keyboard)", Qt::Key_8, Qt::ShiftModifier, QStringLiteral("8"), 7},
    {"& (French 1)", Qt::Key_Ampersand, {}, QStringLiteral("&"), 0},
    {"' (French 4)", Qt::Key_Apostrophe, {}, QStringLiteral("'"), 3},
    {"- (French 6)", Qt::Key_Minus, {}, QStringLiteral("-"), 5},
    {"\u00e8 (French 7)", Qt::Key_Egrave, {}, QStringLiteral("\u00e8"), 6},
    {"_ (French 8)", Qt::Key_Underscore, {}, QStringLiteral("_"), 7},
    {"b", Qt::Key_B, {}, QStringLiteral("b"), 0},
    {"R", Qt::Key_R, Qt::ShiftModifier, QStringLiteral("R"), 3},
    {"n", Qt::Key_N, {}, QStringLiteral("n"), 5},
    {"i", Qt::Key_I, {}, QStringLiteral("i"), 6},
    {"C", Qt::Key_C, Qt::ShiftModifier, QStringLiteral("C"), 7},
};

// Every key is tried at each form from 2 to 8 colours, so each one is seen on both sides of its
// limit, except those of colours 0 and 1, which every form has.
TEST(TouchesJeu, eachColourKeyPlacesItsColourOnlyWhenTheFormHasThatManyColours) {
    for (int couleurs = 2; couleurs <= 8; ++couleurs)
        for (const CasTouche& c : CasCouleurs) {
            SCOPED_TRACE(std::string(c.nom) + " with " + std::to_string(couleurs) + " colours");
            const ToucheJeu t = toucheJeu(c.touche, c.mod, c.texte, couleurs);
            // A form with n colours uses 0 to n - 1. Key 7 places colour 6: with six colours 6 < 6
            // fails and it is no key, with seven it places its colour.
            if (c.couleur < couleurs)
                EXPECT_EQ(t, (ToucheJeu{GenreTouche::Pose, c.couleur}));
            else
                EXPECT_EQ(t, ToucheJeu{});
        }
}

// Near misses of the table above: digits outside 1 to 8, letters that are no initial, and play
// keys changed by a modifier. The minus key shows why the modifiers count: plain it is the French
// 6, from the keypad it is nothing. The colour -1 is a filler that this test never reads.
TEST(TouchesJeu, keysOfNoColourAreNoneAtEveryForm) {
    const CasTouche autres[] = {
        {"9", Qt::Key_9, {}, QStringLiteral("9"), -1},
        {"0", Qt::Key_0, {}, QStringLiteral("0"), -1},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"), -1},
        {"\u00e7 (French 9)", Qt::Key_Ccedilla, {}, QStringLiteral("\u00e7"), -1},
        {"a", Qt::Key_A, {}, QStringLiteral("a"), -1},
        {"o", Qt::Key_O, {}, QStringLiteral("o"), -1},
        {"Ctrl+7", Qt::Key_7, Qt::ControlModifier, QStringLiteral("7"), -1},
        {"Alt+i", Qt::Key_I, Qt::AltModifier, QStringLiteral("i"), -1},
    };
    // Going up to 8 matters for Ctrl+7 and Alt+i: only from seven colours on would the plain keys
    // play, so only there does the modifier make the difference.
    for (int couleurs = 2; couleurs <= 8; ++couleurs)
        for (const CasTouche& c : autres)
            EXPECT_EQ(toucheJeu(c.touche, c.mod, c.texte, couleurs), ToucheJeu{})
                << c.nom << " with " << couleurs << " colours";
}

TEST(TouchesJeu, theInitialsOfTheEightColoursAreEightLettersAndTheLevelsKeepTheirSix) {
    const std::string initiales(InitialesCompletes.begin(), InitialesCompletes.end());
    EXPECT_EQ(initiales, "BJVRMNIC");
    EXPECT_EQ(std::string(Initiales.begin(), Initiales.end()), "BJVRMN");
    // find gives the first position of a letter, so a repeated one fails at its second place: a B
    // at 7 would be found at 0.
    for (std::size_t i = 0; i < initiales.size(); ++i)
        EXPECT_EQ(initiales.find(initiales[i]), i) << initiales[i] << " comes twice";
}

// These keys are known by their code alone, as no modifier or text is passed. Delete and Backspace
// both empty a hole, and the number of colours must change nothing.
TEST(TouchesJeu, theMovesAndEmptyingKeepTheirKeysAtEveryForm) {
    const std::pair<int, GenreTouche> deplacements[] = {
        {Qt::Key_Left, GenreTouche::Gauche}, {Qt::Key_Right, GenreTouche::Droite},
        {Qt::Key_Home, GenreTouche::Debut},  {Qt::Key_End, GenreTouche::Fin},
        {Qt::Key_Delete, GenreTouche::Vide}, {Qt::Key_Backspace, GenreTouche::Vide},
    };
    for (int couleurs = 2; couleurs <= 8; ++couleurs)
        for (const auto& [touche, genre] : deplacements)
            EXPECT_EQ(toucheJeu(touche, {}, {}, couleurs), ToucheJeu{genre})
                << touche << " with " << couleurs << " colours";
}

} // namespace
