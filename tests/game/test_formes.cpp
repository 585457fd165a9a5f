// The forms' table: the three levels' rows hold every fact the rules, the records and the
// statistics held of them, and a form that is only one more row plays a whole game.

#include "Banc.h"
#include "CodesALaMain.h"
#include "CodesPossibles.h"
#include "Decodeur.h"
#include "EspaceCodes.h"
#include "FormesDePartie.h"
#include "Solveur.h"
#include "Statistiques.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// What the program held of each level before it had one table, spelled out once more here.
struct FaitsNiveau {
    const char* niveau;
    int longueur;
    int largeurFonds;
    // The section is not always the level's name: DIFFICILE uses "HARD".
    const char* section;
    // A pointer to member says which field of Records belongs to the level, so it can be compared
    // without a Records object.
    std::string Records::*score;
    std::string Records::*champion;
    std::size_t indexStatistiques;
    bool niveauSuperieur; // "NIVSUP" after an excellent win
    const char* nom;
    const char* intitule;
    const char* enPhrase;
};

// The order counts: entry i is compared with FormesDePartie[i], and i also chooses the level
// command below.
const FaitsNiveau Faits[] = {
    {"FACILE", 4, 148, "FACILE", &Records::ScoreFacile, &Records::ChampionFacile, 0, true, "Facile",
     "Niveau Facile", "niveau facile"},
    {"NORMAL", 5, 178, "NORMAL", &Records::ScoreNormal, &Records::ChampionNormal, 1, true, "Normal",
     "Niveau Normal", "niveau normal"},
    {"DIFFICILE", 6, 198, "HARD", &Records::ScoreDifficile, &Records::ChampionDifficile, 2, false,
     "Difficile", "Niveau Difficile", "niveau difficile"},
};

// Compares each level's row with the facts above, then the lookups by name, the points, the shared
// code space, and last the board that the level command leaves on a new Banc.
TEST(FormesDePartie, HoldTheThreeLevelsAsTheirFirstRowsWithEveryFactKnownOfThem) {
    // At least three rows are needed for the indexing below; more forms may follow them in the
    // table.
    ASSERT_GE(FormesDePartie.size(), std::size(Faits));
    for (std::size_t i = 0; i < std::size(Faits); ++i) {
        const FaitsNiveau& f = Faits[i];
        SCOPED_TRACE(f.niveau);
        const FormePartie& forme = FormesDePartie[i];
        EXPECT_EQ(forme.niveau, f.niveau);
        // Addresses are compared, as both lookups must give the table's own row and not an equal
        // copy.
        EXPECT_EQ(&FormeDe(f.niveau), &forme);
        EXPECT_EQ(FormeDuNiveau(f.niveau), &forme);
        EXPECT_EQ(forme.longueur, f.longueur);
        EXPECT_EQ(forme.couleurs, 6);
        EXPECT_EQ(forme.lignes, 12);
        EXPECT_TRUE(forme.repetitions);
        EXPECT_EQ(forme.largeurFonds, f.largeurFonds);
        EXPECT_STREQ(forme.sectionRecords, f.section);
        EXPECT_EQ(forme.score, f.score);
        EXPECT_EQ(forme.champion, f.champion);
        EXPECT_EQ(forme.indexStatistiques, f.indexStatistiques);
        EXPECT_EQ(IndexNiveau(f.niveau), f.indexStatistiques);
        EXPECT_EQ(forme.formeSuperieure, f.niveauSuperieur);
        EXPECT_EQ(forme.nom, f.nom);
        EXPECT_EQ(forme.intitule, f.intitule);
        EXPECT_EQ(forme.enPhrase, f.enPhrase);
        EXPECT_TRUE(FormeJouable(forme));
        for (int ligne = 1; ligne <= 12; ++ligne) {
            // Row 1 is worth 120 and row 12 is worth 10. ligneDesPoints goes the other way, so 120
            // must give row 1 again.
            EXPECT_EQ(forme.points(ligne), (13 - ligne) * 10) << "row " << ligne;
            EXPECT_EQ(forme.ligneDesPoints((13 - ligne) * 10), ligne);
        }
        const EspaceCodes& espace = EspaceDeForme(forme);
        EXPECT_EQ(&espace, &EspaceDeLongueur(f.longueur))
            << "the levels share the six-colour spaces";
        EXPECT_EQ(&EspaceDuNiveau(f.niveau), &espace);

        // What the level command leaves on the board, and the new game it starts.
        Banc b;
        if (i == 0)
            b.jeu.BtFacileClick();
        else if (i == 1)
            b.jeu.BtNormalClick();
        else
            b.jeu.BtDifficileClick();
        const Plateau& p = b.jeu.plateau();
        EXPECT_EQ(b.jeu.Niveau, f.niveau);
        EXPECT_EQ(&b.jeu.forme(), &forme);
        EXPECT_EQ(p.largeurFonds(), f.largeurFonds);
        for (int k = 1; k <= NbColonnes; ++k) {
            EXPECT_EQ(p.cacheVisible(k), k <= f.longueur) << "cover " << k;
            EXPECT_EQ(p.trou(1, k).visible, k <= f.longueur) << "hole " << k;
            // Places beyond the level's length hold a colour outside the palette, for which
            // IndexPalette is negative.
            EXPECT_EQ(IndexPalette(p.pionCode(k).couleur) >= 0, k <= f.longueur) << "code " << k;
        }
    }
    // Any other text is taken for the hardest level, as the rules always took it.
    EXPECT_EQ(FormeDuNiveau("EXPERT"), nullptr);
    EXPECT_EQ(&FormeDe("EXPERT"), &FormeDifficile);
    EXPECT_EQ(&FormeDe(""), &FormeDifficile);
}

