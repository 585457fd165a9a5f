#pragma once
// What a screen reader says of each line of "Analyse de la partie", and the figures the lines
// show, in French.

#include "AnalysePartie.h"
#include "TexteQt.h"

#include <QString>

namespace tavrel {

// "rouge, vert, bleu marine, noir".
QString nomPions(const Combinaison& c);

// "Code : rouge, vert, bleu marine, noir".
QString nomCodeAnalyse(const Combinaison& code);

// "Rangée 2 : rouge, vert, … ; 1 bien placé, 2 mal placés ; 120 codes possibles avant, 14
// après ; cohérente", then once the game is over "; le solveur aurait joué … (au pire 9)".
// `numero` counts from 1.
QString nomLigneAnalysee(int numero, const LigneAnalysee& ligne, bool finie);

// The line above the rows: how the game stands, and how many codes are left while it goes on.
QString resumeAnalyse(const AnalyseDePartie& analyse);

} // namespace tavrel
