// The engine behind the analysis and the hint: the codes still possible and the solver's
// proposal, timed on the worst positions found (the slowest of a level is the one that bounds a
// decision's time: 50 ms of one core at most), at the levels and over the grid of every playable
// form ("Decision_"); the solver's figures over every code of each level (rows on average, at
// worst, and games won in each row), kept as counters and the label of the "Bilan" benchmarks;
// and the table of forms, the solver beside the one-step rules at each ("BilanDesFormes", run by
// hand: about an hour in all, four threads a form).

#include "BilanSolveur.h"
#include "CodesPossibles.h"
#include "FormesDePartie.h"
#include "LivreOuvertures.h"
#include "ReglesUnCoup.h"
#include "Solveur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <tuple>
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

// Every playable form's codes (arguments: pegs, colours, repeats): 2..6 pegs, 2..8 colours, with
// repeats or without (then no more pegs than colours).
void GrilleDesFormes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pions", "couleurs", "repetitions"});
    for (int repetitions : {1, 0})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs)
                if (repetitions || longueur <= couleurs)
                    b->Args({longueur, couleurs, repetitions});
}

const EspaceCodes& EspaceDesArguments(const benchmark::State& state) {
    FormePartie forme = FormeNormale;
    forme.longueur = static_cast<int>(state.range(0));
    forme.couleurs = static_cast<int>(state.range(1));
    forme.repetitions = state.range(2) != 0;
    return EspaceDeForme(forme);
}

// `n` distinct codes of the space drawn with the seed `graine`, sorted; every code when the
// space holds no more than `n`.
std::vector<IndiceCode> Tirage(const EspaceCodes& espace, std::size_t n, unsigned graine) {
    std::vector<IndiceCode> codes;
    if (espace.taille() <= n)
        return codes; // empty: every code
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<IndiceCode> tirage(0,
                                                     static_cast<IndiceCode>(espace.taille() - 1));
    while (codes.size() < n) {
        codes.push_back(tirage(hasard));
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    }
    return codes;
}

// The positions a decision is timed at, for one form: the first row; the second, after the
// answer to the solver's first row that leaves the most codes; and the slowest decision met
// while walking the solver's games against a sample of codes (100, seed 27).
struct PositionsLentes {
    std::vector<Essai> premiere, seconde, parcours;
};

const PositionsLentes& PositionsDe(const EspaceCodes& espace) {
    static std::map<const EspaceCodes*, PositionsLentes> connues;
    auto [ici, nouvelle] = connues.try_emplace(&espace);
    if (!nouvelle)
        return ici->second;
    PositionsLentes& p = ici->second;
    const Combinaison premiere = ProposeLigne(espace, {})->rangee;
    const IndiceCode r = *espace.indice(premiere);
    std::array<std::size_t, NbReponses> groupes{};
    for (IndiceCode code = 0; code < espace.taille(); ++code)
        ++groupes[static_cast<std::size_t>(espace.reponse(r, code))];
    const auto plus = std::max_element(groupes.begin(), groupes.end());
    p.seconde = {{premiere, ComptageDe(static_cast<int>(plus - groupes.begin()))}};
    auto lente = std::chrono::steady_clock::duration::zero();
    const std::vector<IndiceCode> codes = Tirage(espace, 100, 27);
    BilanDeLaRegle(
        espace,
        [&](const EspaceCodes& e, std::span<const Essai> essais,
            const std::vector<IndiceCode>& possibles) {
            const auto debut = std::chrono::steady_clock::now();
            const auto proposition = ProposeLigne(e, essais);
            const auto duree = std::chrono::steady_clock::now() - debut;
            if (duree > lente && !essais.empty()) {
                lente = duree;
                p.parcours.assign(essais.begin(), essais.end());
            }
            (void)possibles;
            return *e.indice(proposition->rangee);
        },
        codes);
    return p;
}

