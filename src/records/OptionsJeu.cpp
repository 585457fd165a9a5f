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
    // Written once chosen: a file that never had it stays as it was.
    if (options.valider || charge().valider)
        d.valider = options.valider;
    d.taille = options.taille;
    std::optional<Records> charges;
    return reussie(enregistre(chemin_, d, charges, IdentiteCopie{}).issue);
}

} // namespace tavrel
