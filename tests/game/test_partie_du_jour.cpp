// The game of the day and the games chosen by their number: the day's number, the days written
// and read, which games may set a record, the result each day's counting game leaves (and only
// that game), the series worked out from the days, and a kept game of the day that stays one.
#include "Banc.h"
#include "CarnetJours.h"
#include "JournalEvenements.h"
#include "Mots.h"
#include "NumeroPartie.h"
#include "PartieDuJour.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrel::test {
namespace {

using namespace std::chrono;

// Takes year, month, day in that order and does not check that the date exists, so callers must
// pass a real one.
constexpr Jour Le(int a, unsigned m, unsigned j) {
    return Jour(year(a) / month(m) / day(j));
}

TEST(NumeroDuJour, IsPinnedToTheDateAndDiffersFromDayToDay) {
    // Pinned: every player, with every later version, has these games on these days (worked
    // out apart, by a SplitMix64 of a few lines of Python, from the days' counts since 1970).
    const std::pair<Jour, std::uint64_t> pinces[] = {
        {Le(1970, 1, 1), 691747595},
        {Le(2027, 1, 2), 407770344},
        {Le(2027, 1, 3), 915513980},
        {Le(2100, 12, 31), 465961836},
    };
    for (const auto& [jour, numero] : pinces)
        EXPECT_EQ(NumeroDuJour(jour), numero) << JourEnTexte(jour);
    std::set<std::uint64_t> vus;
    // The end day is left out, so the loop covers 2027 to 2030: three years of 365 days and the
    // leap year 2028, 1461 days in all. The set drops repeats, so its size reaches 1461 only if no
    // two of these days share a number.
    for (Jour j = Le(2027, 1, 1); j < Le(2031, 1, 1); j += days(1)) {
        const std::uint64_t n = NumeroDuJour(j);
        EXPECT_GE(n, NumeroMin);
        EXPECT_LE(n, NumeroMax);
        vus.insert(n);
    }
    EXPECT_EQ(vus.size(), 1461u) << "four years of days, each its own game";
}

TEST(JourEnTexte, WritesAndReadsTheDaysOfTheFileAndNothingElse) {
    EXPECT_EQ(JourEnTexte(Le(2027, 1, 2)), "2027-01-02");
    EXPECT_EQ(JourEnTexte(Le(2028, 2, 29)), "2028-02-29");
    EXPECT_EQ(LitJour("2027-12-31"), Le(2027, 12, 31));
    // One fault each: a 29 February outside a leap year, month 13, month 0, an unpadded month, a
    // two-digit year, slashes, a trailing space, no text at all, and a letter where the last digit
    // belongs. Reading must refuse the whole text, not keep the part that parses.
    for (const char* faux : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-02", "27-01-02",
                             "2027/01/02", "2027-01-02 ", "", "2027-01-0x"})
        EXPECT_EQ(LitJour(faux), std::nullopt) << '"' << faux << '"';
}

TEST(DateEcrite, WritesTheDayAsASentenceDoes) {
    EXPECT_EQ(dateEcrite(Le(2027, 1, 2)), "2 janvier 2027");
    EXPECT_EQ(dateEcrite(Le(2027, 5, 1)), "1er mai 2027");
    EXPECT_EQ(dateEcrite(Le(2027, 8, 15)), "15 ao\u00fbt 2027");
    EXPECT_EQ(dateEcrite(Le(2030, 12, 31)), "31 d\u00e9cembre 2030");
}

// The second argument of duJour says whether the game counts for its day. Replaying turns a chance
// game into a game by number, while a game of the day keeps its day and loses only the right to
// count.
TEST(OriginePartie, LetsOnlyASecretCodeSetARecord) {
    const Jour j = Le(2027, 1, 2);
    EXPECT_TRUE(OriginePartie::hasard().recordPossible());
    EXPECT_TRUE(OriginePartie::duJour(j, true).recordPossible());
    EXPECT_FALSE(OriginePartie::duJour(j, false).recordPossible());
    EXPECT_FALSE(OriginePartie::numero().recordPossible());
    // Played again, each game's code is known.
    EXPECT_EQ(OriginePartie::hasard().rejouee(), OriginePartie::numero());
    EXPECT_EQ(OriginePartie::duJour(j, true).rejouee(), OriginePartie::duJour(j, false));
    EXPECT_EQ(OriginePartie::numero().rejouee(), OriginePartie::numero());
}

