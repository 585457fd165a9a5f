#include "FormesDePartie.h"

#include "Combinaison.h"
#include "Plateau.h"

namespace tavrel {

const FormePartie* FormeDuNiveau(std::string_view niveau) {
    for (const FormePartie& forme : FormesDePartie)
        if (forme.niveau == niveau)
            return &forme;
    return nullptr;
}

const FormePartie& FormeDe(std::string_view niveau) {
    const FormePartie* forme = FormeDuNiveau(niveau);
    return forme ? *forme : FormeDifficile;
}

bool FormeJouable(const FormePartie& forme) {
    return forme.longueur >= 2 && forme.longueur <= LongueurMax && forme.couleurs >= 2 &&
           forme.couleurs <= NbCouleursMax && forme.lignes >= 6 && forme.lignes <= NbLignes &&
           (forme.repetitions || forme.longueur <= forme.couleurs);
}

} // namespace tavrel
