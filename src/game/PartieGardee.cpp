#include "PartieGardee.h"

#include "EspaceCodes.h"
#include "FormesDePartie.h"
#include "NumeroPartie.h"

#include <algorithm>

namespace tavrel {

bool PartieCoherente(const PartieGardee& p) {
    const FormePartie* forme = FormeDuNiveau(p.niveau);
    if (!forme)
        return false;
    const int n = forme->longueur;
    const EspaceCodes& espace = EspaceDeForme(*forme);
    const auto code = espace.indice(p.code);
    if (!code || p.essais.size() >= static_cast<std::size_t>(forme->lignes))
        return false;
    for (const Essai& e : p.essais) {
        const auto rangee = espace.indice(e.rangee);
        if (!rangee || e.comptage.bienPlaces == n ||
            ComptageDe(espace.reponse(*rangee, *code)) != e.comptage)
            return false;
    }
    for (int k = 0; k < NbColonnes; ++k) {
        const int pion = p.ouverte[static_cast<std::size_t>(k)];
        if (pion == TrouVide)
            continue;
        if (k >= n || pion < 0 || pion >= forme->couleurs)
            return false;
    }
    const auto fin = p.ouverte.begin() + n;
    const bool pionPose = !p.essais.empty() ||
                          std::any_of(p.ouverte.begin(), fin, [](int c) { return c != TrouVide; });
    const bool trouVide = std::any_of(p.ouverte.begin(), fin, [](int c) { return c == TrouVide; });
    if (p.suggestion && (!p.aidee || !espace.indice(*p.suggestion)))
        return false;
    if (p.anneau && (*p.anneau < 1 || *p.anneau > n))
        return false;
    if (p.numero && CodeDuNumero(*p.numero, FormeDe(p.niveau)) != p.code)
        return false;
    using Genre = OriginePartie::Genre;
    const OriginePartie& o = p.origine;
    if (o.genre != Genre::Hasard && !p.numero)
        return false;
    if ((o.genre == Genre::Jour) != o.jour.has_value() || (o.compte && o.genre != Genre::Jour))
        return false;
    if (o.jour && *p.numero != NumeroDuJour(*o.jour))
        return false;
    return pionPose && trouVide != p.attente;
}

} // namespace tavrel
