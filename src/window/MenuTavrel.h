#pragma once
// The window's menu: every command of the game with its key, opened by a right click on the
// window's background, the Menu key or Shift+F10. It is built afresh each time it opens, from
// the game's state at that moment.

#include <QString>

#include <map>
#include <optional>
#include <string_view>

class QMenu;

namespace tavrel {

class TTavrel;

// What the menu shows of the game.
struct EtatMenu {
    QString niveau;                      // "FACILE", "NORMAL", "DIFFICILE"; empty before a game
    std::optional<QString> partieGardee; // "niveau normal, rangée 3": the game set aside
    bool lettres = false;
    bool son = true;
    bool annuler = false, retablir = false, abandonner = false; // whether there is something to do
    bool valider = false;                                       // "Valider chaque rangée"
    bool exigeant = false;                                      // "Mode exigeant"
    std::optional<QString> numero;          // "n° 5 837": the number of the game on the board
    bool rejouer = false;                   // "Rejouer cette partie" may start it again
    bool partager = false;                  // the game on the board is over and has a number
    int taille = 100;                       // the window's size, in per cent
    std::map<int, QString> taillesRefusees; // sizes that do not fit the screen, with why
};

// How the menu names a game set aside: its level and open row.
QString descriptionPartieGardee(std::string_view niveau, int ligne);

// Fills `menu` (empty) with the entries of the window's commands (CommandesTavrel.h), in their
// order, each running its command on `fenetre`. Each entry shows its key; the level played is
// checked, "Reprendre la partie" greyed when no game is set aside, "Annuler", "Rétablir" and
// "Abandonner la partie" when they have nothing to do, "Taille de la fenêtre" a submenu of the
// sizes (the one shown checked, one that does not fit the screen greyed, with why in its text).
void remplitMenu(QMenu& menu, const EtatMenu& etat, TTavrel& fenetre);

} // namespace tavrel