// A form that is only a row: three pegs of seven colours, never twice the same, eight rows, no
// record and no figures kept.
constexpr FormePartie TroisSurSept{"TROIS",
                                   3,
                                   7,
                                   8,
                                   false,
                                   118,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   std::nullopt,
                                   false,
                                   "Trois",
                                   "Forme Trois",
                                   "forme trois"};

TEST(FormesDePartie, TellWhichFormsTheRulesCanPlay) {
    struct Cas {
        int longueur, couleurs, lignes;
        bool repetitions, jouable;
    };
    // The accepted cases reach the limits and each refused one breaks a single rule: 2 to 6 pegs,
    // 2 to 8 colours, 6 to 12 rows, and without repeats no fewer colours than pegs. So 6 pegs of 6
    // colours can be played without repeats, and 5 of 4 cannot.
    const Cas cas[] = {{2, 2, 6, true, true},   {6, 8, 12, true, true},  {3, 7, 8, false, true},
                       {6, 6, 10, false, true}, {1, 6, 12, true, false}, {7, 6, 12, true, false},
                       {4, 1, 12, true, false}, {4, 9, 12, true, false}, {4, 6, 5, true, false},
                       {4, 6, 13, true, false}, {5, 4, 12, false, false}};
    for (const Cas& c : cas) {
        // Starts from a form known to be playable and changes only the four fields under test.
        FormePartie f = TroisSurSept;
        f.longueur = c.longueur;
        f.couleurs = c.couleurs;
        f.lignes = c.lignes;
        f.repetitions = c.repetitions;
        EXPECT_EQ(FormeJouable(f), c.jouable)
            << c.longueur << " pegs, " << c.couleurs << " colours, " << c.lignes << " rows"
            << (c.repetitions ? "" : ", no repeats");
    }
}

