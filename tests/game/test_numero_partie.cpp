// Every game has a number and its code follows from it alone: the generator against its
// published outputs, codes pinned to numbers at each level (a change here would give players
// other games under the same numbers), two games of one number alike, and a game set aside and
// taken back keeping its number.
#include "Banc.h"
#include "Niveaux.h"
#include "NumeroPartie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace tavrel::test {
namespace {

// The pegs of `c` as palette numbers, one digit each.
std::string chiffres(const Combinaison& c) {
    std::string s;
    for (int k = 0; k < c.longueur; ++k)
        s += static_cast<char>('0' + c.pions[static_cast<std::size_t>(k)]);
    return s;
}

TEST(TirageNumero, GivesTheOutputsOfTheSplitMix64Reference) {
    // The first outputs of the reference splitmix64.c started on 1234567.
    TirageNumero tirage(1234567);
    for (const std::uint64_t attendu :
         {6457827717110365317ull, 3203168211198807973ull, 9817491932198370423ull,
          4593380528125082431ull, 16408922859458223821ull})
        EXPECT_EQ(tirage.suivant(), attendu);
}

TEST(TirageNumero, DrawsAgainTheFewLowOutputsThatWouldFavourTheLowNumbers) {
    // SplitMix64 outputs 0 from the state 0 (its mix of 0 is 0), so a generator started one
    // step before gives 0 first. 2^64 mod 3 = 1: for n = 3 the output 0 is drawn again; 2^64 is
    // a multiple of 2^63: for n = 2^63 nothing is.
    const std::uint64_t avantZero = 0 - 0x9E3779B97F4A7C15ull;
    TirageNumero temoin(avantZero);
    ASSERT_EQ(temoin.suivant(), 0u);
    const std::uint64_t suivante = temoin.suivant();
    ASSERT_NE(suivante % 3, 0u) << "the case would not tell a kept 0 from a drawn-again one";
    EXPECT_EQ(TirageNumero(avantZero).dans(3), suivante % 3);
    EXPECT_EQ(TirageNumero(avantZero).dans(1ull << 63), 0u);
}

struct CodesPinces {
    std::uint64_t numero;
    const char* facile;
    const char* normal;
    const char* difficile;
};

TEST(CodeDuNumero, GivesEachLevelTheCodePinnedToTheNumber) {
    const CodesPinces table[] = {
        {1, "5105", "51053", "510532"},
        {42, "1100", "11004", "110040"},
        {5837, "2003", "20033", "200335"},
        {123456789, "5015", "50151", "501514"},
        {999999999, "4300", "43001", "430011"},
        {18446744073709551615ull, "2310", "23100", "231001"},
    };
    for (const CodesPinces& cas : table) {
        SCOPED_TRACE(cas.numero);
        EXPECT_EQ(chiffres(CodeDuNumero(cas.numero, FormeFacile)), cas.facile);
        EXPECT_EQ(chiffres(CodeDuNumero(cas.numero, FormeNormale)), cas.normal);
        EXPECT_EQ(chiffres(CodeDuNumero(cas.numero, FormeDifficile)), cas.difficile);
    }
}

TEST(CodeDuNumero, DrawsEachColourOnceAtMostInAFormWithoutRepeats) {
    const unsigned graine = 20270102;
    std::printf("numbers from %u\n", graine);
    struct Forme {
        int longueur, couleurs;
    };
    const Forme formes[] = {{3, 5}, {4, 4}, {6, 6}, {2, 2}};
    for (const Forme& forme : formes) {
        SCOPED_TRACE(forme.longueur);
        std::size_t arrangements = 1;
        for (int k = 0; k < forme.longueur; ++k)
            arrangements *= static_cast<std::size_t>(forme.couleurs - k);
        std::set<std::string> vus;
        // Forty draws an arrangement: each one is missed with probability e^-40 at most.
        for (std::uint64_t n = graine; n < graine + 40 * arrangements; ++n) {
            const Combinaison c = CodeDuNumero(n, forme.longueur, forme.couleurs, false);
            const std::string s = chiffres(c);
            EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), s.size()) << s;
            for (const char ch : s)
                EXPECT_LT(ch - '0', forme.couleurs) << s;
            vus.insert(s);
        }
        EXPECT_EQ(vus.size(), arrangements);
    }
}

TEST(NumeroAuHasard, GivesNumbersInTheRangeThatDifferFromOneDrawToTheNext) {
    std::set<std::uint64_t> numeros;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t n = NumeroAuHasard();
        EXPECT_GE(n, NumeroMin);
        EXPECT_LE(n, NumeroMax);
        numeros.insert(n);
    }
    // A thousand draws among a billion numbers: one repeat is already unlikely (5e-4).
    EXPECT_GE(numeros.size(), 999u);
}