// The rules, their events written down, with random numbers from 1000 on.
struct BancJour : Banc {
    JournalEvenements evenements;
    // Filled by the game itself, which goes on telling this very object of its events. A test that
    // wants an empty one assigns over it in place, so the listening stays valid.
    CarnetJours carnet;
    BancJour() {
        evenements.setToutes(true);
        jeu.ecoute(evenements);
        jeu.ecoute(carnet);
    }
    // Picks the player's messages out of the bench's journal, oldest first, without their
    // eight-character prefix. Searching backwards from position 0 can match only at the start of a
    // line, so the word inside another line is not taken.
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const std::string& l : journal)
            if (l.rfind("message ", 0) == 0)
                m.push_back(l.substr(8));
        return m;
    }
};

// A fixed day, not the clock's, so the tests give the same answers whenever they run. The text
// expected in the event lines below repeats this date.
const Jour Aujourdhui = Le(2027, 1, 2);

TEST(JoueNumero, GivesTheNumbersCodeAndTellsThePlayerItSetsNoRecord) {
    BancJour b;
    b.jeu.JoueNumero(FormeNormale, 5837, OriginePartie::numero());
    EXPECT_EQ(b.jeu.Niveau, "NORMAL");
    EXPECT_EQ(b.jeu.numero(), 5837u);
    EXPECT_EQ(CodeDuNumero(5837, FormeNormale), CodeDuNumero(5837, b.jeu.forme()));
    const Rangee c = b.code();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(c[static_cast<std::size_t>(k)],
                  CodeDuNumero(5837, FormeNormale).pions[static_cast<std::size_t>(k)]);
    // The whole list is compared, so a second message, or the same one said twice, would fail too.
    EXPECT_EQ(b.messages(), std::vector<std::string>{
                                std::string(partieSansRecordEcrite(OriginePartie::numero()))});
    b.partie(1);
    EXPECT_EQ(b.jeu.records, AucunRecord) << "a win in row 1 of a game by number";
    EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "champion"), 0);
}

struct CasFin {
    const char* nom;
    // Plays on from a day's game already started, up to the end the case is about. An ASSERT
    // inside one of these functions leaves only that function, and the checks after it still run.
    std::function<void(BancJour&)> joue;
    std::optional<int> resultat; // the day's, none when the game left no result
};

