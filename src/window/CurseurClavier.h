#pragma once
// The keyboard cursor: the hole of the open row that the next colour key fills. It walks the
// holes in play of that row (those shown), and it is drawn only once the player has used a key
// of keyboard play in the current game.

#include "Plateau.h"

namespace tavrel {

// The open row: the one whose shown holes take pegs; 0 when no row is open (game over, or no
// game yet).
int ligneOuverte(const Plateau& p);

// How many holes of row `ligne` are in play (shown): 4, 5 or 6 by level; 0 if none.
int trousEnJeu(const Plateau& p, int ligne);

// The first empty hole of the open row after column `colonne`, going round to the row's start;
// `colonne` itself when no other hole of the row is empty.
int trouVideSuivant(const Plateau& p, int ligne, int colonne);

class CurseurClavier {
public:
    int colonne() const { return colonne_; }
    bool visible() const { return visible_; }

    // A new row: the first hole. A new game also hides the cursor until the next key.
    void nouvelleLigne() { colonne_ = 1; }
    void nouvellePartie() {
        colonne_ = 1;
        visible_ = false;
    }
    void montre() { visible_ = true; }

    // Moves along `n` holes in play, stopping at either end.
    void gauche() { colonne_ = colonne_ > 1 ? colonne_ - 1 : 1; }
    void droite(int n) { colonne_ = colonne_ < n ? colonne_ + 1 : n; }
    void debut() { colonne_ = 1; }
    void fin(int n) { colonne_ = n; }
    void place(int colonne) { colonne_ = colonne; }

private:
    int colonne_ = 1;
    bool visible_ = false;
};

} // namespace tavrel
