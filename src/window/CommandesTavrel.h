#pragma once
// Every command of the main window, each declared once: its French text, its keys and how they
// are heard, its button, its place in the menu, when it is greyed or checked, and what it runs.
// The buttons, the keys of keyboard play, the window's shortcuts, the help's key and the menu are
// all made from this table: a new command is one more row.

#include "MenuTavrel.h"

#include <QKeyCombination>
#include <QString>

#include <vector>

namespace tavrel {

class TTavrel;

// How a command shows in the menu.
enum class GenreCommande {
    Entree,  // an entry that runs it
    Niveau,  // an entry of the levels, the one played checked
    Option,  // an entry checked while the option is on
    Tailles, // the submenu of the window's sizes
    HorsMenu // no entry: its keys only
};

// Who hears a command's keys.
enum class EcouteTouche {
    Aucune,
    Clavier,   // keyboard play, before the focused control; Shift is no matter, a held key once
    Raccourci, // a shortcut of the window, whatever control has the focus, never during a drag
    Aide,      // the help's own key, in every window of the program
};

struct Commande {
    const char* nom;   // the menu entry's objectName
    const char* texte; // UTF-8: the menu entry's text and its button's caption
    GenreCommande genre = GenreCommande::Entree;
    std::vector<QKeyCombination> touches = {}; // the first is the one the menu shows
    EcouteTouche ecoute = EcouteTouche::Aucune;
    const char* bouton = nullptr;             // the objectName of the button that runs it, if any
    bool separeAvant = false;                 // a separator before its entry
    void (TTavrel::*lance)() = nullptr;       // Entree, Niveau, HorsMenu
    void (TTavrel::*regle)(bool) = nullptr;   // Option
    void (TTavrel::*choisit)(int) = nullptr;  // Tailles
    bool (*actif)(const EtatMenu&) = nullptr; // none: never greyed
    bool (*coche)(const EtatMenu&) = nullptr; // Niveau and Option
    QString (*texteSelon)(const EtatMenu&) = nullptr; // none: `texte`
};

// The table, in the menu's order.
const std::vector<Commande>& commandesTavrel();
// The command named `nom`; nullptr for none.
const Commande* commande(const char* nom);
// The command whose key `touche` (a Qt::Key, with no modifier but those it is declared with)
// is heard by `ecoute`; nullptr for none.
const Commande* commandeDeTouche(QKeyCombination touche, EcouteTouche ecoute);

// The first key of the command named `nom` (one of the table's).
QKeyCombination toucheDe(const char* nom);

// Runs `c` on `fenetre` as its entry or key would; an option is turned over.
void lanceCommande(const Commande& c, TTavrel& fenetre);

} // namespace tavrel
