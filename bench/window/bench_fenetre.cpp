// The main window's costs: one full repaint, and one drop that completes a row, up to its
// repaint. Start-up is timed by bench_demarrage.
#include "EffetsMuets.h"
#include "FichierRecords.h"
#include "Tavrel.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tavrel;

namespace {

// Members are built in this order and destroyed in reverse, so the window comes after the effets
// and fichier it is given.
struct Banc {
    EffetsMuets effets{"BENCH"};
    QTemporaryDir dossier;
    FichierRecords fichier{dossier.filePath(QStringLiteral("TAVREL.INI"))};
    TTavrel fenetre{{effets, fichier, [] { return std::uint64_t(42); }}};
    Banc() {
        fenetre.FormActivate();
        fenetre.show();
        // Handles the events already queued by the show, so they do not fall into the first timed
        // pass.
        QApplication::processEvents();
    }
};

void BM_RepaintComplet(benchmark::State& state) {
    Banc b;
    // Allocated once, outside the timed loop.
    QImage image(b.fenetre.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        b.fenetre.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetLabel("Full window repaint");
}
BENCHMARK(BM_RepaintComplet)->Unit(benchmark::kMicrosecond);

void BM_DeposeQuiCompleteUneLigne(benchmark::State& state) {
    Banc b;
    const auto code0 = b.fenetre.jeu().plateau().pionCode(1).couleur;
    // Position in Palette plus one, wrapped at 6: position 2 gives 3, position 5 gives 0.
    const int perdante =
        int(std::find(Palette.begin(), Palette.end(), code0) - Palette.begin() + 1) %
        6; // column 1 never well placed: no win
    for (auto _ : state) {
        state.PauseTiming();
        b.fenetre.BtNouvelleClick();
        for (int c = 1; c <= 4; ++c)
            b.fenetre.ShapeDragDrop(1, c, perdante);
        // Drains what the new game and the four untimed drops queued, before the clock resumes.
        QApplication::processEvents();
        state.ResumeTiming();
        b.fenetre.ShapeDragDrop(1, 5, perdante);
        // repaint() paints before it returns, where update() would only queue the paint past the
        // timed part.
        b.fenetre.repaint();
    }
    state.SetLabel("Drop completing a row, with its repaint");
}
BENCHMARK(BM_DeposeQuiCompleteUneLigne)->Unit(benchmark::kMicrosecond);

} // namespace
