// The hint's first step, which counts the codes left and checks the open row on the window's
// thread: timed through the rules at "DIFFICILE" after 0 to 3 rows, with half the open row
// filled (the solver's row, the second step, is timed with the solver).

#include "EffetsMuets.h"
#include "Jeu.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrel;

// Rows that cannot win: two colours, the first one twice as often.
void joueLignes(Jeu& jeu, int lignes) {
    for (int r = 1; r <= lignes; ++r)
        for (int c = 1; c <= 6; ++c)
            jeu.Depose(r, c, c <= 4 ? r % 6 : (r + 3) % 6);
}

void PremierIndice(benchmark::State& state) {
    EffetsMuets effets;
    Jeu jeu(effets, [] { return std::uint64_t{20261216}; }); // the same code every game
    jeu.records = {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};
    const int lignes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        jeu.BtDifficileClick();
        joueLignes(jeu, lignes);
        if (jeu.PartieFinie) {
            state.SkipWithError("a row won: pick another seed");
            break;
        }
        jeu.Depose(lignes + 1, 1, 2);
        jeu.Depose(lignes + 1, 3, 4);
        jeu.Depose(lignes + 1, 5, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(jeu.Indice());
    }
}
BENCHMARK(PremierIndice)->DenseRange(0, 3)->ArgName("lignes")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