TEST(PartieDuJour, LeavesTheDaysResultOnceAndOnlyForTheGameThatCounts) {
    const CasFin cas[] = {
        {"won in row 3", [](BancJour& b) { b.partie(3); }, 3},
        {"lost after row 12", [](BancJour& b) { b.partie(0); }, JourPerdu},
        {"given up before any row",
         [](BancJour& b) {
             // The peg goes into row 1 but the row is never scored; giving up still costs the day.
             b.jeu.Depose(1, 1, 0);
             ASSERT_TRUE(b.jeu.Abandonne());
         },
         JourPerdu},
        {"set aside with a row scored, then dropped for good",
         [](BancJour& b) {
             // A scored row commits the player to the day. The first new game only sets the day's
             // game aside; laying a peg in its successor and asking for another new game pushes
             // the day's game out, and only then is the day lost.
             b.joue(1, b.rateeEn(1));
             b.jeu.Depose(2, 1, 0);
             b.jeu.BtNouvelleClick();
             b.jeu.Depose(1, 1, 0);
             b.jeu.BtNouvelleClick(); // the day's game, set aside, gives way to this one's
         },
         JourPerdu},
        {"set aside with no row scored, then dropped",
         [](BancJour& b) {
             // The same steps as the case before, less the scored row: dropping the game then
             // leaves the day without a result.
             b.jeu.Depose(1, 1, 0);
             b.jeu.BtNouvelleClick();
             b.jeu.Depose(1, 1, 0);
             b.jeu.BtNouvelleClick();
         },
         std::nullopt},
        {"set aside, taken back and won",
         [](BancJour& b) {
             // Changing level sets the game aside without deciding anything. Taken back, it still
             // holds the peg laid in row 2, which must be emptied before the full code can go
             // there; the win is then in row 2, row 1 having been used before the pause.
             b.joue(1, b.rateeEn(1));
             b.jeu.Depose(2, 1, 0);
             b.jeu.BtFacileClick();
             ASSERT_TRUE(b.jeu.ReprendPartie());
             b.jeu.Vide(2, 1);
             b.joue(2, b.code());
         },
         2},
    };
    for (const CasFin& c : cas) {
        SCOPED_TRACE(c.nom);
        BancJour b;
        b.jeu.JoueNumero(FormeNormale, NumeroDuJour(Aujourdhui),
                         OriginePartie::duJour(Aujourdhui, true));
        EXPECT_TRUE(b.messages().empty()) << "the day's first game is told nothing";
        c.joue(b);
        const auto& jours = b.carnet.jours("NORMAL");
        if (c.resultat) {
            ASSERT_EQ(jours.size(), 1u);
            EXPECT_EQ(jours.begin()->first, Aujourdhui);
            EXPECT_EQ(jours.begin()->second, *c.resultat);
        } else {
            EXPECT_TRUE(jours.empty());
        }
        // Said once, right after the end that decided it.
        const auto& l = b.evenements.lignes;
        const auto jour = std::find_if(
            l.begin(), l.end(), [](const std::string& e) { return e.rfind("jour ", 0) == 0; });
        // An ASSERT, because the iterator found above is read next: with no such line it would be
        // the end of the list. Counting also catches a result told twice.
        ASSERT_EQ(std::count_if(l.begin(), l.end(),
                                [](const std::string& e) { return e.rfind("jour ", 0) == 0; }),
                  c.resultat ? 1 : 0);
        if (c.resultat) {
            EXPECT_EQ(*jour, "jour NORMAL 2027-01-02 " + std::to_string(*c.resultat));
            // The line before is read next, so the result must not be the very first event.
            ASSERT_NE(jour, l.begin());
            const std::string& avant = *(jour - 1);
            EXPECT_TRUE(avant.starts_with("gagnee") || avant.starts_with("perdue") ||
                        avant.starts_with("abandon"))
                << avant;
        }
    }
}

TEST(PartieDuJour, PlayedForPracticeOrAgainLeavesNoResultAndNoRecord) {
    for (const bool rejouee : {false, true}) {
        SCOPED_TRACE(rejouee ? "played again" : "for practice");
        BancJour b;
        if (rejouee) {
            b.jeu.JoueNumero(FormeFacile, NumeroDuJour(Aujourdhui),
                             OriginePartie::duJour(Aujourdhui, true));
            // The counting game is lost on purpose: it has to be over before it can be replayed,
            // and a loss leaves the records untouched for the check at the end.
            b.partie(0);
            // Forgets the loss just recorded, so whatever is found after the replay could come
            // only from the replay.
            b.carnet = CarnetJours{};
            ASSERT_TRUE(b.jeu.Rejoue());
        } else {
            b.jeu.JoueNumero(FormeFacile, NumeroDuJour(Aujourdhui),
                             OriginePartie::duJour(Aujourdhui, false));
        }
        EXPECT_EQ(b.jeu.origine(), OriginePartie::duJour(Aujourdhui, false));
        EXPECT_EQ(b.jeu.numero(), NumeroDuJour(Aujourdhui));
        EXPECT_EQ(b.messages().back(),
                  partieSansRecordEcrite(OriginePartie::duJour(Aujourdhui, false)));
        // A win in row 1, in a game that must leave neither a result nor a record.
        b.partie(1);
        EXPECT_TRUE(b.carnet.jours("FACILE").empty());
        EXPECT_EQ(b.jeu.records, AucunRecord);
    }
}

