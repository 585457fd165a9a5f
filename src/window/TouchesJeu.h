#pragma once
// The keys of keyboard play, read from a key press: a palette colour by its number (1 to the
// form's colours, 6 at the three levels, up to 8; the keypad's too, or the digit keys of a French
// keyboard without Shift) or by its initial, a colour beyond the form's being no key; the
// moves of the cursor along the open row and emptying a hole. The keys of the window's commands
// (the letters on the pegs, the statistics...) are the command table's (CommandesTavrel.h).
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
};

struct ToucheJeu {
    GenreTouche genre = GenreTouche::Aucune;
    int couleur = -1; // palette index 0..7, below the form's colours, for Pose

    friend bool operator==(const ToucheJeu&, const ToucheJeu&) = default;
};

// The key `touche` in a game whose form draws from `couleurs` colours (2..8).
ToucheJeu toucheJeu(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte,
                    int couleurs);

// Whether a key press places a colour by its initial (so a button's mnemonic may claim it).
inline bool parInitiale(int touche) {
    return touche >= Qt::Key_A && touche <= Qt::Key_Z;
}

} // namespace tavrel
