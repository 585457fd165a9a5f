// The announcements follow a game of the rules through its events alone: no window, no board
// shown, and no knowledge of the order in which the board's elements change.
#include "Annonces.h"
#include "Banc.h"
#include "NomsAccessibles.h"

#include <QWidget>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The messages come from the game's events alone: a game of the rules, with no window and no
// board shown, is told the same way.
TEST(Annonces, TellAGameOfTheRulesFromItsEventsAlone) {
    QWidget fenetre;
    Annonces annonces(fenetre);
    Banc b;
    b.jeu.ecoute(annonces);
    QStringList faites;
    const auto note = [&] {
        if (faites.isEmpty() || faites.back() != annonces.derniere() ||
            annonces.nombre() != faites.size())
            faites << annonces.derniere();
    };
    b.jeu.BtFacileClick();
    note();
    const Rangee ratee = b.rateeEn(1);
    b.joue(1, ratee);
    note();
    b.joue(2, b.code());
    note();
    ASSERT_EQ(faites.size(), 3);
    EXPECT_EQ(annonces.nombre(), 3);
    EXPECT_EQ(faites[0], QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));
    const Comptage& c = b.jeu.essais().front().comptage;
    EXPECT_EQ(faites[1], nomComptes(1, c.bienPlaces, c.malPlaces) + u'.');
    EXPECT_TRUE(faites[2].startsWith(
        QStringLiteral("Rangée 2 : 4 bien placés, 0 mal placé. Gagné en rangée 2 : 110 points. "
                       "Code : ")))
        << faites[2].toStdString();
}

// A game taken back is told with its level and the row it is open at, and nothing of the game
// it replaces is said again.
TEST(Annonces, TellAGameTakenBackByItsLevelAndOpenRow) {
    QWidget fenetre;
    Annonces annonces(fenetre);
    Banc b;
    b.jeu.ecoute(annonces);
    b.jeu.BtDifficileClick();
    b.joue(1, b.rateeEn(1));
    b.joue(2, b.rateeEn(2));
    b.jeu.BtFacileClick();
    const int avant = annonces.nombre();
    ASSERT_TRUE(b.jeu.ReprendPartie());
    EXPECT_EQ(annonces.nombre(), avant + 1);
    EXPECT_EQ(annonces.derniere(),
              QStringLiteral("Partie reprise, niveau difficile : code de 6 couleurs, rangée 3."));
}

} // namespace