struct CasLecture {
    const char* texte;
    std::optional<std::uint64_t> numero;
};

TEST(LitNumero, ReadsDecimalDigitsAloneAndNothingElse) {
    const CasLecture table[] = {
        {"5837", 5837},
        {"1", 1},
        {"0", 0},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3x", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const CasLecture& cas : table)
        EXPECT_EQ(LitNumero(cas.texte), cas.numero) << '"' << cas.texte << '"';
}

// The rules with a run of numbers handed in, as the program hands in its random source.
struct BancNumeros {
    std::vector<std::string> journal;
    FauxEffets effets{journal};
    std::vector<std::uint64_t> numeros;
    std::size_t suivant = 0;
    Jeu jeu{effets, [this] { return numeros.at(suivant++); }};

    std::string code() const {
        const int n = FormeDe(jeu.Niveau).longueur;
        std::string s;
        for (int k = 1; k <= n; ++k)
            s += static_cast<char>('0' + IndexPalette(jeu.plateau().pionCode(k).couleur));
        return s;
    }
};

TEST(NumeroDeLaPartie, GivesTwoGamesOfTheSameNumberTheSameCodeAtEachLevel) {
    using Commande = void (Jeu::*)();
    const std::pair<Commande, const char*> niveaux[] = {
        {&Jeu::BtFacileClick, "FACILE"},
        {&Jeu::BtNormalClick, "NORMAL"},
        {&Jeu::BtDifficileClick, "DIFFICILE"},
    };
    for (const std::uint64_t numero : {42ull, 5837ull, 777777777ull}) {
        for (const auto& [commande, niveau] : niveaux) {
            SCOPED_TRACE(std::string(niveau) + " " + std::to_string(numero));
            // Two games of the number in one run, a game of another number between them, and
            // one in a run of its own.
            BancNumeros a;
            a.numeros = {numero, numero + 1, numero};
            (a.jeu.*commande)();
            const std::string premier = a.code();
            EXPECT_EQ(a.jeu.numero(), numero);
            a.jeu.BtNouvelleClick();
            EXPECT_EQ(a.jeu.numero(), numero + 1);
            a.jeu.BtNouvelleClick();
            EXPECT_EQ(a.code(), premier);
            BancNumeros b;
            b.numeros = {numero};
            (b.jeu.*commande)();
            EXPECT_EQ(b.code(), premier);
            EXPECT_EQ(premier, chiffres(CodeDuNumero(numero, FormeDe(niveau))));
        }
    }
}

TEST(NumeroDeLaPartie, IsKeptWithTheGameSetAsideAndTakenBack) {
    BancNumeros b;
    b.numeros = {5837, 42};
    b.jeu.records = AucunRecord;
    b.jeu.BtDifficileClick();
    b.jeu.Depose(1, 2, 4);
    b.jeu.BtFacileClick(); // sets the DIFFICILE game aside
    ASSERT_TRUE(b.jeu.partieGardee().has_value());
    EXPECT_EQ(b.jeu.partieGardee()->numero, 5837u);
    EXPECT_EQ(b.jeu.numero(), 42u);
    b.jeu.Depose(1, 1, 3);
    ASSERT_TRUE(b.jeu.ReprendPartie());
    EXPECT_EQ(b.jeu.numero(), 5837u);
    EXPECT_EQ(b.code(), "200335");
    ASSERT_TRUE(b.jeu.partieGardee().has_value());
    EXPECT_EQ(b.jeu.partieGardee()->numero, 42u) << "the FACILE game went aside with its own";
    EXPECT_EQ(b.jeu.partieEnCours()->numero, 5837u);
}

TEST(NumeroDeLaPartie, MustGiveTheKeptGamesCodeWhenItHasOne) {
    BancNumeros b;
    b.numeros = {5837};
    b.jeu.records = AucunRecord;
    b.jeu.BtNormalClick();
    b.jeu.Depose(1, 1, 0);
    PartieGardee p = *b.jeu.partieEnCours();
    EXPECT_TRUE(PartieCoherente(p));
    p.numero.reset();
    EXPECT_TRUE(PartieCoherente(p)) << "a game from a version that kept no number";
    p.numero = 42;
    EXPECT_FALSE(PartieCoherente(p)) << "42 gives another code";
    EXPECT_FALSE(b.jeu.setPartieGardee(p));
    p.numero.reset();
    ASSERT_TRUE(b.jeu.setPartieGardee(p));
    ASSERT_TRUE(b.jeu.ReprendPartie());
    EXPECT_EQ(b.jeu.numero(), std::nullopt) << "taken back as it was handed in";
    EXPECT_EQ(b.code(), "20033");
}

} // namespace
} // namespace tavrel::test
