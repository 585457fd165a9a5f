#pragma once
// The French names a screen reader gives the board: each hole with its colour, each palette
// peg with its keys, each row's counts, and the code, hidden or revealed. They follow the board
// state; setting them changes no pixel.

#include "Combinaison.h"
#include "Plateau.h"

#include <QString>

namespace tavrel {

// "blanc", "jaune", "vert", "rouge", "bleu marine", "noir"; empty for any other colour.
QString nomCouleur(PegColor c);

// "Rangée 3, trou 2 : rouge", or "… : vide".
QString nomTrou(int ligne, int colonne, PegColor c);

// "Rouge, touche 4 ou R".
QString nomPionPalette(int index);

// "Rangée 3 : 2 bien placés, 1 mal placé".
QString nomComptes(int ligne, int bienPlaces, int malPlaces);

// "Code caché", or once shown "Code : rouge, vert, …".
QString nomCode(const Plateau& p);
// "Code : rouge, vert, …" for a code shown.
QString nomCode(const Combinaison& code);

// "Rangée 6 : 70 points", and ", record" for the points shown as the level's record.
QString nomPoints(int ligne, bool record);

// The level's record as the points column and the champion caption show it:
// "Record : 70 points, ALICE", "Record : 70 points" without a name, "Record : aucun".
QString nomRecord(const Plateau& p);

// "Champion en titre : ALICE", or "… : aucun" when the caption names nobody.
QString nomChampion(const Plateau& p);

} // namespace tavrel
