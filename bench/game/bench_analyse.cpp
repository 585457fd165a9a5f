// The analysis of a finished game, as "Analyse de la partie" works it out on its worker thread:
// twelve rows that each leave the most codes the first row can leave (one colour everywhere,
// answered "nothing"), so that every one of the eleven solver's rows off the opening book
// searches a large position. During a game no solver runs: that case is timed too.

#include "AnalysePartie.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tavrel;

std::vector<Essai> DouzeLignesVides(int longueur) {
    Combinaison rien;
    rien.longueur = longueur; // all white, answered nothing: 5^n codes stay possible
    return std::vector<Essai>(12, Essai{rien, {0, 0}});
}

void Analyse(benchmark::State& state, bool finie) {
    const int longueur = static_cast<int>(state.range(0));
    const EspaceCodes& espace = EspaceDeLongueur(longueur);
    const std::vector<Essai> essais = DouzeLignesVides(longueur);
    Combinaison code;
    code.longueur = longueur;
    code.pions.fill(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysePartie(espace, essais, code, finie));
}

void BM_AnalysePartieFinie(benchmark::State& state) {
    Analyse(state, true);
}
void BM_AnalysePartieEnCours(benchmark::State& state) {
    Analyse(state, false);
}

} // namespace

BENCHMARK(BM_AnalysePartieFinie)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysePartieEnCours)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
