/*
 * Words the computer's search for the player's code, for the screen and for screen readers. The
 * state of the Decodeur chooses the sentence: codes left, contradiction or code found. The row
 * texts take their values as arguments, while texteEtatDecodeur and annonceRangeeProposee read
 * them from the Decodeur without changing it.
 */
#include "NomsOrdinateur.h"

#include "FormesDePartie.h"
#include "NomsAnalyse.h"

namespace tavrel {

namespace {

QString reste(std::size_t n) {
    return QStringLiteral("Il reste %1.").arg(texteQt(codesPossiblesEcrits(n)));
}

} // namespace

// `possiblesApres` is the count once this row's answer is taken in; the caller supplies it, as an
// Essai is read here only for its pegs and marks.
QString nomRangeeRepondue(int numero, const Essai& essai, std::size_t possiblesApres) {
    const Comptage& c = essai.comptage;
    return QStringLiteral("Rangée %1 : %2 ; %3 ; %4 après")
        .arg(QString::number(numero), nomPions(essai.rangee),
             texteQt(comptesEcrits(c.bienPlaces, c.malPlaces, ", ")),
             texteQt(codesPossiblesEcrits(possiblesApres)));
}

QString nomRangeeProposee(int numero, const Combinaison& rangee) {
    return QStringLiteral("Rangée %1 : %2 ; à vous de répondre")
        .arg(QString::number(numero), nomPions(rangee));
}

// The found state leaves the switch for the last return. Should the Decodeur hold no code there, a
// default Combinaison is written instead of reading an empty optional.
QString texteEtatDecodeur(const Decodeur& d) {
    switch (d.etat()) {
    case EtatDecodeur::Cherche:
        return reste(d.possibles());
    case EtatDecodeur::Contradiction:
        return texteContradiction();
    case EtatDecodeur::Trouve:
        break;
    }
    return texteTrouve(d.rangees(), d.code().value_or(Combinaison{}));
}

QString texteRangee(std::optional<int> numero) {
    // Row 3 gives "Rangée 3 :"; with no row waiting the dash takes the number's place and the
    // colon goes.
    return numero ? QStringLiteral("Rangée %1 :").arg(*numero) : QStringLiteral("Rangée —");
}

QString texteContradiction() {
    return QStringLiteral("Aucun code ne donne toutes ces réponses : l'une d'elles est fausse. "
                          "Annulez la dernière, ou tapez votre code pour trouver la rangée mal "
                          "comptée.");
}

QString texteCodeIllisible(int longueur) {
    return QStringLiteral("Tapez %1 pions : les initiales des couleurs (B J V R M N) ou les "
                          "chiffres de 1 à 6.")
        .arg(longueur);
}

QString texteTrouve(int rangees, const Combinaison& code) {
    return QStringLiteral("Trouvé en %1. Votre code : %2.")
        .arg(texteQt(rangeesEcrites(rangees)), nomPions(code));
}

// With no row proposed, the state of the search is said instead. The proposal comes after the rows
// already counted, hence the + 1: with 2 rows counted it is announced as row 3.
QString annonceRangeeProposee(const Decodeur& d) {
    if (!d.proposition())
        return texteEtatDecodeur(d);
    return QStringLiteral("Rangée %1 : %2. %3")
        .arg(QString::number(d.rangees() + 1), nomPions(*d.proposition()), reste(d.possibles()));
}

} // namespace tavrel