TEST(EspaceCodes, HoldsEveryCodeOfAFormAndScoresEachPairAsAPlayerWould) {
    struct Cas {
        int longueur, couleurs;
        bool repetitions;
        std::size_t taille;
    };
    // With repeats the size is colours to the power of pegs, 8 * 8 = 64. Without them each hole
    // has one colour fewer to choose from, so three pegs of seven give 7 * 6 * 5 = 210.
    const Cas cas[] = {{3, 7, false, 7 * 6 * 5}, {2, 8, true, 64}, {2, 2, false, 2},
                       {3, 8, false, 8 * 7 * 6}, {3, 2, true, 8},  {2, 6, false, 30}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.longueur) + " pegs, " + std::to_string(c.couleurs) +
                     (c.repetitions ? " colours" : " colours, no repeats"));
        const EspaceCodes espace(c.longueur, c.couleurs, c.repetitions);
        ASSERT_EQ(espace.taille(), c.taille);
        std::vector<Pions> codes;
        for (IndiceCode i = 0; i < espace.taille(); ++i) {
            const Combinaison code = espace.combinaison(i);
            ASSERT_EQ(espace.indice(code), i);
            // The array has a fixed number of places, and only the first `longueur` belong to the
            // code; the rest would upset the comparisons that follow.
            Pions pions(code.pions.begin(), code.pions.begin() + c.longueur);
            for (int pion : pions)
                ASSERT_LT(pion, c.couleurs);
            if (!c.repetitions) {
                ASSERT_EQ(std::set<int>(pions.begin(), pions.end()).size(), pions.size());
            }
            // Strictly rising order also proves that no code comes twice. Together with the size,
            // this shows that the space holds them all.
            if (i > 0) {
                ASSERT_LT(codes.back(), pions) << "codes come in the order of their pegs";
            }
            codes.push_back(pions);
        }
        // The order of the codes noted above makes codes[a] the code numbered a, so both scorings
        // speak of the same pair.
        for (IndiceCode a = 0; a < espace.taille(); ++a)
            for (IndiceCode b = 0; b < espace.taille(); ++b)
                ASSERT_EQ(ComptageDe(espace.reponse(a, b)), CompteAlaMain(codes[a], codes[b]))
                    << "row #" << a << " code #" << b;
        // Starts from pegs that are all 0 and sets the first to `couleurs`, one past the last
        // valid colour.
        Combinaison deTrop{c.longueur, {}};
        deTrop.pions[0] = static_cast<std::uint8_t>(c.couleurs);
        EXPECT_FALSE(espace.indice(deTrop)) << "a colour beyond the form's";
        if (!c.repetitions) {
            // All pegs at 0 repeat a colour, as the forms tried here have at least two holes.
            EXPECT_FALSE(espace.indice(Combinaison{c.longueur, {}})) << "a colour twice";
        }
    }
    // Four pegs of three colours cannot all differ, so that space would have no code; nine colours
    // and one colour fall outside the range a space takes.
    EXPECT_THROW(EspaceCodes(4, 3, false), std::invalid_argument);
    EXPECT_THROW(EspaceCodes(4, 9, true), std::invalid_argument);
    EXPECT_THROW(EspaceCodes(4, 1, true), std::invalid_argument);
}

// Records the events a game of the made-up form raises.
struct Fin : EvenementsPartie {
    std::vector<std::string> lignes;
    void nouvellePartie(std::string_view niveau, int longueur) override {
        lignes.push_back("nouvelle " + std::string(niveau) + ' ' + std::to_string(longueur));
    }
    // The code is left out of the line: the tests predict the row and the points, and read the
    // code from the board.
    void partieGagnee(int ligne, int points, const Combinaison&) override {
        lignes.push_back("gagnee " + std::to_string(ligne) + ' ' + std::to_string(points));
    }
    void partiePerdue(const Combinaison&) override { lignes.push_back("perdue"); }
    // Logged to be caught: a form that keeps no record must not raise this, and one such line
    // would break the exact comparison of `lignes`.
    void recordEtabli(std::string_view, int, std::string_view) override {
        lignes.push_back("record");
    }
};

// Reads the pegs' colours and not their visibility, so it gives the code while the covers still
// hide it, as colour numbers from 0.
Pions codeDuPlateau(const Plateau& p, int longueur) {
    Pions code;
    for (int k = 1; k <= longueur; ++k)
        code.push_back(IndexCouleur(p.pionCode(k).couleur));
    return code;
}

