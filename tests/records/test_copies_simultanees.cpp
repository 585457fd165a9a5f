// Copies of the game running at once as separate processes, each counting its games and saving
// after every one of them on the same records file: every game is counted once, and the records
// the file held stay as they were.
#include "CarnetStatistiques.h"
#include "DossierRecords.h"
#include "EnfantLie.h"
#include "FichierStatistiques.h"

#include <QProcess>

#include <array>
#include <memory>
#include <vector>

namespace tavrel::test {
namespace {

class CopiesSimultanees : public DossierRecords {};

TEST_F(CopiesSimultanees, EveryGameOfEveryCopyIsCountedOnce) {
    ecrit("[NORMAL]\nScore=70\nChampion=ALICE\n[STATISTIQUES]\nFACILE.Commencees=3\n"
          "FACILE.Perdues=3\n");
    struct Copie {
        const char* niveau;
        int parties;
        int ligne;
    };
    constexpr std::array<Copie, 3> copies{
        {{"FACILE", 40, 3}, {"FACILE", 40, 5}, {"NORMAL", 30, 7}}};
    std::vector<std::unique_ptr<QProcess>> processus;
    for (const Copie& c : copies) {
        auto& p = processus.emplace_back(std::make_unique<QProcess>());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        lieAuProgramme(*p);
        p->start(TAVREL_OUTIL_JOUE_PARTIES, {chemin(), QString::fromLatin1(c.niveau),
                                             QString::number(c.parties), QString::number(c.ligne)});
    }
    for (auto& p : processus) {
        ASSERT_TRUE(p->waitForFinished(120'000));
        ASSERT_EQ(p->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(p->exitCode(), 0);
    }

    CarnetStatistiques lu;
    FichierStatistiques(chemin()).charge(lu);
    const Statistiques s = lu.totaux();
    const StatsNiveau& facile = s[IndexNiveau("FACILE")];
    EXPECT_EQ(facile.commencees, 3u + 40 + 40);
    EXPECT_EQ(facile.perdues, 3u + 20 + 20);
    EXPECT_EQ(facile.victoires[2], 20u);
    EXPECT_EQ(facile.victoires[4], 20u);
    EXPECT_EQ(Gagnees(facile), 40u);
    const StatsNiveau& normal = s[IndexNiveau("NORMAL")];
    EXPECT_EQ(normal.commencees, 30u);
    EXPECT_EQ(normal.perdues, 15u);
    EXPECT_EQ(normal.victoires[6], 15u);
    EXPECT_EQ(s[IndexNiveau("DIFFICILE")].commencees, 0u);

    EXPECT_EQ(charge().ScoreNormal, "70");
    EXPECT_EQ(charge().ChampionNormal, "ALICE");
}

} // namespace
} // namespace tavrel::test
