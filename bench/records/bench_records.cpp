// One load and one save of a typical records file: three levels with records and a section
// the game does not own.
#include "FichierRecords.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QByteArray Typique = "[AUTRE]\nCle=Valeur\n\n"
                           "[FACILE]\nScore=110\nChampion=JOSÉ\n\n"
                           "[NORMAL]\nScore=80\nChampion=ÉLODIE\n\n"
                           "[HARD]\nScore=40\nChampion=MARC-ANTOINE\n";

struct FichierTypique {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("TAVREL.INI");
    FichierTypique() {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(Typique) != Typique.size())
            throw std::runtime_error("cannot write the benchmark file");
    }
};

void ChargeRecords(benchmark::State& etat) {
    const FichierTypique fichier;
    tavrel::FichierRecords records(fichier.chemin);
    tavrel::Records r;
    for (auto _ : etat) {
        records.Charge_Records(r);
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel("Records file: one load");
}
BENCHMARK(ChargeRecords);

void SauveRecords(benchmark::State& etat) {
    const FichierTypique fichier;
    tavrel::FichierRecords records(fichier.chemin);
    tavrel::Records r;
    records.Charge_Records(r);
    for (auto _ : etat) {
        records.Sauve_Records(r);
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel("Records file: one save (written, synced, moved over the old one)");
}
BENCHMARK(SauveRecords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
