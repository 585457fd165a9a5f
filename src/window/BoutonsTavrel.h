#pragma once
// The window's command buttons: where each stands, how it looks and what it says, in the tab
// order. What a click runs is the window's.

#include <vector>

class QWidget;

namespace tavrel {

struct Commande;

struct BoutonCommande {
    QWidget* bouton; // a ColorButton, or the GradBtn of "A propos"
    const Commande* commande;
};

// Builds the buttons as children of `fenetre`, in the tab order, and returns them in it.
std::vector<BoutonCommande> construitBoutonsCommandes(QWidget& fenetre);

} // namespace tavrel