// Plays twelve seeded games. Each checks the board at the start, lets the solver propose rows from
// the game's own scored rows until it wins, then checks the events, the points and the board at
// the end.
TEST(FormesDePartie, AFormThatIsOneMoreRowPlaysAWholeGameWithTheSolverAsCodebreaker) {
    const FormePartie& forme = TroisSurSept;
    ASSERT_TRUE(FormeJouable(forme));
    const EspaceCodes& espace = EspaceDeForme(forme);
    ASSERT_EQ(espace.taille(), 210u);
    constexpr std::uint64_t PremiereGraine = 20270102;
    std::printf("seeds from %llu\n", static_cast<unsigned long long>(PremiereGraine));
    std::set<Pions> codesVus;
    for (std::uint64_t partie = 0; partie < 12; ++partie) {
        SCOPED_TRACE("game " + std::to_string(partie));
        Banc b;
        // Set before JoueForme, which draws the code. The games' seeds lie 1000 apart, so each
        // game starts from its own.
        b.graine = PremiereGraine + partie * 1000;
        Fin fin;
        b.jeu.ecoute(fin);
        b.jeu.JoueForme(forme);
        const Plateau& p = b.jeu.plateau();
        ASSERT_EQ(b.jeu.Niveau, "TROIS");
        EXPECT_EQ(&b.jeu.forme(), &forme);
        EXPECT_EQ(p.largeurFonds(), forme.largeurFonds);
        const Pions code = codeDuPlateau(p, forme.longueur);
        for (int pion : code)
            ASSERT_TRUE(pion >= 0 && pion < forme.couleurs) << "a colour of the form's seven";
        ASSERT_EQ(std::set<int>(code.begin(), code.end()).size(), code.size()) << "no repeats";
        codesVus.insert(code);
        for (int k = 1; k <= NbColonnes; ++k) {
            EXPECT_EQ(p.cacheVisible(k), k <= 3) << "cover " << k;
            EXPECT_EQ(p.trou(1, k).visible, k <= 3) << "hole " << k;
        }

        // The hint counts the form's codes.
        b.jeu.Indice();
        EXPECT_EQ(b.journal.back(), "message Il reste 210 codes possibles.\nUn second indice dans "
                                    "cette rang\u00e9e y montrera une suggestion.")
            << "a form without a record warns of none";

        int ligne = 1;
        for (; ligne <= forme.lignes && !b.jeu.PartieFinie; ++ligne) {
            // The solver gets only the rows and counts the game has recorded, so a wrong count
            // from the game would mislead it or leave it without a proposal.
            const auto proposition = ProposeLigne(espace, b.jeu.essais());
            ASSERT_TRUE(proposition) << "row " << ligne;
            const Combinaison& r = proposition->rangee;
            ASSERT_EQ(r.longueur, 3);
            for (int c = 1; c <= 3; ++c)
                b.jeu.Depose(ligne, c, r.pions[static_cast<std::size_t>(c - 1)]);
            // The third peg fills the row and scores it at once, so one more row with its counts
            // must be there before the next proposal.
            ASSERT_EQ(b.jeu.essais().size(), static_cast<std::size_t>(ligne));
            const Pions rangee(r.pions.begin(), r.pions.begin() + 3);
            EXPECT_EQ(b.jeu.essais().back().comptage, CompteAlaMain(rangee, code));
        }
        ASSERT_TRUE(b.jeu.PartieFinie);
        // ++ligne runs once more before the loop sees that the game is over: a win in row 4 leaves
        // ligne at 5.
        const int gagnante = ligne - 1;
        ASSERT_LE(gagnante, 6) << "the solver finds three pegs of seven within six rows";
        // A win in row 4 must read "gagnee 4 50", as (9 - 4) * 10 = 50. Comparing the whole list
        // also shows that nothing else was raised.
        EXPECT_EQ(fin.lignes, (std::vector<std::string>{"nouvelle TROIS 3",
                                                        "gagnee " + std::to_string(gagnante) + ' ' +
                                                            std::to_string((9 - gagnante) * 10)}))
            << "worth 10 in the eighth row and 10 more each row below; no record";
        for (int k = 1; k <= NbColonnes; ++k) {
            EXPECT_EQ(p.pionCode(k).visible, k <= 3) << "code peg " << k;
            EXPECT_FALSE(p.cacheVisible(k)) << "cover " << k;
        }
        EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "champion"), 0);
        EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "son NIVSUP"), 0);
        EXPECT_EQ(b.jeu.records, AucunRecord);
    }
    // Twelve draws among 210 codes may repeat now and then, so a few equal codes are tolerated; a
    // draw that ignored the seed would give one code only and fail.
    EXPECT_GT(codesVus.size(), 6u) << "the games draw different codes";
}

