/*
 * Turns game events into French sentences and hands them to an Annonceur, at once or after the
 * current step. A scored row is not spoken when it is judged: ligneJugee keeps it in jugee_, and
 * the event that follows (next row opened, win or loss) speaks its counts with the outcome in one
 * message, then clears it. A new, resumed or abandoned game clears it too, so that old counts do
 * not leak into a later game. The messages go out through annonce, which also records them.
 */
#include "Annonces.h"

#include "Couleurs.h"
#include "Mots.h"
#include "NomsAccessibles.h"
#include "NomsOrdinateur.h"
#include "TexteQt.h"

namespace tavrel {

QString annonceNouvellePartie(std::string_view niveau, int longueurCode) {
    // Each arg call fills the lowest-numbered marker left, so the calls follow the order of the
    // markers: level, then length.
    return QStringLiteral("Nouvelle partie, %1 : code de %2 couleurs.")
        .arg(texteQt(FormeDe(niveau).enPhrase))
        .arg(longueurCode);
}

QString annonceSuggestion(int ligne, const Combinaison& rangee) {
    return QStringLiteral("Suggestion pour la rangée %1 : %2. Un indice de plus la pose dans les "
                          "trous vides.")
        .arg(ligne)
        .arg(texteQt(pionsEcrits(rangee)));
}

QString annoncePartieReprise(std::string_view niveau, int longueurCode, int ligne) {
    return QStringLiteral("Partie reprise, %1 : code de %2 couleurs, rangée %3.")
        .arg(texteQt(FormeDe(niveau).enPhrase))
        .arg(longueurCode)
        .arg(ligne);
}

QString annonceCoup(bool retabli, int ligne, int colonne, int couleur) {
    // A negative colour stands for an empty hole, named as clSilver; at throws if the index lies
    // beyond the palette.
    const PegColor c = couleur < 0 ? clSilver : Palette.at(std::size_t(couleur));
    return (retabli ? QStringLiteral("Rétabli : ") : QStringLiteral("Annulé : ")) +
           nomTrou(ligne, colonne, c) + u'.';
}

QString annonceRangeeComplete(int ligne) {
    return QStringLiteral("Rangée %1 complète : Entrée pour la valider.").arg(ligne);
}

QString annonceRangeeRefusee(int ligne, const RangeeImpossible& pourquoi) {
    return QStringLiteral("Rangée %1 refusée. ").arg(ligne) +
           texteQt(rangeeImpossibleEcrite(pourquoi));
}

QString annonceAbandon(const Combinaison& code) {
    return QStringLiteral("Partie abandonnée. ") + nomCode(code) +
           QStringLiteral(". Entrée : nouvelle partie.");
}

Annonces::Annonces(QWidget& fenetre) : annonceur_(new Annonceur(&fenetre)) {}

// annonceur_ is a QPointer: if the window has already destroyed its child, it is null and the
// delete does nothing; otherwise the delete also detaches it from the window.
Annonces::~Annonces() {
    delete annonceur_.data();
}

void Annonces::nouvellePartie(std::string_view niveau, int longueurCode) {
    jugee_.reset();
    annonce(annonceNouvellePartie(niveau, longueurCode));
}

void Annonces::ligneJugee(int ligne, const Comptage& comptage) {
    // What follows says whether the game goes on.
    jugee_ = LigneJugee{ligne, comptage};
}

// Needs jugee_ to be set, since it is dereferenced without a test: callers check it first and
// reset it only after building the message.
QString Annonces::comptes() const {
    return nomComptes(jugee_->ligne, jugee_->comptage.bienPlaces, jugee_->comptage.malPlaces);
}

void Annonces::ligneOuverte(int) {
    // With no scored row pending, as after nouvellePartie has cleared it, a row that opens says
    // nothing.
    if (!jugee_)
        return;
    annonce(comptes() + u'.');
    jugee_.reset();
}

void Annonces::partieGagnee(int ligne, int points, const Combinaison& code) {
    if (!jugee_)
        return;
    // The win's box may open right after.
    annonce(comptes() +
                QStringLiteral(". Gagné en rangée %1 : %2. ")
                    .arg(ligne)
                    .arg(texteQt(pointsEcrits(points))) +
                nomCode(code) + u'.',
            true);
    jugee_.reset();
}

void Annonces::partiePerdue(const Combinaison& code) {
    if (!jugee_)
        return;
    annonce(comptes() + QStringLiteral(". Perdu. ") + nomCode(code) + u'.', true);
    jugee_.reset();
}

void Annonces::suggestionMontree(int ligne, const Combinaison& rangee) {
    annonce(annonceSuggestion(ligne, rangee));
}

void Annonces::partieReprise(std::string_view niveau, int longueurCode, int ligne) {
    jugee_.reset();
    annonce(annoncePartieReprise(niveau, longueurCode, ligne));
}

// Once the step is over: a row the move fills again is said in the same message, after it.
void Annonces::coupAnnule(int ligne, int colonne, int couleur) {
    annonce(annonceCoup(false, ligne, colonne, couleur), true);
}

void Annonces::coupRetabli(int ligne, int colonne, int couleur) {
    annonce(annonceCoup(true, ligne, colonne, couleur), true);
}

void Annonces::rangeeComplete(int ligne) {
    annonce(annonceRangeeComplete(ligne));
}

// The reason's box opens right after: said once it is closed.
void Annonces::rangeeRefusee(int ligne, const RangeeImpossible& pourquoi) {
    annonce(annonceRangeeRefusee(ligne, pourquoi), true);
}

void Annonces::abandon(std::string_view, const Combinaison& code) {
    jugee_.reset();
    annonce(annonceAbandon(code));
}

void Annonces::annonce(const QString& message, bool apresEtape) {
    derniere_ = message;
    // Counted even when the announcer is gone, so derniere and nombre tell what was made, not what
    // was spoken.
    ++nombre_;
    if (!annonceur_)
        return;
    if (apresEtape)
        annonceur_->annonceApres(message);
    else
        annonceur_->annonce(message);
}

} // namespace tavrel
