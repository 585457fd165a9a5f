// The games of the day in TAVREL.INI: one key per level and month, a character per day, read
// back as written; two copies that each played add their days, the first result of a day
// standing; what cannot be read counts for nothing and nothing else of the file moves; a player
// who never played the game of the day keeps a file without the section. And the game of the day
// kept to resume, read back as one.
#include "DossierRecords.h"
#include "Enregistrement.h"
#include "FichierPartie.h"
#include "NumeroPartie.h"
#include "ProfilIni.h"
#include "SectionJours.h"

namespace tavrel::test {
namespace {

using namespace std::chrono;

constexpr Jour Le(int a, unsigned m, unsigned j) {
    return Jour(year(a) / month(m) / day(j));
}

class SectionJoursTest : public DossierRecords {
protected:
    Bilan sauve(const ResultatsJours& jours) {
        Demande d;
        d.jours = jours;
        std::optional<Records> charges;
        return enregistre(chemin(), d, charges, IdentiteCopie{});
    }
};

TEST_F(SectionJoursTest, WritesADayACharacterInAKeyPerLevelAndMonthAndReadsThemBack) {
    ResultatsJours jours;
    jours["NORMAL"] = {{Le(2027, 1, 1), 1},
                       {Le(2027, 1, 2), 12},
                       {Le(2027, 1, 3), JourPerdu},
                       {Le(2027, 1, 31), 10},
                       {Le(2027, 2, 1), 4}};
    jours["FACILE"] = {{Le(2028, 2, 29), 2}};
    ecrit("[FACILE]\nScore=20\nChampion=AL\n");
    ASSERT_EQ(sauve(jours).issue, Issue::Ecrit);
    const std::vector<Entree> attendues{
        {"JOURS", "FACILE.2028-02", std::string(28, '-') + "2"},
        {"JOURS", "FACILE.Serie", "1"},
        {"JOURS", "FACILE.MeilleureSerie", "1"},
        {"JOURS", "NORMAL.2027-01", "1CP" + std::string(27, '-') + "A"},
        {"JOURS", "NORMAL.2027-02", "4" + std::string(27, '-')},
        {"JOURS", "NORMAL.Serie", "2"},
        {"JOURS", "NORMAL.MeilleureSerie", "2"},
    };
    EXPECT_EQ(entreesDe(contenu(), "JOURS"), attendues);
    EXPECT_EQ(entreesDe(contenu(), "FACILE").size(), 2u) << "the records stay";
    EXPECT_EQ(lit(chemin(), AttenteVerrou, false).jours, jours);
    EXPECT_EQ(sauve(jours).issue, Issue::Inchange) << "nothing new, nothing written";
}

TEST_F(SectionJoursTest, TwoCopiesAddTheirDaysAndADaysFirstResultStands) {
    ResultatsJours a, b;
    a["NORMAL"] = {{Le(2027, 1, 2), 4}};
    b["NORMAL"] = {{Le(2027, 1, 2), 2}, {Le(2027, 1, 3), 5}};
    b["DIFFICILE"] = {{Le(2027, 1, 3), JourPerdu}};
    sauve(a);
    const Bilan apres = sauve(b);
    ResultatsJours attendus = b;
    attendus["NORMAL"][Le(2027, 1, 2)] = 4;
    EXPECT_EQ(apres.jours, attendus);
    EXPECT_EQ(lit(chemin(), AttenteVerrou, false).jours, attendus);

    // Two saves waiting as one keep both's days.
    Demande premiere, seconde;
    premiere.jours = a;
    seconde.jours = b;
    EXPECT_EQ(suivie(premiere, seconde).jours->at("NORMAL").size(), 2u);
    EXPECT_EQ(suivie(premiere, Demande{}).jours, a);
}

TEST_F(SectionJoursTest, WhatCannotBeReadCountsForNothing) {
    ecrit("[JOURS]\n"
          "NORMAL.2027-01=4x-P\n" // an unknown mark: that day is not played
          "NORMAL.2027-02=" +
          QByteArray(40, '3') +     // past the month's end: ignored
          "\nINCONNU.2027-01=111\n" // no such level
          "NORMAL.2027-13=1\n"      // no such month
          "NORMAL.2027-1=1\n"
          "NORMAL.Serie=99\n" // worked out again, never read
          "[AUTRE]\nCle=1\n");
    const ResultatsJours jours = lit(chemin(), AttenteVerrou, false).jours;
    ASSERT_EQ(jours.size(), 1u);
    const auto& normal = jours.at("NORMAL");
    EXPECT_EQ(normal.size(), 2u + 28u);
    EXPECT_EQ(normal.at(Le(2027, 1, 1)), 4);
    EXPECT_FALSE(normal.contains(Le(2027, 1, 2)));
    EXPECT_EQ(normal.at(Le(2027, 1, 4)), JourPerdu);
    EXPECT_EQ(normal.at(Le(2027, 2, 28)), 3);
    // A save keeps the other section and writes the days it read, as it writes them.
    ResultatsJours plus;
    plus["NORMAL"] = {{Le(2027, 1, 5), 6}};
    sauve(plus);
    EXPECT_EQ(entreesDe(contenu(), "AUTRE"), (std::vector<Entree>{{"AUTRE", "Cle", "1"}}));
    EXPECT_EQ(entreesDe(contenu(), "JOURS").front(),
              (Entree{"JOURS", "NORMAL.2027-01", "4--P6" + std::string(26, '-')}));
}

TEST_F(SectionJoursTest, APlayerWhoNeverPlayedTheGameOfTheDayKeepsAFileWithoutTheSection) {
    ecrit("[FACILE]\nScore=20\nChampion=AL\n");
    const QByteArray avant = contenu();
    EXPECT_EQ(sauve({}).issue, Issue::Inchange);
    EXPECT_EQ(contenu(), avant);
}

TEST_F(SectionJoursTest, AKeptGameKeepsHowItCameToBe) {
    const Jour jour = Le(2027, 1, 2);
    const std::uint64_t numeroDuJour = NumeroDuJour(jour);
    struct Cas {
        const char* nom;
        std::uint64_t numero;
        OriginePartie origine;
        const char* cle; // the key written, "" for none
    };
    const Cas cas[] = {
        {"drawn at random", 5837, OriginePartie::hasard(), ""},
        {"chosen by its number", 5837, OriginePartie::numero(), "Numero"},
        {"the day's, counting", numeroDuJour, OriginePartie::duJour(jour, true),
         "Jour 2027-01-02 Compte"},
        {"the day's, for practice", numeroDuJour, OriginePartie::duJour(jour, false),
         "Jour 2027-01-02"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PartieGardee p;
        p.niveau = "NORMAL";
        p.numero = c.numero;
        p.code = CodeDuNumero(c.numero, FormeNormale);
        p.ouverte[0] = 2;
        p.origine = c.origine;
        ProfilIni profil;
        ecritPartie(profil, p);
        EXPECT_EQ(profil.lit(SectionPartie, "Origine").value_or(""), c.cle);
        EXPECT_EQ(litPartie(profil), p);
    }
    // Anything else reads as a game chosen by its number, which sets no record.
    for (const char* autre :
         {"Jour 2027-01-03 Compte", "Jour demain", "Hasard", "Jour 2027-01-02 X"}) {
        SCOPED_TRACE(autre);
        PartieGardee p;
        p.niveau = "NORMAL";
        p.numero = numeroDuJour;
        p.code = CodeDuNumero(numeroDuJour, FormeNormale);
        p.ouverte[0] = 2;
        ProfilIni profil;
        ecritPartie(profil, p);
        profil.ecrit(SectionPartie, "Origine", autre);
        const auto lue = litPartie(profil);
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->origine, OriginePartie::numero());
    }
}

} // namespace
} // namespace tavrel::test