TEST(PartieDuJour, ThatCountsIsNotStartedAgainWhileItGoesOn) {
    BancJour b;
    b.jeu.JoueNumero(FormeNormale, NumeroDuJour(Aujourdhui),
                     OriginePartie::duJour(Aujourdhui, true));
    b.joue(1, b.rateeEn(1));
    // While the counting game is open its code is still secret and its result undecided, so both
    // the question and the attempt must say no, and the scored row must still be there afterwards.
    EXPECT_FALSE(b.jeu.peutRejouer());
    EXPECT_FALSE(b.jeu.Rejoue());
    EXPECT_EQ(b.jeu.essais().size(), 1u) << "nothing changed";
    b.joue(2, b.code());
    EXPECT_TRUE(b.jeu.Rejoue()) << "once it is over, for practice";
    EXPECT_EQ(b.jeu.origine(), OriginePartie::duJour(Aujourdhui, false));
}

TEST(PartieDuJour, ThatCountsMaySetTheLevelsRecord) {
    BancJour b;
    b.jeu.JoueNumero(FormeDifficile, NumeroDuJour(Aujourdhui),
                     OriginePartie::duJour(Aujourdhui, true));
    b.partie(2);
    EXPECT_EQ(b.jeu.records.ScoreDifficile, "110");
    EXPECT_EQ(b.jeu.records.ChampionDifficile, "ALPHA");
}

TEST(PartieDuJour, KeptAsideAndTakenBackStaysTheGameOfItsDay) {
    BancJour b;
    b.jeu.JoueNumero(FormeNormale, NumeroDuJour(Aujourdhui),
                     OriginePartie::duJour(Aujourdhui, true));
    b.joue(1, b.rateeEn(1));
    b.jeu.Depose(2, 3, 1);
    const auto gardee = b.jeu.partieEnCours();
    ASSERT_TRUE(gardee);
    EXPECT_EQ(gardee->origine, OriginePartie::duJour(Aujourdhui, true));
    // The untouched game must pass first, so that each refusal below is due to the one field
    // changed.
    EXPECT_TRUE(PartieCoherente(*gardee));
    // Another number under the day's name is no game the rules could have left.
    PartieGardee fausse = *gardee;
    // The number stays that of 2 January, 407770344, while the day now claims 3 January, whose
    // number is 915513980.
    fausse.origine.jour = Aujourdhui + days(1);
    EXPECT_FALSE(PartieCoherente(fausse));
    // Starts again from the good game, so the wrong day does not mask the second fault.
    fausse = *gardee;
    fausse.origine = OriginePartie{OriginePartie::Genre::Numero, std::nullopt, true};
    EXPECT_FALSE(PartieCoherente(fausse)) << "only a game of the day counts for a day";

    // As a later run finds it: taken back, it still counts for its day, whenever it ends.
    BancJour suite;
    ASSERT_TRUE(suite.jeu.setPartieGardee(gardee));
    suite.jeu.BtNormalClick();
    ASSERT_TRUE(suite.jeu.ReprendPartie());
    EXPECT_EQ(suite.jeu.origine(), OriginePartie::duJour(Aujourdhui, true));
    // The peg laid in row 2 before the game was kept has come back with it, and must go before the
    // code is laid.
    suite.jeu.Vide(2, 3);
    suite.joue(2, suite.code());
    // This run's carnet never saw the game begin, yet gets the result under the day the game
    // carries, with row 1 of the earlier run counted.
    EXPECT_EQ(suite.carnet.jours("NORMAL").at(Aujourdhui), 2);
}

struct CasSerie {
    const char* nom;
    std::vector<std::pair<Jour, int>> jours;
    Jour aujourdhui;
    // The run of won days still alive on aujourdhui, then the longest run found anywhere in the
    // days.
    int serie, meilleure;
};

