// Writes src/game/ReglagesDesFormes.inc to its standard output: for every form but the levels',
// the criterion the solver follows there (kept as the table already has it: the bilan benchmark
// chooses it) and the first row the search finds by it with no limit on its scorings; at forms of
// more than 5 000 codes, the second row after each answer to the first, and the third after each
// answer to that second row, as well. Run by hand after a change of criterion:
//     build/tools/regles/reglages_des_formes > src/game/ReglagesDesFormes.inc
// Spread over the machine's cores; a few minutes.

#include "CodesPossibles.h"
#include "EspaceCodes.h"
#include "Solveur.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using namespace tavrel;

constexpr std::size_t AuDelaDe = 5'000; // the forms whose later rows are written

std::string Chiffres(const Combinaison& c) {
    std::string s;
    for (int k = 0; k < c.longueur; ++k)
        s += static_cast<char>('0' + c.pions[static_cast<std::size_t>(k)]);
    return s;
}

const char* NomCritere(Critere c) {
    switch (c) {
    case Critere::PlusDeParts:
        return "PlusDeParts";
    case Critere::Entropie:
        return "Entropie";
    case Critere::TailleAttendue:
        return "TailleAttendue";
    case Critere::PlusDePartsSimple:
        return "PlusDePartsSimple";
    }
    return "";
}

// Runs every task on all the machine's cores.
void SurTousLesCoeurs(const std::vector<std::function<void()>>& taches) {
    std::atomic<std::size_t> suivante{0};
    std::vector<std::thread> fils;
    for (unsigned f = 0; f < std::max(1u, std::thread::hardware_concurrency()); ++f)
        fils.emplace_back([&] {
            for (std::size_t i; (i = suivante++) < taches.size();)
                taches[i]();
        });
    for (std::thread& t : fils)
        t.join();
}

struct Forme {
    std::unique_ptr<EspaceCodes> espace;
    Combinaison premiere;
    // The rows after the answers (first, second; -1 for the second row itself).
    std::map<std::pair<int, int>, Combinaison> ecrites;
};

// The answers to `rangee` after `essais` that leave more than two codes, and the codes each leaves.
std::vector<std::pair<int, std::vector<IndiceCode>>>
Suites(const EspaceCodes& espace, const std::vector<IndiceCode>& codes, const Combinaison& rangee) {
    std::vector<std::pair<int, std::vector<IndiceCode>>> suites;
    for (int r = 0; r < NbReponses; ++r) {
        const Comptage c = ComptageDe(r);
        if (c.bienPlaces == espace.longueur() || c.bienPlaces + c.malPlaces > espace.longueur())
            continue;
        std::vector<IndiceCode> restent = Filtre(espace, codes, {rangee, c});
        if (restent.size() > 2)
            suites.emplace_back(r, std::move(restent));
    }
    return suites;
}

} // namespace

int main() {
    std::vector<Forme> formes;
    for (int repetitions : {0, 1})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs)
                if ((repetitions || longueur <= couleurs) &&
                    !(repetitions && couleurs == NbCouleurs && longueur >= 4))
                    formes.push_back(
                        {std::make_unique<EspaceCodes>(longueur, couleurs, repetitions != 0),
                         {},
                         {}});
    std::mutex garde;
    // Each step: the rows of one more depth, from the rows found at the depth before.
    std::vector<std::function<void()>> taches;
    for (Forme& f : formes)
        taches.push_back([&f] {
            f.premiere =
                ChercheProposition(*f.espace, {}, CodesPossibles(*f.espace, {}), SansLimite)
                    ->rangee;
        });
    SurTousLesCoeurs(taches);
    taches.clear();
    for (Forme& f : formes) {
        if (f.espace->taille() <= AuDelaDe)
            continue;
        for (auto& [r, restent] : Suites(*f.espace, CodesPossibles(*f.espace, {}), f.premiere))
            taches.push_back([&f, &garde, r = r, restent = std::move(restent)] {
                const std::vector<Essai> essais{{f.premiere, ComptageDe(r)}};
                const Combinaison c =
                    ChercheProposition(*f.espace, essais, restent, SansLimite)->rangee;
                const std::lock_guard<std::mutex> verrou(garde);
                f.ecrites[{r, -1}] = c;
            });
    }
    SurTousLesCoeurs(taches);
    taches.clear();
    for (Forme& f : formes) {
        if (f.espace->taille() <= AuDelaDe)
            continue;
        for (auto& [r, restent] : Suites(*f.espace, CodesPossibles(*f.espace, {}), f.premiere)) {
            const Combinaison seconde = f.ecrites.at({r, -1});
            for (auto& [s, encore] : Suites(*f.espace, restent, seconde))
                taches.push_back([&f, &garde, r = r, s = s, seconde, encore = std::move(encore)] {
                    const std::vector<Essai> essais{{f.premiere, ComptageDe(r)},
                                                    {seconde, ComptageDe(s)}};
                    const Combinaison c =
                        ChercheProposition(*f.espace, essais, encore, SansLimite)->rangee;
                    const std::lock_guard<std::mutex> verrou(garde);
                    f.ecrites[{r, s}] = c;
                });
        }
    }
    SurTousLesCoeurs(taches);

    std::size_t nbEcrites = 0;
    for (const Forme& f : formes)
        nbEcrites += f.ecrites.size();
    std::printf(
        "// The criteria chosen by the bilan benchmark (bench_solveur, BilanDesFormes); the "
        "rows written by\n// reglages_des_formes (tools/regles), which works them out by "
        "the search with no limit.\n");
    std::printf("inline constexpr std::array<ReglageForme, %zu> ReglagesDesFormes{{\n",
                formes.size());
    for (const Forme& f : formes)
        std::printf("    {%d, %d, %s, Critere::%s, \"%s\"},\n", f.espace->longueur(),
                    f.espace->couleurs(), f.espace->repetitions() ? "true" : "false",
                    NomCritere(CritereDe(*f.espace)), Chiffres(f.premiere).c_str());
    std::printf("}};\n\ninline constexpr std::array<LigneEcrite, %zu> LignesEcrites{{\n",
                nbEcrites);
    for (const Forme& f : formes)
        for (const auto& [reponses, c] : f.ecrites)
            std::printf("    {%d, %d, %s, %d, %d, \"%s\"},\n", f.espace->longueur(),
                        f.espace->couleurs(), f.espace->repetitions() ? "true" : "false",
                        reponses.first, reponses.second, Chiffres(c).c_str());
    std::printf("}};\n");
}
