// The statistics of a run: what each game's events count, and how one run's counts join what
// the file holds, streaks included.
#include "Banc.h"
#include "CarnetStatistiques.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

// One game as the window reports it: set up at a level, `lignes` rows scored, then won in the
// last of them, lost after row 12, or left unfinished.
enum class Denouement { Gagnee, Perdue, EnCours };
struct Partie {
    const char* niveau;
    int lignes;
    Denouement denouement;
};

Partie gagnee(const char* niveau, int ligne) {
    return {niveau, ligne, Denouement::Gagnee};
}
Partie perdue(const char* niveau) {
    return {niveau, 12, Denouement::Perdue};
}
Partie enCours(const char* niveau, int lignes) {
    return {niveau, lignes, Denouement::EnCours};
}

// Sends the events in the order the notebook needs: the start, one LigneJouee per scored row, then
// the ending. An unfinished game sends no ending, so it stays open until the next PartieCommencee,
// which counts it as abandoned if a row was scored.
void joue(CarnetStatistiques& carnet, const Partie& p) {
    carnet.PartieCommencee(p.niveau);
    for (int i = 0; i < p.lignes; ++i)
        carnet.LigneJouee();
    if (p.denouement == Denouement::Gagnee)
        carnet.PartieGagnee(p.lignes);
    else if (p.denouement == Denouement::Perdue)
        carnet.PartiePerdue();
}

