// The main window's costs: start-up to the first painted frame against a minimal Qt window of
// the same size (both as fresh processes, in the same run), one full repaint, and one drop that
// completes a row, up to its repaint.
#include "AboutBox.h"
#include "ChampionDialog.h"
#include "EffetsTavrel.h"
#include "FichierRecords.h"
#include "SoundService.h"
#include "Tavrel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace tavrel;

namespace {

struct EffetsMuets : Effets {
    void joueSon(std::string_view, bool) override {}
    void message(std::string_view) override {}
    std::string demandeChampion() override { return "BENCH"; }
};

// The window's first frame is on screen once the event loop comes back after its paint.
void signaleEtQuitte() {
    QTimer::singleShot(0, [] {
        std::puts("peint");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

class FenetreMinimale : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!peinte_) {
            peinte_ = true;
            signaleEtQuitte();
        }
    }
    bool peinte_ = false;
};

// The program as main.cpp builds it, records in a scratch folder.
int enfantTavrel(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    SoundService son;
    EffetsTavrel effets(son);
    FichierRecords fichier(dossier.filePath(QStringLiteral("TAVREL.INI")));
    TTavrel fenetre({effets, fichier, {}});
    TAboutBox apropos;
    TChampion champion;
    effets.setChampion(&champion);
    fenetre.setAPropos(&apropos);
    // The frame is reported before the sound service starts, as it would be seen.
    QObject::connect(&fenetre, &TTavrel::premiereImage, &signaleEtQuitte);
    QObject::connect(&fenetre, &TTavrel::premiereImage, &son, &SoundService::demarre,
                     Qt::QueuedConnection);
    fenetre.show();
    return app.exec();
}

int enfantMinimal(int argc, char** argv) {
    QApplication app(argc, argv);
    FenetreMinimale fenetre;
    fenetre.setFixedSize(634, 459);
    fenetre.show();
    return app.exec();
}

const char* programme = nullptr;

// Milliseconds from starting the process to its first painted frame.
double demarrage(const char* role) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QString::fromLocal8Bit(programme), {QString::fromLatin1(role)});
    while (p.state() != QProcess::NotRunning && !p.canReadLine())
        p.waitForReadyRead(5000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(5000);
    return ms;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_DemarrageContreFenetreMinimale(benchmark::State& state) {
    std::vector<double> tavrel, minimal;
    for (auto _ : state) {
        minimal.push_back(demarrage("--enfant-minimal"));
        tavrel.push_back(demarrage("--enfant-tavrel"));
        state.SetIterationTime(tavrel.back() / 1000.0);
    }
    state.counters["tavrel_ms"] = mediane(tavrel);
    state.counters["minimal_ms"] = mediane(minimal);
    state.counters["ratio"] = mediane(tavrel) / mediane(minimal);
}
BENCHMARK(BM_DemarrageContreFenetreMinimale)
    ->UseManualTime()
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

struct Banc {
    EffetsMuets effets;
    QTemporaryDir dossier;
    FichierRecords fichier{dossier.filePath(QStringLiteral("TAVREL.INI"))};
    TTavrel fenetre{{effets, fichier, [] { return std::uint64_t(42); }}};
    Banc() {
        fenetre.FormActivate();
        fenetre.show();
        QApplication::processEvents();
    }
};

void BM_RepaintComplet(benchmark::State& state) {
    Banc b;
    QImage image(b.fenetre.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        b.fenetre.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_RepaintComplet)->Unit(benchmark::kMicrosecond);

void BM_DeposeQuiCompleteUneLigne(benchmark::State& state) {
    Banc b;
    const auto code0 = b.fenetre.jeu().plateau().pionCode(1).couleur;
    const int perdante =
        int(std::find(Palette.begin(), Palette.end(), code0) - Palette.begin() + 1) %
        6; // column 1 never well placed: no win
    for (auto _ : state) {
        state.PauseTiming();
        b.fenetre.BtNouvelleClick();
        for (int c = 1; c <= 4; ++c)
            b.fenetre.ShapeDragDrop(1, c, perdante);
        QApplication::processEvents();
        state.ResumeTiming();
        b.fenetre.ShapeDragDrop(1, 5, perdante);
        b.fenetre.repaint();
    }
}
BENCHMARK(BM_DeposeQuiCompleteUneLigne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    programme = argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--enfant-tavrel") == 0)
        return enfantTavrel(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--enfant-minimal") == 0)
        return enfantMinimal(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