// Starts a new Decodeur for each of the 210 codes and answers it with counts made by hand, so
// success does not depend on a lucky choice of code.
TEST(FormesDePartie, TheComputerFindsEveryCodeOfAFormThatIsOneMoreRow) {
    const EspaceCodes& espace = EspaceDeForme(TroisSurSept);
    for (IndiceCode i = 0; i < espace.taille(); ++i) {
        const Combinaison secret = espace.combinaison(i);
        const Pions code(secret.pions.begin(), secret.pions.begin() + 3);
        SCOPED_TRACE("code #" + std::to_string(i));
        Decodeur d(TroisSurSept);
        ASSERT_EQ(d.longueur(), 3);
        ASSERT_EQ(d.possibles(), 210u);
        EXPECT_FALSE(d.refus({4, 0}).empty()) << "four well placed of three pegs";
        // A code must be found within the form's eight rows; the bound also ends the loop if the
        // search never settles.
        while (d.etat() == EtatDecodeur::Cherche && d.rangees() < TroisSurSept.lignes) {
            const Combinaison r = *d.proposition();
            // indice gives nothing for a combination outside the form, so this refuses a repeated
            // colour as well as one beyond the seven.
            ASSERT_TRUE(espace.indice(r)) << "a row of the form: three colours of seven, once each";
            ASSERT_EQ(d.repond(CompteAlaMain(Pions(r.pions.begin(), r.pions.begin() + 3), code)),
                      "");
        }
        ASSERT_EQ(d.etat(), EtatDecodeur::Trouve);
        EXPECT_EQ(d.code(), secret);
    }
}

TEST(FormesDePartie, AFormThatIsOneMoreRowIsLostAfterItsLastRow) {
    Banc b;
    Fin fin;
    b.jeu.ecoute(fin);
    b.jeu.JoueForme(TroisSurSept);
    const Pions code = codeDuPlateau(b.jeu.plateau(), 3);
    // The code with its first two pegs swapped: their colours differ, so it is never the code.
    Pions faux = code;
    // With the code 2 5 6 the row played is 5 2 6, which scores one well placed and two misplaced
    // each time and so never wins.
    faux[0] = code[1];
    faux[1] = code[0];
    for (int ligne = 1; ligne <= TroisSurSept.lignes; ++ligne) {
        ASSERT_FALSE(b.jeu.PartieFinie) << "row " << ligne;
        // Each full row must be scored and open the next before the loop goes on, or the pegs
        // would be dropped on a row that is not open.
        ASSERT_EQ(b.jeu.plateau().ligneOuverte(), ligne);
        for (int c = 1; c <= 3; ++c)
            b.jeu.Depose(ligne, c, faux[static_cast<std::size_t>(c - 1)]);
    }
    EXPECT_TRUE(b.jeu.PartieFinie);
    // The board has places for this row, as the three levels play twelve, so it must stay hidden
    // because the form stops at eight.
    EXPECT_FALSE(b.jeu.plateau().trou(9, 1).visible) << "a ninth row never opens";
    EXPECT_EQ(fin.lignes, (std::vector<std::string>{"nouvelle TROIS 3", "perdue"}));
    EXPECT_EQ(b.effetsSeuls().back(), "son ESSAYEZ");
    // Colours go from 0 to 6 here. The game is already over, yet the call throws instead of being
    // ignored, so the colour is checked before the state of the game.
    EXPECT_THROW(b.jeu.Depose(1, 1, 7), std::out_of_range) << "an eighth colour is not the form's";
}

} // namespace
} // namespace tavrel::test