// The braces in the tables below follow this order: {4, 3, 0, 1, 1, 2} reads four started, three
// won, none lost, one abandoned, a current streak of 1 and a best of 2.
struct Figures {
    std::uint64_t commencees, gagnees, perdues, abandonnees, serie, meilleure;
    friend bool operator==(const Figures&, const Figures&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const Figures& f, std::ostream* os) {
    *os << "{commencees " << f.commencees << ", gagnees " << f.gagnees << ", perdues " << f.perdues
        << ", abandonnees " << f.abandonnees << ", serie " << f.serie << ", meilleure "
        << f.meilleure << "}";
}

Figures figures(const StatsNiveau& s) {
    return {s.commencees, Gagnees(s), s.perdues, s.abandonnees, s.serieCourante, s.meilleureSerie};
}

struct CasParties {
    const char* nom;
    std::vector<Partie> parties;
    // One entry per level, in index order: FACILE, NORMAL, DIFFICILE.
    std::array<Figures, NbNiveaux> attendu;
};

void PrintTo(const CasParties& c, std::ostream* os) {
    *os << c.nom;
}

constexpr Figures Zero{};

class Parties : public ::testing::TestWithParam<CasParties> {};

TEST_P(Parties, CountEachGameOnItsLevel) {
    CarnetStatistiques carnet;
    for (const Partie& p : GetParam().parties)
        joue(carnet, p);
    const Statistiques s = carnet.totaux();
    for (std::size_t n = 0; n < NbNiveaux; ++n)
        EXPECT_EQ(figures(s[n]), GetParam().attendu[n]) << "level " << n;
}

// AnAbandonEndsTheStreak shows the rules at work: two wins give a streak of 2, the game left after
// three rows is given up when the fourth starts and sets the streak to 0, and the last win makes
// it 1 while the best stays 2.
INSTANTIATE_TEST_SUITE_P(
    Cas, Parties,
    ::testing::Values(
        CasParties{"GamesWithoutARowCountForNothing",
                   {enCours("NORMAL", 0), enCours("NORMAL", 0), enCours("FACILE", 0)},
                   {Zero, Zero, Zero}},
        CasParties{"AWin", {gagnee("FACILE", 3)}, {Figures{1, 1, 0, 0, 1, 1}, Zero, Zero}},
        CasParties{"ALoss", {perdue("NORMAL")}, {Zero, Figures{1, 0, 1, 0, 0, 0}, Zero}},
        CasParties{"AGameInProgressIsStartedOnly",
                   {enCours("DIFFICILE", 4)},
                   {Zero, Zero, Figures{1, 0, 0, 0, 0, 0}}},
        CasParties{"ANewGameAfterARowAbandonsTheGame",
                   {enCours("NORMAL", 2), enCours("NORMAL", 0)},
                   {Zero, Figures{1, 0, 0, 1, 0, 0}, Zero}},
        CasParties{"ALevelChangeAbandonsOnTheOldLevel",
                   {enCours("FACILE", 1), gagnee("NORMAL", 5)},
                   {Figures{1, 0, 0, 1, 0, 0}, Figures{1, 1, 0, 0, 1, 1}, Zero}},
        CasParties{"ANewGameAfterAWinAbandonsNothing",
                   {gagnee("FACILE", 12), enCours("FACILE", 0)},
                   {Figures{1, 1, 0, 0, 1, 1}, Zero, Zero}},
        CasParties{
            "AnAbandonEndsTheStreak",
            {gagnee("FACILE", 1), gagnee("FACILE", 2), enCours("FACILE", 3), gagnee("FACILE", 4)},
            {Figures{4, 3, 0, 1, 1, 2}, Zero, Zero}},
        CasParties{
            "ALossEndsTheStreakTheBestStays",
            {gagnee("NORMAL", 1), gagnee("NORMAL", 1), perdue("NORMAL"), gagnee("NORMAL", 2)},
            {Zero, Figures{4, 3, 1, 0, 1, 2}, Zero}},
        CasParties{
            "GamesOnAnotherLevelLeaveTheStreakAlone",
            {gagnee("FACILE", 6), perdue("NORMAL"), enCours("DIFFICILE", 2), gagnee("FACILE", 7)},
            {Figures{2, 2, 0, 0, 2, 2}, Figures{1, 0, 1, 0, 0, 0}, Figures{1, 0, 0, 1, 0, 0}}},
        CasParties{"AnyOtherLevelTextIsDifficile",
                   {gagnee("", 2), gagnee("HARD", 2)},
                   {Zero, Zero, Figures{2, 2, 0, 0, 2, 2}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Statistiques, WinsAreFiledByRowWithTheirRateAndMeanRow) {
    CarnetStatistiques carnet;
    // Six games count as started. The unfinished one is closed as abandoned by the last game's
    // start, so the rate is 4 wins in 6, while the mean row takes the wins alone: 19 / 4 = 4.75.
    for (const Partie& p : {gagnee("FACILE", 1), gagnee("FACILE", 3), gagnee("FACILE", 3),
                            perdue("FACILE"), enCours("FACILE", 1), gagnee("FACILE", 12)})
        joue(carnet, p);
    const StatsNiveau s = carnet.totaux()[0];
    std::array<std::uint64_t, NbLignesStat> attendu{};
    attendu[0] = 1;
    attendu[2] = 2;
    attendu[11] = 1;
    EXPECT_EQ(s.victoires, attendu);
    EXPECT_DOUBLE_EQ(TauxVictoire(s).value(), 4.0 / 6.0);
    EXPECT_DOUBLE_EQ(LigneMoyenne(s).value(), (1 + 3 + 3 + 12) / 4.0);
    // With no game, or no win, there is nothing to divide by, so the result is empty rather than
    // 0.
    EXPECT_FALSE(TauxVictoire(StatsNiveau{}));
    EXPECT_FALSE(LigneMoyenne(StatsNiveau{}));
}

TEST(Statistiques, EventsOutsideAGameChangeNothing) {
    CarnetStatistiques carnet;
    carnet.LigneJouee();
    carnet.PartieGagnee(3);
    carnet.PartiePerdue();
    EXPECT_EQ(carnet.totaux(), Statistiques{});
    joue(carnet, gagnee("NORMAL", 2));
    carnet.LigneJouee(); // the game is over: its holes are closed
    carnet.PartieGagnee(3);
    carnet.PartiePerdue();
    EXPECT_EQ(figures(carnet.totaux()[1]), (Figures{1, 1, 0, 0, 1, 1}));
    CompteNiveau c;
    // Valid rows run from 1 to 12. The throw must leave the count as it was, which the comparison
    // with an empty one checks.
    EXPECT_THROW(Gagne(c, 0), std::out_of_range);
    EXPECT_THROW(Gagne(c, 13), std::out_of_range);
    EXPECT_EQ(c, CompteNiveau{});
}

// The streaks of a file followed by a run. Games are W (won) and L (lost or abandoned).
struct CasSeries {
    const char* fichier; // the games the file counted, oldest first
    const char* run;     // the games the run counted since
    std::uint64_t serie, meilleure;
};

// Builds a count from a string, oldest game first. Each win is filed in row 4, which has no
// bearing on streaks.
void compte(CompteNiveau& c, const std::string& jeux) {
    for (const char jeu : jeux) {
        Commence(c);
        if (jeu == 'W')
            Gagne(c, 4);
        else
            Perd(c);
    }
}

void PrintTo(const CasSeries& c, std::ostream* os) {
    *os << "file " << c.fichier << ", run " << c.run;
}

class Series : public ::testing::TestWithParam<CasSeries> {};

TEST_P(Series, TheRunsGamesComeAfterTheFiles) {
    CompteNiveau fichier;
    compte(fichier, GetParam().fichier);
    CompteNiveau run;
    compte(run, GetParam().run);
    // The run is passed as a whole CompteNiveau, not as its figures, because a streak can cross
    // the join. For file WWW and run WWLW the best is 3 + 2 = 5, which the run's own best of 2 and
    // current streak of 1 cannot tell.
    const StatsNiveau s = Ajoute(fichier.stats, run);
    EXPECT_EQ(s.serieCourante, GetParam().serie);
    EXPECT_EQ(s.meilleureSerie, GetParam().meilleure);
}

// File WWWWWLWWW ends on a streak of 3 with a best of 5: two more wins only equal that best, three
// raise it to 6. Wins before a loss in the run still extend the file's streak, as in WWWWLWWW then
// WL: 3 + 1 = 4, then 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, Series,
    ::testing::Values(CasSeries{"LWWW", "WW", 5, 5}, CasSeries{"WWWWWLWWW", "WW", 5, 5},
                      CasSeries{"WWWWWLWWW", "WWW", 6, 6}, CasSeries{"WWWWLWWW", "WL", 0, 4},
                      CasSeries{"WWW", "WWLW", 1, 5}, CasSeries{"WWW", "LWWWW", 4, 4},
                      CasSeries{"WWLWW", "", 2, 2}, CasSeries{"", "WLWWWLW", 1, 3},
                      CasSeries{"W", "LWWLWW", 2, 2}),
    [](const auto& info) {
        return std::string("File_") + info.param.fichier + "_Run_" + info.param.run;
    });

// Any history cut into saves, each run adding its games to the file in turn, gives the figures
// of the whole history counted at once.
TEST(Statistiques, AHistoryCutIntoSavesCountsAsAWhole) {
    // A fixed seed, with mt19937 and plain remainders, gives the same histories on every platform;
    // the standard distributions may not.
    const unsigned graine = 20261216;
    std::printf("seed %u\n", graine);
    std::mt19937 alea(graine);
    const char* niveaux[] = {"FACILE", "NORMAL", "DIFFICILE"};
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<Partie> parties;
        const int nombre = static_cast<int>(alea() % 40);
        for (int i = 0; i < nombre; ++i) {
            const char* niveau = niveaux[alea() % 3];
            const int ligne = 1 + static_cast<int>(alea() % 12);
            // Two draws in four are wins, so streaks of some length arise. An unfinished game has
            // 0 to 11 rows, and with 0 it must leave no trace.
            switch (alea() % 4) {
            case 0:
                parties.push_back(perdue(niveau));
                break;
            case 1:
                parties.push_back(enCours(niveau, static_cast<int>(alea() % 12)));
                break;
            default:
                parties.push_back(gagnee(niveau, ligne));
            }
        }
        CarnetStatistiques entier;
        for (const Partie& p : parties)
            joue(entier, p);
        entier.PartieCommencee("NORMAL"); // ends the last game in progress

        // The same games in runs that each save after a random number of games.
        Statistiques fichier{};
        // One notebook lives through all the saves, so a save can fall while a game is in
        // progress: its start goes into one save and its ending into a later one.
        CarnetStatistiques run;
        for (const Partie& p : parties) {
            joue(run, p);
            if (alea() % 3 == 0) {
                // aEcrire returns the file's figures with the run's added, and ecrites then tells
                // the notebook that they are saved. Without the second call the same games would
                // be added again at the next save.
                fichier = run.aEcrire(fichier);
                run.ecrites(fichier);
            }
        }
        run.PartieCommencee("NORMAL");
        fichier = run.aEcrire(fichier);
        ASSERT_EQ(fichier, entier.totaux()) << "trial " << essai;
    }
}

TEST(Statistiques, SumsStopAtTheCap) {
    StatsNiveau fichier;
    fichier.commencees = MaxCompte;
    fichier.serieCourante = MaxCompte - 1;
    fichier.meilleureSerie = MaxCompte - 1;
    fichier.victoires[0] = MaxCompte;
    CompteNiveau run;
    // Three wins in row 4 are added: the streak would pass the cap by 2 and is held there, while
    // row 4, starting from 0, takes its 3 normally.
    compte(run, "WWW");
    const StatsNiveau s = Ajoute(fichier, run);
    EXPECT_EQ(s.commencees, MaxCompte);
    EXPECT_EQ(s.victoires[0], MaxCompte);
    EXPECT_EQ(s.victoires[3], 3u);
    EXPECT_EQ(s.serieCourante, MaxCompte);
    EXPECT_EQ(s.meilleureSerie, MaxCompte);
}

TEST(Statistiques, AResetLevelDropsTheFilesFiguresOnly) {
    CarnetStatistiques carnet;
    Statistiques fichier{};
    fichier[0].perdues = 7;
    fichier[1].perdues = 5;
    carnet.charge(fichier);
    joue(carnet, gagnee("FACILE", 2));
    joue(carnet, gagnee("NORMAL", 2));
    // The reset clears both the 7 losses loaded from the file and the win counted since, and
    // leaves NORMAL with its 5 losses and its win.
    carnet.Reinitialise("FACILE");
    EXPECT_EQ(carnet.totaux()[0], StatsNiveau{});
    EXPECT_EQ(figures(carnet.totaux()[1]), (Figures{1, 1, 5, 0, 1, 1}));
    joue(carnet, gagnee("FACILE", 5));

    // Another copy saved games on both levels meanwhile.
    Statistiques actuel = fichier;
    actuel[0].perdues = 9;
    actuel[1].perdues = 6;
    // The save adds to the figures handed in, not to those loaded, so NORMAL gets the 6 losses of
    // the other copy. FACILE was reset, so its 9 are dropped and only the win after the reset is
    // written.
    const Statistiques ecrit = carnet.aEcrire(actuel);
    EXPECT_EQ(figures(ecrit[0]), (Figures{1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(figures(ecrit[1]), (Figures{1, 1, 6, 0, 1, 1}));
    carnet.ecrites(ecrit);
    EXPECT_FALSE(carnet.aCompte());
    // The next save adds only what came after this one.
    joue(carnet, perdue("FACILE"));
    // The reset was used up by the save, so FACILE builds on what was written: 1 + 1 = 2 started,
    // one won, one lost, a streak of 0 and a best still 1.
    EXPECT_EQ(figures(carnet.aEcrire(ecrit)[0]), (Figures{2, 1, 1, 0, 0, 1}));
}

} // namespace
} // namespace tavrel

namespace tavrel::test {
namespace {

// The carnet follows a game of the rules by its events alone: it never looks at the board.
TEST(CarnetStatistiques, FollowsAGameOfTheRulesByItsEvents) {
    Banc b;
    CarnetStatistiques carnet;
    b.jeu.ecoute(carnet);
    b.jeu.BtNormalClick();
    b.partie(3); // won in row 3
    b.jeu.BtNormalClick();
    b.partie(0); // lost
    b.jeu.BtNormalClick();
    b.joue(1, b.rateeEn(1));
    b.jeu.BtFacileClick(); // sets the game with a scored row aside
    b.jeu.BtFacileClick(); // a game set up and replaced counts for nothing
    b.partie(1);
    b.jeu.BtDifficileClick();
    b.joue(1, b.rateeEn(1));
    b.jeu.BtNormalClick(); // the DIFFICILE game takes the NORMAL one's place: that one is given up

    const Statistiques s = carnet.totaux();
    const StatsNiveau& normal = s[IndexNiveau("NORMAL")];
    // The three are the win in row 3, the loss, and the game given up. The NORMAL game opened last
    // has no scored row and does not count.
    EXPECT_EQ(normal.commencees, 3u);
    EXPECT_EQ(normal.victoires[2], 1u);
    EXPECT_EQ(Gagnees(normal), 1u);
    EXPECT_EQ(normal.perdues, 1u);
    EXPECT_EQ(normal.abandonnees, 1u);
    const StatsNiveau& facile = s[IndexNiveau("FACILE")];
    EXPECT_EQ(facile.commencees, 1u);
    EXPECT_EQ(facile.victoires[0], 1u);
    EXPECT_EQ(s[IndexNiveau("DIFFICILE")].commencees, 1u);
    EXPECT_EQ(s[IndexNiveau("DIFFICILE")].abandonnees, 0u) << "it is the game set aside now";
}

} // namespace
} // namespace tavrel::test
