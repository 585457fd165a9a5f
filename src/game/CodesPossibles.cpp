/*
 * Narrows a list of code indices one played row at a time: Filtre keeps the codes whose answer to
 * the row equals the recorded one, and each result feeds the next call. The list starts as the
 * whole space in increasing order and Filtre preserves that order, which the binary search in
 * SuiviDesLignes depends on. A row outside the space empties the list for good.
 */
#include "CodesPossibles.h"

#include <algorithm>
#include <numeric>

namespace tavrel {

std::vector<IndiceCode> Filtre(const EspaceCodes& espace, const std::vector<IndiceCode>& codes,
                               const Essai& essai) {
    std::vector<IndiceCode> restent;
    const auto rangee = espace.indice(essai.rangee);
    if (!rangee)
        return restent;
    const int attendue = ReponseDe(essai.comptage);
    // The row's own data is the same for every code, so it is fetched once, ahead of a loop that
    // may cover the whole space.
    const EspaceCodes::Empreinte e = espace.empreinte(*rangee);
    const std::uint8_t* communs = espace.communs(e.multiset);
    restent.reserve(codes.size());
    for (IndiceCode code : codes)
        if (espace.reponse(e, communs, espace.empreinte(code)) == attendue)
            restent.push_back(code);
    return restent;
}

namespace {

std::vector<IndiceCode> TousLesCodes(const EspaceCodes& espace) {
    std::vector<IndiceCode> tous(espace.taille());
    std::iota(tous.begin(), tous.end(), IndiceCode{0});
    return tous;
}

} // namespace

std::vector<IndiceCode> CodesPossibles(const EspaceCodes& espace, std::span<const Essai> essais) {
    std::vector<IndiceCode> codes = TousLesCodes(espace);
    for (const Essai& essai : essais) {
        if (codes.empty())
            break;
        codes = Filtre(espace, codes, essai);
    }
    return codes;
}

bool RangeeCoherente(const EspaceCodes& espace, std::span<const Essai> essais,
                     const std::array<PegColor, 6>& trous) {
    // The filled holes as bytes where the pegs are packed, and a mask of them.
    std::uint64_t pions = 0, masque = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(espace.longueur()); ++k)
        for (std::size_t i = 0; i < static_cast<std::size_t>(espace.couleurs()); ++i)
            if (trous[k] == PaletteComplete[i]) {
                // Colour 3 in hole 2 puts 3 into bits 16 to 23 of `pions` and 0xFF into the same
                // bits of `masque`. The mask is what tells colour 0 from an empty hole, as both
                // leave `pions` at zero.
                pions |= std::uint64_t{i} << (8 * k);
                masque |= std::uint64_t{0xFF} << (8 * k);
            }
    const std::vector<IndiceCode> possibles = CodesPossibles(espace, essais);
    // With no hole filled the mask is 0 and every code matches, so the result is whether any
    // possible code is left.
    return std::any_of(possibles.begin(), possibles.end(), [&](IndiceCode code) {
        return (espace.empreinte(code).pions & masque) == pions;
    });
}

std::vector<SuiviLigne> SuiviDesLignes(const EspaceCodes& espace, std::span<const Essai> essais) {
    std::vector<SuiviLigne> suivi;
    suivi.reserve(essais.size());
    std::vector<IndiceCode> codes = TousLesCodes(espace);
    // Goes on even when no code is left, unlike CodesPossibles: AnalysePartie reads one entry per
    // row by index.
    for (const Essai& essai : essais) {
        SuiviLigne ligne;
        ligne.possiblesAvant = codes.size();
        const auto rangee = espace.indice(essai.rangee);
        // Looked up before the filter below, which would drop the row itself unless its counts
        // were those of a win.
        ligne.coherente = rangee && std::binary_search(codes.begin(), codes.end(), *rangee);
        codes = Filtre(espace, codes, essai);
        ligne.possiblesApres = codes.size();
        suivi.push_back(ligne);
    }
    return suivi;
}

} // namespace tavrel
