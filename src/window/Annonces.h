#pragma once
// What the game tells a screen reader as it happens: each scored row's counts, the end of a
// game (won with its points, or lost) with the code, and each new game with its level. It
// follows the board state's changes, as the window shows them.

#include "Annonceur.h"
#include "Element.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace tavrel {

class Jeu;

class Annonces {
public:
    Annonces(QWidget& fenetre, const Jeu& jeu);
    ~Annonces();
    Annonces(const Annonces&) = delete;
    Annonces& operator=(const Annonces&) = delete;

    // Told of every change of the board state.
    void montre(const Element& e);
    // The hint has put the solver's row in the open row's empty holes.
    void propositionPosee();

    // What says them; the last message, empty before the first.
    Annonceur& annonceur() const { return *annonceur_; }
    QString derniere() const { return derniere_; }
    int nombre() const { return nombre_; } // how many were made

private:
    void annonce(const QString& message, bool apresEtape = false);

    const Jeu& jeu_;
    QPointer<Annonceur> annonceur_; // a child of the window
    int ligneComptee_ = 0;          // a row scored whose sequel (next row or end) is not known yet
    QString derniere_;
    int nombre_ = 0;
};

// The messages, from the board state.
QString annonceNouvellePartie(const Jeu& jeu);
QString annonceFin(const Jeu& jeu, int ligne); // the row's counts, won or lost, and the code
QString annonceProposition(const Jeu& jeu);    // the open row's colours, and how to play it

} // namespace tavrel