// One decision, as the hint and the analysis ask for it (the possible codes counted from the
// rows): "possibles" codes before it, at the position `quelle` of the form.
void Decision(benchmark::State& state, std::vector<Essai> PositionsLentes::*quelle) {
    const EspaceCodes& espace = EspaceDesArguments(state);
    const std::vector<Essai>& essais = PositionsDe(espace).*quelle;
    for (auto _ : state)
        benchmark::DoNotOptimize(ProposeLigne(espace, essais));
    state.counters["codes"] = static_cast<double>(espace.taille());
    state.counters["possibles"] = static_cast<double>(CodesPossibles(espace, essais).size());
    state.counters["lignes"] = static_cast<double>(essais.size());
}
void Decision_PremiereLigne(benchmark::State& state) {
    Decision(state, &PositionsLentes::premiere);
}
void Decision_SecondeLigneApresLaPireReponse(benchmark::State& state) {
    Decision(state, &PositionsLentes::seconde);
}
void Decision_LaPlusLenteDesParties(benchmark::State& state) {
    Decision(state, &PositionsLentes::parcours);
}
BENCHMARK(Decision_PremiereLigne)->Apply(GrilleDesFormes)->Unit(benchmark::kMillisecond);
BENCHMARK(Decision_SecondeLigneApresLaPireReponse)
    ->Apply(GrilleDesFormes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Decision_LaPlusLenteDesParties)->Apply(GrilleDesFormes)->Unit(benchmark::kMillisecond);

// The solver beside the three one-step rules at each form, in games of twelve rows: over every
// code of a form of at most 50 000 codes, else over 2 000 drawn with the seed 2027. One run a
// form; the counters are its row of the table: "codes" (those played), each rule's rows on
// average and at worst ("solveur", "solveur_pire", "attendue", "entropie", "parts"…), and the
// games lost by the solver. The rules count every row on every possible code: at the largest
// forms a run takes minutes on four threads.
void BilanDesFormes(benchmark::State& state) {
    const EspaceCodes& espace = EspaceDesArguments(state);
    constexpr std::size_t MaxTous = 50'000;
    constexpr unsigned Graine = 2027;
    const std::vector<IndiceCode> codes =
        Tirage(espace, espace.taille() > MaxTous ? 2'000 : 0, Graine);
    BilanSolveur solveur;
    std::array<BilanSolveur, ReglesUnCoup.size()> regles;
    for (auto _ : state) {
        solveur = BilanDuSolveur(espace, codes);
        for (std::size_t k = 0; k < ReglesUnCoup.size(); ++k)
            regles[k] = BilanDeLaRegleUnCoup(ReglesUnCoup[k], espace, codes, 12, 4);
    }
    state.counters["codes"] = static_cast<double>(solveur.parties);
    state.counters["solveur"] = solveur.moyenne();
    state.counters["solveur_pire"] = solveur.pire;
    state.counters["perdues"] = static_cast<double>(solveur.perdues);
    const std::array<const char*, 3> noms{"attendue", "entropie", "parts"};
    // The best rule: the fewest rows on average, then the shortest longest game.
    std::size_t meilleure = 0;
    int plusCourtPire = 99;
    for (std::size_t k = 0; k < regles.size(); ++k) {
        state.counters[noms[k]] = regles[k].moyenne();
        state.counters[std::string(noms[k]) + "_pire"] = regles[k].pire;
        const auto cle = [&](std::size_t i) {
            return std::make_tuple(regles[i].perdues, regles[i].lignesJouees, regles[i].pire);
        };
        if (cle(k) < cle(meilleure))
            meilleure = k;
        plusCourtPire = std::min(plusCourtPire, regles[k].pire);
    }
    const BilanSolveur& regle = regles[meilleure];
    const bool pasPire = solveur.perdues <= regle.perdues &&
                         solveur.lignesJouees <= regle.lignesJouees && solveur.pire <= regle.pire;
    char texte[240];
    std::snprintf(texte, sizeof texte,
                  "%s%zu codes: solver %.4f (%zu rows), worst %d; best one-step rule (%s) %.4f "
                  "(%zu rows), worst %d; shortest worst of a rule %d%s",
                  codes.empty() ? "" : "sample (seed 2027) of ", solveur.parties, solveur.moyenne(),
                  solveur.lignesJouees, solveur.pire,
                  std::string(NomRegle(ReglesUnCoup[meilleure])).c_str(), regle.moyenne(),
                  regle.lignesJouees, regle.pire, plusCourtPire, pasPire ? "" : " (WORSE)");
    state.SetLabel(texte);
}
BENCHMARK(BilanDesFormes)->Apply(GrilleDesFormes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
