// The engine behind the analysis and the hint: the codes still possible and the solver's
// proposal, timed on the worst positions found (the slowest of a level is the one that bounds a
// decision's time: 50 ms of one core at most); and the solver's figures over every code of each
// level (rows on average, at worst, and games won in each row), kept as counters and the label
// of the "Bilan" benchmarks.

#include "BilanSolveur.h"
#include "CodesPossibles.h"
#include "LivreOuvertures.h"
#include "Solveur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tavrel;

// The first row of each class under a renaming of colours (colours in order of first
// appearance), with the answer that leaves the most codes: the book's own first row aside (its
// second rows are in the book), and only rows of as many colours as pegs when `toutesCouleurs`.
std::vector<Essai> PremiereLigneLaPlusLarge(const EspaceCodes& espace, bool toutesCouleurs) {
    const auto livre = PropositionDuLivre(espace.longueur(), {});
    Essai pire{};
    std::size_t plus = 0;
    for (IndiceCode r = 0; r < espace.taille(); ++r) {
        const Combinaison c = espace.combinaison(r);
        int distinctes = 0;
        bool enOrdre = true;
        for (int k = 0; k < c.longueur; ++k) {
            const int couleur = c.pions[static_cast<std::size_t>(k)];
            enOrdre = enOrdre && couleur <= distinctes;
            distinctes = std::max(distinctes, couleur + 1);
        }
        if (!enOrdre || c == livre || (toutesCouleurs && distinctes != c.longueur))
            continue;
        std::array<std::size_t, NbReponses> groupes{};
        for (IndiceCode code = 0; code < espace.taille(); ++code)
            ++groupes[static_cast<std::size_t>(espace.reponse(r, code))];
        const auto largest = std::max_element(groupes.begin(), groupes.end());
        if (*largest > plus) {
            plus = *largest;
            pire = {c, ComptageDe(static_cast<int>(largest - groupes.begin()))};
        }
    }
    return {pire};
}

// The position just past the book that leaves the most codes: the largest the search meets in
// a game the solver plays from the start (none at FACILE, where the book plays every row).
void PlusGrandApresLeLivre(const EspaceCodes& espace, std::vector<Essai>& essais,
                           std::vector<Essai>& pire, std::size_t& plus) {
    const auto rangee = PropositionDuLivre(espace.longueur(), essais);
    if (!rangee) {
        if (const std::size_t n = CodesPossibles(espace, essais).size(); n > plus) {
            plus = n;
            pire = essais;
        }
        return;
    }
    for (int r = 0; r < NbReponses; ++r) {
        const Comptage c = ComptageDe(r);
        if (c.bienPlaces + c.malPlaces > espace.longueur() || c.bienPlaces == espace.longueur())
            continue;
        essais.push_back({*rangee, c});
        PlusGrandApresLeLivre(espace, essais, pire, plus);
        essais.pop_back();
    }
}

std::vector<Essai> PremiereLigneApresLeLivre(const EspaceCodes& espace) {
    std::vector<Essai> essais, pire;
    std::size_t plus = 0;
    PlusGrandApresLeLivre(espace, essais, pire, plus);
    return pire;
}

void Propose(benchmark::State& state, const std::vector<Essai>& essais) {
    const EspaceCodes& espace = EspaceDeLongueur(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ProposeLigne(espace, essais));
    state.counters["possibles"] = static_cast<double>(CodesPossibles(espace, essais).size());
}

void ProposeLigne_PremiereLigne(benchmark::State& state) {
    Propose(state, {});
}
void ProposeLigne_PremiereLigneApresLeLivre(benchmark::State& state) {
    Propose(state, PremiereLigneApresLeLivre(EspaceDeLongueur(static_cast<int>(state.range(0)))));
}
void ProposeLigne_ApresUneLigneHorsLivre(benchmark::State& state) {
    Propose(state,
            PremiereLigneLaPlusLarge(EspaceDeLongueur(static_cast<int>(state.range(0))), false));
}
void ProposeLigne_ApresUneLigneDeToutesCouleurs(benchmark::State& state) {
    Propose(state,
            PremiereLigneLaPlusLarge(EspaceDeLongueur(static_cast<int>(state.range(0))), true));
}
BENCHMARK(ProposeLigne_PremiereLigne)
    ->DenseRange(4, 6)
    ->ArgName("pions")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeLigne_PremiereLigneApresLeLivre)
    ->DenseRange(5, 6)
    ->ArgName("pions")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeLigne_ApresUneLigneHorsLivre)
    ->DenseRange(4, 6)
    ->ArgName("pions")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeLigne_ApresUneLigneDeToutesCouleurs)
    ->DenseRange(4, 6)
    ->ArgName("pions")
    ->Unit(benchmark::kMillisecond);

// The counts before and after each of twelve rows, each the row that leaves the most codes: every
// row filters the most codes it can.
void SuiviDesLignes_DouzeLignesLesPlusLarges(benchmark::State& state) {
    const EspaceCodes& espace = EspaceDeLongueur(static_cast<int>(state.range(0)));
    const std::vector<Essai> essais(12, PremiereLigneLaPlusLarge(espace, false).front());
    for (auto _ : state)
        benchmark::DoNotOptimize(SuiviDesLignes(espace, essais));
    state.counters["possibles"] = static_cast<double>(CodesPossibles(espace, essais).size());
}
BENCHMARK(SuiviDesLignes_DouzeLignesLesPlusLarges)
    ->DenseRange(4, 6)
    ->ArgName("pions")
    ->Unit(benchmark::kMillisecond);

// The solver against every code of the level: one run, its figures as counters ("moyenne" rows
// on average, "pire" at worst, "perdues" games not won in twelve rows, "en<r>" games won in row
// r) and as the label. At six pegs it walks all 46 656 games, some 10 s of one core.
void Bilan(benchmark::State& state) {
    const EspaceCodes& espace = EspaceDeLongueur(static_cast<int>(state.range(0)));
    BilanSolveur bilan;
    for (auto _ : state)
        bilan = BilanDuSolveur(espace);
    state.counters["codes"] = static_cast<double>(bilan.parties);
    state.counters["moyenne"] = bilan.moyenne();
    state.counters["pire"] = bilan.pire;
    state.counters["perdues"] = static_cast<double>(bilan.perdues);
    char moyenne[16];
    std::snprintf(moyenne, sizeof moyenne, "%.3f", bilan.moyenne());
    std::string label = std::string(moyenne) + " rows on average, " + std::to_string(bilan.pire) +
                        " at worst; won in rows 1..:";
    for (std::size_t r = 1; r < bilan.gagneesEnLigne.size(); ++r)
        if (bilan.gagneesEnLigne[r]) {
            state.counters["en" + std::to_string(r)] = static_cast<double>(bilan.gagneesEnLigne[r]);
            label += (r > 1 ? " / " : " ") + std::to_string(bilan.gagneesEnLigne[r]);
        }
    state.SetLabel(label);
}
BENCHMARK(Bilan)->DenseRange(4, 6)->ArgName("pions")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
