// The cost of scoring a row and of playing a whole game through the rules.

#include "EffetsMuets.h"
#include "Jeu.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <string>

namespace {

using namespace tavrel;

void TestCouleursParAppel(benchmark::State& state) {
    EffetsMuets s{"BENCH"};
    std::uint64_t graine = 7;
    // The seed counts up from 7 in step with the calls, so every run of the benchmark feeds the
    // rules the same sequence.
    Jeu jeu(s, [&] { return ++graine; });
    jeu.BtDifficileClick();
    // (c * 5) % 6 gives 5, 4, 3, 2, 1, 0 for holes 1 to 6: six different colours, set straight on
    // the board rather than played through Depose.
    for (int c = 1; c <= 6; ++c)
        jeu.plateau().setCouleurTrou(1, c, Palette[static_cast<std::size_t>((c * 5) % 6)]);
    for (auto _ : state) {
        jeu.TestCouleurs(1);
        benchmark::DoNotOptimize(jeu.BienPlaces);
        benchmark::DoNotOptimize(jeu.MalPlaces);
    }
    state.SetLabel("Scoring one row (TestCouleurs)");
}
BENCHMARK(TestCouleursParAppel);

// A new game, eleven missed rows and a win in row 12, hole by hole: the longest game there is.
void PartieEntiere(benchmark::State& state) {
    EffetsMuets s{"BENCH"};
    std::uint64_t graine = 7;
    Jeu jeu(s, [&] { return ++graine; });
    const int niveau = static_cast<int>(state.range(0));
    // The level of that code length.
    const FormePartie& forme =
        *std::find_if(FormesDePartie.begin(), FormesDePartie.end(),
                      [&](const FormePartie& f) { return f.longueur == niveau; });
    jeu.JoueForme(forme);
    jeu.records = {"120", "120", "120", "A", "B", "C"};
    // Palette indices of the code, hole k at k - 1; six entries cover the longest length
    // registered below.
    std::array<int, 6> code{};
    for (auto _ : state) {
        jeu.BtNouvelleClick();
        // The code changes with each new game, so it is read back from the board and each colour
        // turned into the index that Depose takes.
        for (int k = 1; k <= niveau; ++k) {
            const PegColor c = jeu.plateau().pionCode(k).couleur;
            for (std::size_t i = 0; i < Palette.size(); ++i)
                if (Palette[i] == c)
                    code[static_cast<std::size_t>(k - 1)] = static_cast<int>(i);
        }
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= niveau; ++c) {
                const int v = code[static_cast<std::size_t>(c - 1)];
                // Before row 12 the first peg is one colour off, wrapping 5 to 0, so the row
                // cannot win although its other holes are right.
                jeu.Depose(r, c, r < 12 && c == 1 ? (v + 1) % 6 : v);
            }
        benchmark::DoNotOptimize(jeu.PartieFinie);
    }
    state.SetLabel("Whole game of 12 rows, level " + std::string(forme.niveau));
    // Twelve rows an iteration; kIsRate divides the total by the elapsed time.
    state.counters["lignes/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 12,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(PartieEntiere)->Arg(4)->Arg(5)->Arg(6)->ArgName("longueur");

} // namespace

BENCHMARK_MAIN();
