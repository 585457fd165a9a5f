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

std::vector<SuiviLigne> SuiviDesLignes(const EspaceCodes& espace, std::span<const Essai> essais) {
    std::vector<SuiviLigne> suivi;
    suivi.reserve(essais.size());
    std::vector<IndiceCode> codes = TousLesCodes(espace);
    for (const Essai& essai : essais) {
        SuiviLigne ligne;
        ligne.possiblesAvant = codes.size();
        const auto rangee = espace.indice(essai.rangee);
        ligne.coherente = rangee && std::binary_search(codes.begin(), codes.end(), *rangee);
        codes = Filtre(espace, codes, essai);
        ligne.possiblesApres = codes.size();
        suivi.push_back(ligne);
    }
    return suivi;
}

} // namespace tavrel
