// A game killed while it saves never leaves a half-written records file: whatever the moment of
// the kill, the file holds one whole save, the one before or the one in progress.
#include "DossierRecords.h"
#include "EnfantLie.h"

#include <QProcess>

#include <chrono>
#include <random>
#include <thread>

namespace tavrel::test {
namespace {

const QByteArray AutreSection = "[OPTIONS]\nSon=1\n";

// The records of one whole round of the saving process: one score and one champion name,
// the same on every level.
bool estUneSauvegardeEntiere(const Records& r) {
    const bool scoreValide = !r.ScoreFacile.empty() && r.ScoreFacile != "ERROR";
    return scoreValide && r.ScoreNormal == r.ScoreFacile && r.ScoreDifficile == r.ScoreFacile &&
           !r.ChampionFacile.empty() && r.ChampionNormal == r.ChampionFacile &&
           r.ChampionDifficile == r.ChampionFacile;
}

class SauvegardeTuee : public DossierRecords {};

TEST_F(SauvegardeTuee, KilledAtAnyMomentLeavesOneWholeSave) {
    ecrit(AutreSection + "[FACILE]\nScore=10\nChampion=A\n[NORMAL]\nScore=10\nChampion=A\n"
                         "[HARD]\nScore=10\nChampion=A\n");
    std::mt19937 hasard(20261215);
    std::uniform_int_distribution<int> attenteUs(0, 50000);
    constexpr int Coupures = 80;
    int sauvegardesVues = 0;
    QByteArray precedent = contenu();
    for (int i = 0; i < Coupures; ++i) {
        QProcess sauveur;
        lieAuProgramme(sauveur);
        sauveur.start(TAVREL_OUTIL_SAUVE_EN_BOUCLE, {chemin()});
        ASSERT_TRUE(sauveur.waitForStarted(5000));
        ASSERT_TRUE(sauveur.waitForReadyRead(10000)) << "the saving process made no save";
        const int attente = attenteUs(hasard);
        std::this_thread::sleep_for(std::chrono::microseconds(attente));
        sauveur.kill(); // SIGKILL: no chance to finish the save in progress
        ASSERT_TRUE(sauveur.waitForFinished(5000));
        ASSERT_EQ(sauveur.exitStatus(), QProcess::CrashExit)
            << "the saving process stopped by itself: " << sauveur.readAllStandardError().data();

        const Records r = charge();
        EXPECT_TRUE(estUneSauvegardeEntiere(r))
            << "kill " << i << " after " << attente << " us left a torn file:\n"
            << contenu().toStdString();
        EXPECT_TRUE(contenu().startsWith(AutreSection))
            << "kill " << i << " lost the file's other section";
        if (contenu() != precedent)
            ++sauvegardesVues;
        precedent = contenu();
    }
    // The kills must have fallen among saves, not only before the first one.
    EXPECT_GT(sauvegardesVues, Coupures / 4);
}

} // namespace
} // namespace tavrel::test
