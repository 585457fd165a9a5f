#pragma once
// The keys of keyboard play, read from a key press: a palette colour by its number (1 to 6, the
// keypad's too, or the digit keys of a French keyboard without Shift) or by its initial, the
// moves of the cursor along the open row, emptying a hole, the letters on the pegs, the
// statistics, the analysis of the game, the hint and the window where the computer finds the
// player's code.
// A key held with Ctrl, Alt or Meta is never one of them: those stay the buttons' mnemonics
// and the desktop's shortcuts.

#include "Initiales.h"

#include <QChar>
#include <QString>
#include <Qt>

namespace tavrel {

enum class GenreTouche {
    Aucune,
    Pose,
    Gauche,
    Droite,
    Debut,
    Fin,
    Vide,
    Lettres,
    Statistiques,
    Analyse,
    Indice,
    Ordinateur,
};

struct ToucheJeu {
    GenreTouche genre = GenreTouche::Aucune;
    int couleur = -1; // palette index 0..5, for Pose

    friend bool operator==(const ToucheJeu&, const ToucheJeu&) = default;
};

// The key that shows or hides the letters on the pegs.
inline constexpr Qt::Key ToucheLettres = Qt::Key_F2;
// The key that opens "Statistiques": next to F1 and F2, and no letter, digit or mnemonic.
inline constexpr Qt::Key ToucheStatistiques = Qt::Key_F3;
// The key that opens "Analyse de la partie", during a game or once it is over.
inline constexpr Qt::Key ToucheAnalyse = Qt::Key_F4;
// The key of the hint: the codes left, then the solver's row.
inline constexpr Qt::Key ToucheIndice = Qt::Key_F5;
// The key that opens "L'ordinateur cherche".
inline constexpr Qt::Key ToucheOrdinateur = Qt::Key_F6;

ToucheJeu toucheJeu(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte);

// Whether a key press places a colour by its initial (so a button's mnemonic may claim it).
inline bool parInitiale(int touche) {
    return touche >= Qt::Key_A && touche <= Qt::Key_Z;
}

} // namespace tavrel