TEST(CarnetJours, WorksTheSeriesOutFromTheDays) {
    const Jour j = Le(2027, 1, 10);
    const auto d = [&](int n) { return j + days(n); };
    // A day not yet played does not break a run, but a loss or a wholly missed day does. With wins
    // on days -6 to -4, a loss on -3 and wins on -2 and -1, the best is 3 and the current run is
    // 2, today being still open.
    const CasSerie cas[] = {
        {"no day", {}, j, 0, 0},
        {"won today", {{d(0), 4}}, d(0), 1, 1},
        {"won yesterday, today not played yet", {{d(-1), 4}}, d(0), 1, 1},
        {"won two days ago: a missed day ends it", {{d(-2), 4}}, d(0), 0, 1},
        {"three days won in a row", {{d(-2), 1}, {d(-1), 12}, {d(0), 5}}, d(0), 3, 3},
        {"lost today", {{d(-2), 1}, {d(-1), 2}, {d(0), JourPerdu}}, d(0), 0, 2},
        {"a loss between two runs",
         {{d(-6), 3}, {d(-5), 3}, {d(-4), 3}, {d(-3), JourPerdu}, {d(-2), 2}, {d(-1), 2}},
         d(0),
         2,
         3},
        {"a missed day between two runs",
         {{d(-5), 3}, {d(-4), 3}, {d(-2), 2}, {d(-1), 2}, {d(0), 2}},
         d(0),
         3,
         3},
        {"across a month's end", {{Le(2027, 1, 31), 3}, {Le(2027, 2, 1), 6}}, Le(2027, 2, 1), 2, 2},
    };
    for (const CasSerie& c : cas) {
        SCOPED_TRACE(c.nom);
        CarnetJours carnet;
        for (const auto& [jour, ligne] : c.jours)
            EXPECT_TRUE(carnet.ajoute("NORMAL", jour, ligne));
        EXPECT_EQ(carnet.serie("NORMAL", c.aujourdhui), c.serie);
        EXPECT_EQ(carnet.meilleureSerie("NORMAL"), c.meilleure);
        EXPECT_EQ(carnet.serie("FACILE", c.aujourdhui), 0) << "each level its own";
    }
}

TEST(CarnetJours, KeepsADaysFirstResultAndCountsTheWinningRows) {
    CarnetJours carnet;
    EXPECT_TRUE(carnet.ajoute("FACILE", Le(2027, 1, 1), 4));
    EXPECT_FALSE(carnet.ajoute("FACILE", Le(2027, 1, 1), 2)) << "a day's result never changes";
    EXPECT_TRUE(carnet.ajoute("FACILE", Le(2027, 1, 3), 4));
    EXPECT_TRUE(carnet.ajoute("FACILE", Le(2027, 1, 4), JourPerdu));
    EXPECT_TRUE(carnet.ajoute("FACILE", Le(2027, 1, 5), 12));
    // Indexed by winning row, hence 13 places for rows up to 12. Two wins in row 4 and one in row
    // 12 are counted; the lost day appears nowhere, not even at index 0.
    std::array<int, 13> attendue{};
    attendue[4] = 2;
    attendue[12] = 1;
    EXPECT_EQ(carnet.repartition("FACILE"), attendue);

    // The file's days join; where both hold a day, the file's, written first, stands.
    ResultatsJours fichier;
    // The carnet already holds 4 for this day, and the file's 7 must replace it, although ajoute
    // would have refused the change.
    fichier["FACILE"][Le(2027, 1, 3)] = 7;
    fichier["FACILE"][Le(2027, 1, 2)] = 1;
    fichier["NORMAL"][Le(2027, 1, 2)] = JourPerdu;
    carnet.charge(fichier);
    EXPECT_EQ(carnet.jours("FACILE").at(Le(2027, 1, 3)), 7);
    EXPECT_EQ(carnet.jours("FACILE").at(Le(2027, 1, 2)), 1);
    EXPECT_EQ(carnet.jours("FACILE").at(Le(2027, 1, 1)), 4);
    // 1, 3, 4 and 5 January from play, plus 2 January from the file; the shared 3 January is
    // counted once.
    EXPECT_EQ(carnet.jours("FACILE").size(), 5u);
    // A lost day counts as played.
    EXPECT_TRUE(carnet.joue("NORMAL", Le(2027, 1, 2)));
}

} // namespace
} // namespace tavrel::test
