// The announcements follow a game of the rules through its events alone: no window, no board
// shown, and no knowledge of the order in which the board's elements change.
#include "Annonces.h"
#include "Banc.h"
#include "NomsAccessibles.h"
#include "NomsOrdinateur.h"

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

// Each sentence built from counts and colours, word for word, at the edges of French agreement
// (0, 1 and 2) and at every code length.
TEST(Annonces, SentencesOfCountsAndColoursReadWordForWord) {
    const Combinaison quatre{4, {3, 2, 4, 5}};
    const Combinaison cinq{5, {0, 0, 1, 1, 2}};
    const Combinaison six{6, {5, 4, 3, 2, 1, 0}};
    struct Cas {
        QString dit;
        const char* attendu;
    };
    const Cas cas[] = {
        {nomComptes(3, 0, 0), "Rangée 3 : 0 bien placé, 0 mal placé"},
        {nomComptes(1, 1, 1), "Rangée 1 : 1 bien placé, 1 mal placé"},
        {nomComptes(12, 2, 1), "Rangée 12 : 2 bien placés, 1 mal placé"},
        {nomComptes(7, 1, 5), "Rangée 7 : 1 bien placé, 5 mal placés"},
        {nomComptes(2, 6, 0), "Rangée 2 : 6 bien placés, 0 mal placé"},
        {nomPoints(1, false), "Rangée 1 : 120 points"},
        {nomPoints(6, true), "Rangée 6 : 70 points, record"},
        {nomPoints(12, true), "Rangée 12 : 10 points, record"},
        {nomTrou(4, 2, clNavy), "Rangée 4, trou 2 : bleu marine"},
        {nomTrou(4, 6, clSilver), "Rangée 4, trou 6 : vide"},
        {nomPionPalette(4), "Bleu marine, touche 5 ou M"},
        {nomCode(quatre), "Code : rouge, vert, bleu marine, noir"},
        {nomCode(six), "Code : noir, bleu marine, rouge, vert, jaune, blanc"},
        {annonceSuggestion(2, cinq), "Suggestion pour la rangée 2 : blanc, blanc, jaune, jaune, "
                                     "vert. Un indice de plus la pose dans les trous vides."},
        {annonceCoup(false, 3, 1, 3), "Annulé : Rangée 3, trou 1 : rouge."},
        {annonceCoup(true, 3, 1, -1), "Rétabli : Rangée 3, trou 1 : vide."},
        {annonceAbandon(quatre),
         "Partie abandonnée. Code : rouge, vert, bleu marine, noir. Entrée : nouvelle partie."},
        {nomRangeeRepondue(1, {cinq, {0, 1}}, 1),
         "Rangée 1 : blanc, blanc, jaune, jaune, vert ; 0 bien placé, 1 mal placé ; 1 code "
         "possible après"},
        {nomRangeeRepondue(2, {six, {2, 2}}, 46656),
         "Rangée 2 : noir, bleu marine, rouge, vert, jaune, blanc ; 2 bien placés, 2 mal placés ; "
         "46\u00a0656 codes possibles après"},
        {nomRangeeProposee(3, quatre),
         "Rangée 3 : rouge, vert, bleu marine, noir ; à vous de répondre"},
        {texteTrouve(1, quatre),
         "Trouvé en 1 rangée. Votre code : rouge, vert, bleu marine, noir."},
        {texteTrouve(2, cinq),
         "Trouvé en 2 rangées. Votre code : blanc, blanc, jaune, jaune, vert."},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.dit.toStdString(), c.attendu);
}

} // namespace
