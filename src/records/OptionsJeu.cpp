/*
 * Fills the option fields of a save request, and reads the options back through the same file
 * functions. A save reads the file first, because the keys it asks for depend on those already
 * there.
 */
#include "OptionsJeu.h"

#include "Enregistrement.h"

#include <algorithm>

namespace tavrel {

int tailleAdmise(int pourcent) {
    return std::ranges::find(TaillesFenetre, pourcent) != std::end(TaillesFenetre)
               ? pourcent
               : TaillesFenetre[0];
}

FichierOptions::FichierOptions(QString chemin) : chemin_(std::move(chemin)) {}

Options FichierOptions::charge() const {
    return lit(chemin_, AttenteVerrou, false).options;
}

bool FichierOptions::sauve(const Options& options) const {
    Demande d;
    d.lettres = options.lettres;
    d.son = options.son;
    // Written once chosen: a file that never had them stays as it was.
    const Options lues = charge();
    // False is still asked for when the file says true; false on both sides leaves the field
    // unset.
    if (options.valider || lues.valider)
        d.valider = options.valider;
    if (options.exigeant || lues.exigeant)
        d.exigeant = options.exigeant;
    d.taille = options.taille;
    std::optional<Records> charges;
    return reussie(enregistre(chemin_, d, charges, IdentiteCopie{}).issue);
}

} // namespace tavrel
