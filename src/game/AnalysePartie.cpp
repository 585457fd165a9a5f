/*
 * Carries the played rows through SuiviDesLignes and joins each one to its counts of possible
 * codes; the code and the solver's rows go in only for a finished game.
 */
#include "AnalysePartie.h"

#include "CodesPossibles.h"

namespace tavrel {

AnalyseDePartie AnalysePartie(const EspaceCodes& espace, std::span<const Essai> essais,
                              const Combinaison& code, bool finie,
                              std::optional<std::uint64_t> numero) {
    AnalyseDePartie analyse;
    analyse.finie = finie;
    analyse.numero = numero;
    if (finie)
        analyse.code = code;
    const std::vector<SuiviLigne> suivi = SuiviDesLignes(espace, essais);
    analyse.lignes.reserve(essais.size());
    for (std::size_t i = 0; i < essais.size(); ++i) {
        LigneAnalysee ligne{essais[i], suivi[i].possiblesAvant, suivi[i].possiblesApres,
                            suivi[i].coherente, std::nullopt};
        // first(i) gives the solver only the rows before this one, so for the first row it is
        // asked with none.
        if (finie)
            ligne.solveur = ProposeLigne(espace, essais.first(i));
        analyse.lignes.push_back(ligne);
    }
    analyse.possiblesRestants = suivi.empty() ? espace.taille() : suivi.back().possiblesApres;
    return analyse;
}

} // namespace tavrel
