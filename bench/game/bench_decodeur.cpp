// "L'ordinateur cherche": the window's first position at each level (a new session and its first
// row), and one answer taken with the row that follows it, after a first row answered "nothing",
// which leaves the most codes a first answer can leave. Each is one decision the window waits for.

#include "Decodeur.h"
#include "Niveaux.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace tavrel;

constexpr std::array<std::string_view, 3> Niveaux{Facile, Normal, Difficile};

void BM_DecodeurPremiereRangee(benchmark::State& state) {
    const std::string_view niveau = Niveaux[std::size_t(state.range(0))];
    for (auto _ : state) {
        Decodeur d(niveau);
        benchmark::DoNotOptimize(d.proposition());
    }
}

void BM_DecodeurReponse(benchmark::State& state) {
    const std::string_view niveau = Niveaux[std::size_t(state.range(0))];
    Decodeur premiere(niveau);
    premiere.repond({0, 0});
    for (auto _ : state) {
        Decodeur d = premiere;
        benchmark::DoNotOptimize(d.repond({0, 0}));
        benchmark::DoNotOptimize(d.proposition());
    }
}

} // namespace

// 0 FACILE, 1 NORMAL, 2 DIFFICILE.
BENCHMARK(BM_DecodeurPremiereRangee)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeurReponse)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
