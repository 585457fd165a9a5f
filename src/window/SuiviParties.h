#pragma once
// Tells the statistics what happens to the games played in the window, from the board state seen
// before and after each move: the rules stay unaware of them.

#include "CarnetStatistiques.h"
#include "Jeu.h"

namespace tavrel {

class SuiviParties {
public:
    SuiviParties(const Jeu& jeu, CarnetStatistiques& carnet) : jeu_(jeu), carnet_(carnet) {}

    // After a new game or a level command has set up the game.
    void nouvellePartie();

    // Around a move that may score a row: apres() tells the carnet of the row scored and of the
    // game won or lost with it.
    void avant();
    void apres();

private:
    int lignesComptees() const; // rows whose counts are shown

    const Jeu& jeu_;
    CarnetStatistiques& carnet_;
    int lignesAvant_ = 0;
    bool finieAvant_ = false;
};

} // namespace tavrel
