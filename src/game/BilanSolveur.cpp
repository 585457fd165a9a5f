/*
 * Plays the solver against a set of codes by recursion. BilanDuSolveur builds the list of codes
 * and the empty position; Parcourt gets one row for a position, sorts the codes by the answer they
 * give it and calls itself on each group. The counts add up in one BilanSolveur, and one `essais`
 * vector serves as the path from the root, so each push needs its pop.
 */
#include "BilanSolveur.h"

#include "CodesPossibles.h"
#include "Solveur.h"

#include <numeric>
#include <vector>

namespace tavrel {

namespace {

constexpr int NbLignesPartie = 12;

// The codes `codes` all reached the position `essais`, after which `possibles` are still
// possible: the solver's row for it splits them.
void Parcourt(const EspaceCodes& espace, std::vector<Essai>& essais,
              const std::vector<IndiceCode>& possibles, const std::vector<IndiceCode>& codes,
              BilanSolveur& bilan) {
    const int ligne = static_cast<int>(essais.size()) + 1;
    // Also keeps `ligne` within gagneesEnLigne, whose last index is 12.
    if (ligne > NbLignesPartie) {
        bilan.perdues += codes.size();
        return;
    }
    const auto proposition = ProposeLigne(espace, essais, possibles);
    const IndiceCode rangee = *espace.indice(proposition->rangee); // the codes are possible
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode code : codes)
        groupes[static_cast<std::size_t>(espace.reponse(rangee, code))].push_back(code);
    // Every peg well placed: 28 for a length of 4.
    const auto gagne = static_cast<std::size_t>(7 * espace.longueur());
    if (!groupes[gagne].empty()) {
        bilan.gagneesEnLigne[static_cast<std::size_t>(ligne)] += groupes[gagne].size();
        bilan.lignesJouees += groupes[gagne].size() * static_cast<std::size_t>(ligne);
        bilan.pire = std::max(bilan.pire, ligne);
    }
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (r == gagne || groupes[r].empty())
            continue;
        essais.push_back({proposition->rangee, ComptageDe(static_cast<int>(r))});
        // Filters `possibles`, not `codes`: the solver must not profit from knowing that only some
        // codes are being tried.
        Parcourt(espace, essais, Filtre(espace, possibles, essais.back()), groupes[r], bilan);
        essais.pop_back();
    }
}

} // namespace

BilanSolveur BilanDuSolveur(const EspaceCodes& espace, std::span<const IndiceCode> codes) {
    std::vector<IndiceCode> tous(codes.begin(), codes.end());
    if (tous.empty()) {
        tous.resize(espace.taille());
        std::iota(tous.begin(), tous.end(), IndiceCode{0});
    }
    BilanSolveur bilan;
    bilan.parties = tous.size();
    std::vector<Essai> essais;
    Parcourt(espace, essais, CodesPossibles(espace, essais), tous, bilan);
    return bilan;
}

} // namespace tavrel
