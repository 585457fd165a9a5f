#include "Annonces.h"

#include "CurseurClavier.h"
#include "Jeu.h"
#include "Niveaux.h"
#include "NomsAccessibles.h"

#include <QStringList>

namespace tavrel {

namespace {

QString comptesDe(const Plateau& p, int ligne) {
    return nomComptes(ligne, p.bienPlaces(ligne).caption, p.malPlaces(ligne).caption);
}

QString nomNiveau(const std::string& niveau) {
    if (niveau == Facile)
        return QStringLiteral("facile");
    if (niveau == Normal)
        return QStringLiteral("normal");
    return QStringLiteral("difficile");
}

} // namespace

QString annonceNouvellePartie(const Jeu& jeu) {
    return QStringLiteral("Nouvelle partie, niveau %1 : code de %2 couleurs.")
        .arg(nomNiveau(jeu.Niveau))
        .arg(LongueurCode(jeu.Niveau));
}

QString annonceProposition(const Jeu& jeu) {
    const Plateau& p = jeu.plateau();
    const int ligne = ligneOuverte(p);
    QStringList couleurs;
    for (int c = 1; c <= trousEnJeu(p, ligne); ++c) {
        const QString nom = nomCouleur(p.trou(ligne, c).couleur);
        couleurs << (nom.isEmpty() ? QStringLiteral("vide") : nom);
    }
    return QStringLiteral("Proposition posée en rangée %1 : %2. Tapez une couleur sur la rangée "
                          "pour la faire juger.")
        .arg(ligne)
        .arg(couleurs.join(QStringLiteral(", ")));
}

QString annonceFin(const Jeu& jeu, int ligne) {
    const Plateau& p = jeu.plateau();
    const bool gagne = p.bienPlaces(ligne).caption == std::to_string(LongueurCode(jeu.Niveau));
    const QString issue = gagne ? QStringLiteral("Gagné en rangée %1 : %2 points.")
                                      .arg(ligne)
                                      .arg(QString::fromStdString(PointsDeLigne(ligne)))
                                : QStringLiteral("Perdu.");
    return comptesDe(p, ligne) + QStringLiteral(". ") + issue + u' ' + nomCode(p) + u'.';
}

Annonces::Annonces(QWidget& fenetre, const Jeu& jeu)
    : jeu_(jeu), annonceur_(new Annonceur(&fenetre)) {}

Annonces::~Annonces() {
    delete annonceur_.data();
}

void Annonces::montre(const Element& e) {
    const Plateau& p = jeu_.plateau();
    switch (e.genre) {
    case Genre::MalPlace:
        // Both counts are shown; what follows says whether the game goes on.
        if (p.malPlaces(e.ligne).visible)
            ligneComptee_ = e.ligne;
        break;
    case Genre::Trou:
        // The next row opens after a scored row: the game goes on.
        if (ligneComptee_ != 0 && e.ligne == ligneComptee_ + 1 && e.colonne == 1 &&
            p.trou(e.ligne, 1).visible && p.trou(e.ligne, 1).actif) {
            annonce(comptesDe(p, ligneComptee_) + u'.');
            ligneComptee_ = 0;
        }
        break;
    case Genre::PionCode: {
        // A new game draws its code last, its pegs hidden; an ended game reveals the code
        // peg by peg. Either is complete once the last peg of the code has changed.
        if (e.colonne != LongueurCode(jeu_.Niveau))
            break;
        const PionCode& pion = p.pionCode(e.colonne);
        if (!pion.visible && pion.couleur != clMaroon) {
            ligneComptee_ = 0;
            annonce(annonceNouvellePartie(jeu_));
        } else if (pion.visible && ligneComptee_ != 0) {
            // The win's box may open right after.
            annonce(annonceFin(jeu_, ligneComptee_), true);
            ligneComptee_ = 0;
        }
        break;
    }
    default:
        break;
    }
}

void Annonces::propositionPosee() {
    if (ligneOuverte(jeu_.plateau()) != 0)
        annonce(annonceProposition(jeu_));
}

void Annonces::annonce(const QString& message, bool apresEtape) {
    derniere_ = message;
    ++nombre_;
    if (!annonceur_)
        return;
    if (apresEtape)
        annonceur_->annonceApres(message);
    else
        annonceur_->annonce(message);
}

} // namespace tavrel
