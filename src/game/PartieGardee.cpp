#include "PartieGardee.h"

#include "EspaceCodes.h"
#include "Niveaux.h"

#include <algorithm>

namespace tavrel {

namespace {

bool rangeeValide(const Combinaison& c, int longueur) {
    if (c.longueur != longueur)
        return false;
    for (std::size_t k = 0; k < c.pions.size(); ++k) {
        const bool enJeu = static_cast<int>(k) < longueur;
        if (enJeu ? c.pions[k] >= NbCouleurs : c.pions[k] != 0)
            return false;
    }
    return true;
}

} // namespace

bool PartieCoherente(const PartieGardee& p) {
    if (p.niveau != Facile && p.niveau != Normal && p.niveau != Difficile)
        return false;
    const int n = LongueurCode(p.niveau);
    if (!rangeeValide(p.code, n) || p.essais.size() >= static_cast<std::size_t>(NbLignes))
        return false;
    const EspaceCodes& espace = EspaceDuNiveau(p.niveau);
    const IndiceCode code = *espace.indice(p.code);
    for (const Essai& e : p.essais) {
        if (!rangeeValide(e.rangee, n) || e.comptage.bienPlaces == n)
            return false;
        if (ComptageDe(espace.reponse(*espace.indice(e.rangee), code)) != e.comptage)
            return false;
    }
    for (int k = 0; k < NbColonnes; ++k) {
        const int pion = p.ouverte[static_cast<std::size_t>(k)];
        if (pion == TrouVide)
            continue;
        if (k >= n || pion < 0 || pion >= NbCouleurs)
            return false;
    }
    const auto fin = p.ouverte.begin() + n;
    const bool pionPose = !p.essais.empty() ||
                          std::any_of(p.ouverte.begin(), fin, [](int c) { return c != TrouVide; });
    const bool trouVide = std::any_of(p.ouverte.begin(), fin, [](int c) { return c == TrouVide; });
    if (p.suggestion && (!p.aidee || !rangeeValide(*p.suggestion, n)))
        return false;
    return pionPose && trouVide;
}

} // namespace tavrel
