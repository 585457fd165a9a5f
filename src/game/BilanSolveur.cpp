/*
 * Measures a rule of play by recursion over positions: the rule is asked for one row, the codes
 * that reached the position are grouped by their answer to it, and each group that has not won
 * goes down one row further. The vector `essais` is shared by the whole descent, pushed before a
 * call and popped after it, so its size gives the current row. Wins and losses add up in a single
 * BilanSolveur passed by reference.
 */
#include "BilanSolveur.h"

#include "CodesPossibles.h"
#include "FormesDePartie.h"
#include "Solveur.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel {

namespace {

// The codes `codes` all reached the position `essais`, after which `possibles` are still
// possible: the rule's row for it splits them.
void Parcourt(const EspaceCodes& espace, const RegleDeJeu& regle, int lignes,
              std::vector<Essai>& essais, const std::vector<IndiceCode>& possibles,
              const std::vector<IndiceCode>& codes, BilanSolveur& bilan) {
    const int ligne = static_cast<int>(essais.size()) + 1;
    // In games of 12 rows, a call with 12 entries in `essais` stands at row 13, and the codes that
    // reached it are lost.
    if (ligne > lignes) {
        bilan.perdues += codes.size();
        return;
    }
    const IndiceCode rangee = regle(espace, essais, possibles); // the codes are possible
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode code : codes)
        groupes[static_cast<std::size_t>(espace.reponse(rangee, code))].push_back(code);
    // Every peg well placed is answer 7 times the length, 28 for four pegs. These codes stop here;
    // the loop below skips their group.
    const auto gagne = static_cast<std::size_t>(7 * espace.longueur());
    if (!groupes[gagne].empty()) {
        bilan.gagneesEnLigne[static_cast<std::size_t>(ligne)] += groupes[gagne].size();
        // Three codes found in row 5 add 3 to gagneesEnLigne[5] and 15 to lignesJouees.
        bilan.lignesJouees += groupes[gagne].size() * static_cast<std::size_t>(ligne);
        bilan.pire = std::max(bilan.pire, ligne);
    }
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (r == gagne || groupes[r].empty())
            continue;
        essais.push_back({espace.combinaison(rangee), ComptageDe(static_cast<int>(r))});
        // `possibles` is narrowed from the whole space, not from the measured codes, so the rule
        // gains nothing from a small set. It cannot become empty, since the codes of the group
        // pass the filter themselves.
        Parcourt(espace, regle, lignes, essais, Filtre(espace, possibles, essais.back()),
                 groupes[r], bilan);
        essais.pop_back();
    }
}

IndiceCode RangeeDuSolveur(const EspaceCodes& espace, std::span<const Essai> essais,
                           const std::vector<IndiceCode>& possibles) {
    return *espace.indice(ProposeLigne(espace, essais, possibles)->rangee);
}

} // namespace

BilanSolveur BilanDeLaRegle(const EspaceCodes& espace, const RegleDeJeu& regle,
                            std::span<const IndiceCode> codes, int lignes) {
    // gagneesEnLigne has 13 slots indexed by row, so a win in row 13 would write past its end.
    if (lignes < 1 || lignes > 12)
        throw std::invalid_argument("parties de " + std::to_string(lignes) + " lignes");
    std::vector<IndiceCode> tous(codes.begin(), codes.end());
    if (tous.empty()) {
        tous.resize(espace.taille());
        std::iota(tous.begin(), tous.end(), IndiceCode{0});
    }
    BilanSolveur bilan;
    bilan.parties = tous.size();
    std::vector<Essai> essais;
    Parcourt(espace, regle, lignes, essais, CodesPossibles(espace, essais), tous, bilan);
    return bilan;
}

BilanSolveur BilanDuSolveur(const EspaceCodes& espace, std::span<const IndiceCode> codes) {
    return BilanDeLaRegle(espace, RangeeDuSolveur, codes);
}

BilanSolveur BilanDuSolveur(const FormePartie& forme, std::span<const IndiceCode> codes) {
    return BilanDeLaRegle(EspaceDeForme(forme), RangeeDuSolveur, codes, forme.lignes);
}

} // namespace tavrel
