#include "PartieGardee.h"

#include "EspaceCodes.h"
#include "FormesDePartie.h"
#include "NumeroPartie.h"

#include <algorithm>

namespace tavrel {

const FormePartie* FormeDeLaPartie(const PartieGardee& p) {
    if (p.niveau != Personnalisee)
        return p.mesures ? nullptr : FormeDuNiveau(p.niveau);
    if (!p.mesures)
        return nullptr;
    return MesuresJouables(*p.mesures) ? &FormePersonnalisee(*p.mesures) : nullptr;
}

namespace {

// The counts of row `r` against `code`, a code of the form `f`: among the form's codes, or for a
// row that holds a colour twice at a form whose code may not (a row may), among every row of its
// colours, whose codes are counted only then. None for a row of other colours or length.
std::optional<Comptage> comptageDe(const FormePartie& f, const Combinaison& r,
                                   const Combinaison& code) {
    const EspaceCodes& espace = EspaceDeForme(f);
    if (const auto i = espace.indice(r))
        return ComptageDe(espace.reponse(*i, *espace.indice(code)));
    if (f.repetitions)
        return std::nullopt;
    const EspaceCodes& rangees =
        EspaceDeForme(FormePersonnalisee(f.longueur, f.couleurs, f.lignes, true));
    const auto i = rangees.indice(r);
    if (!i)
        return std::nullopt;
    return ComptageDe(rangees.reponse(*i, *rangees.indice(code)));
}

} // namespace

bool PartieCoherente(const PartieGardee& p) {
    const FormePartie* forme = FormeDeLaPartie(p);
    if (!forme)
        return false;
    const int n = forme->longueur;
    const EspaceCodes& espace = EspaceDeForme(*forme);
    if (!espace.indice(p.code) || p.essais.size() >= static_cast<std::size_t>(forme->lignes))
        return false;
    for (const Essai& e : p.essais) {
        if (e.comptage.bienPlaces == n || comptageDe(*forme, e.rangee, p.code) != e.comptage)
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
    if (p.numero && CodeDuNumero(*p.numero, *forme) != p.code)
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
