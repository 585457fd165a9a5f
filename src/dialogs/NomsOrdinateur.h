#pragma once
// What "L'ordinateur cherche" writes and what a screen reader says of it, in French: each row
// of the list, the line of the codes left, the end, and the messages said as the search goes.

#include "Decodeur.h"

#include <QString>

#include <optional>

namespace tavrel {

// "Rangée 2 : blanc, blanc, jaune, jaune ; 1 bien placé, 2 mal placés ; 14 codes possibles
// après" for an answered row, "Rangée 3 : rouge, rouge, vert, noir ; à vous de répondre" for the
// row that waits. `numero` counts from 1.
QString nomRangeeRepondue(int numero, const Essai& essai, std::size_t possiblesApres);
QString nomRangeeProposee(int numero, const Combinaison& rangee);

// How the search stands: "Il reste 1 296 codes possibles.", the contradiction, or the end.
QString texteEtatDecodeur(const Decodeur& d);

// The answer line's label: "Rangée 3 :" for the row that waits, "Rangée —" when none does.
QString texteRangee(std::optional<int> numero);

// What the line of the codes left says when the answers leave none.
QString texteContradiction();

// What a code typed in that cannot be read is answered: "Tapez 5 pions : …".
QString texteCodeIllisible(int longueur);

// "Trouvé en 4 rangées. Votre code : rouge, vert, bleu marine, noir."
QString texteTrouve(int rangees, const Combinaison& code);

// What is said when a row is proposed: "Rangée 2 : blanc, blanc, jaune, jaune. Il reste 120
// codes possibles."
QString annonceRangeeProposee(const Decodeur& d);

} // namespace tavrel
