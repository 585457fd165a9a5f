// The result a player shares: which game, its level, how it ended, each row's counts in words,
// and never a colour; the same in symbols; nothing while the game goes on.
#include "Banc.h"
#include "Mots.h"
#include "ResultatPartage.h"

#include <gtest/gtest.h>

namespace tavrel::test {
namespace {

using namespace std::chrono;

// Every colour's name, to look for in what is shared.
void neDitAucuneCouleur(const std::string& texte) {
    for (std::size_t i = 0; i < Palette.size(); ++i) {
        const std::string nom(couleurNumeroEcrite(i));
        EXPECT_EQ(texte.find(nom), std::string::npos) << nom << " in:\n" << texte;
    }
}

TEST(TexteResultat, GivesTheDayTheLevelTheEndAndEachRowsCountsInWords) {
    Banc b;
    const Jour jour = Jour(year(2027) / 1 / 2);
    b.jeu.JoueNumero(FormeNormale, NumeroDuJour(jour), OriginePartie::duJour(jour, true));
    EXPECT_EQ(TexteResultat(b.jeu), std::nullopt) << "a game not over yet";
    b.partie(3);
    const auto texte = TexteResultat(b.jeu);
    ASSERT_TRUE(texte);
    // The counts as the rules scored them, written as the board's counters say them.
    std::string attendu = "Tavrel, partie du jour du 2 janvier 2027, niveau normal : gagn\u00e9e "
                          "en 3 rang\u00e9es sur 12.";
    for (std::size_t r = 0; r < b.jeu.essais().size(); ++r) {
        const Comptage c = b.jeu.essais()[r].comptage;
        attendu += "\nRang\u00e9e " + std::to_string(r + 1) + " : " +
                   bienPlacesEcrits(c.bienPlaces) + ", " + malPlacesEcrits(c.malPlaces);
    }
    EXPECT_EQ(*texte, attendu);
    EXPECT_NE(texte->find("Rang\u00e9e 3 : 5 bien plac\u00e9s, 0 mal plac\u00e9"),
              std::string::npos);
    neDitAucuneCouleur(*texte);

    const auto symboles = TexteResultatSymboles(b.jeu);
    ASSERT_TRUE(symboles);
    EXPECT_TRUE(symboles->starts_with("Tavrel partie du jour du 2 janvier 2027 \u00b7 Normal "
                                      "\u00b7 3/12\n"))
        << *symboles;
    EXPECT_TRUE(symboles->ends_with("\n\u25cf\u25cf\u25cf\u25cf\u25cf")) << *symboles;
    neDitAucuneCouleur(*symboles);
}

TEST(TexteResultat, NamesAGameByItsNumberAndSaysALossOrAGameGivenUp) {
    for (const bool abandon : {false, true}) {
        Banc b;
        b.jeu.JoueNumero(FormeFacile, 123456789, OriginePartie::numero());
        if (abandon) {
            b.joue(1, b.rateeEn(1));
            b.jeu.Depose(2, 1, 0);
            ASSERT_TRUE(b.jeu.Abandonne());
        } else {
            b.partie(0);
        }
        const auto texte = TexteResultat(b.jeu);
        ASSERT_TRUE(texte);
        const std::string debut = "Tavrel, partie n\u00b0 123\u00a0456\u00a0789, niveau facile : ";
        EXPECT_EQ(texte->substr(0, texte->find('\n')),
                  debut + (abandon ? "abandonn\u00e9e apr\u00e8s 1 rang\u00e9e."
                                   : "perdue en 12 rang\u00e9es."));
        EXPECT_EQ(std::count(texte->begin(), texte->end(), '\n'), abandon ? 1 : 12);
        neDitAucuneCouleur(*texte);
        EXPECT_NE(TexteResultatSymboles(b.jeu)->find(" \u00b7 X/12\n"), std::string::npos);
    }
}

} // namespace
} // namespace tavrel::test
