/*
 * Answers where the keyboard cursor may go by reading the board's holes afresh at each call.
 */
#include "CurseurClavier.h"

namespace tavrel {

int ligneOuverte(const Plateau& p) {
    for (int r = 1; r <= NbLignes; ++r) {
        const Trou& t = p.trou(r, 1);
        if (t.visible && t.actif)
            return r;
    }
    return 0;
}

int trousEnJeu(const Plateau& p, int ligne) {
    int n = 0;
    while (n < NbColonnes && p.trou(ligne, n + 1).visible)
        ++n;
    return n;
}

int trouVideSuivant(const Plateau& p, int ligne, int colonne) {
    const int n = trousEnJeu(p, ligne);
    for (int pas = 1; pas < n; ++pas) {
        // Columns count from 1: with n = 4 and colonne = 3, the steps try 4, 1, 2.
        const int c = (colonne - 1 + pas) % n + 1;
        if (p.trou(ligne, c).couleur == clSilver)
            return c;
    }
    return colonne;
}

} // namespace tavrel
