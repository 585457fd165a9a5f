#pragma once
// Keyboard play in the main window, whatever command button has the focus: the colour keys fill
// the hole under the cursor of the open row as a drop there would, the arrows move the cursor,
// Backspace and Delete empty its hole as a press would, and the keys the command table gives to
// keyboard play (CommandesTavrel.h: F2 to F6) run their commands, once per press. Space, Return,
// Tab and F1 keep their meaning, but for one case: with
// "Valider chaque rangée", Return (or the keypad's Enter) scores a full row that waits, whatever
// has the focus. A letter that is a button's mnemonic stays the button's.
//
// The cursor is the hole of the open row that the next colour key fills. Until the player uses a
// key of keyboard play in the current game it is hidden, on the row's first empty hole, so that
// a key after pegs dropped with the mouse fills a hole they left; from that key on its ring is
// drawn and it walks the holes in play of that row. A placed peg is only ever replaced under the
// ring. The game keeps the cursor (Jeu::anneau), so a game set aside or kept in the records file
// comes back with its own. A move taken back or done again ("Annuler", "Rétablir") brings the
// ring, when shown, to the hole that changed; hidden, it stays hidden.

#include "EvenementsPartie.h"
#include "Jeu.h"
#include "Plateau.h"
#include "TouchesJeu.h"
#include "VuePlateau.h"

#include <QObject>

#include <vector>

namespace tavrel {

struct Commande;

// The first empty hole of the open row after column `colonne`, going round to the row's start;
// `colonne` itself when no other hole of the row is empty.
int trouVideSuivant(const Plateau& p, int ligne, int colonne);
// The first empty hole of row `ligne`; its first hole when none is empty.
int premierTrouVide(const Plateau& p, int ligne);

// Where the keyboard cursor stands and whether its ring is drawn, in one value. The game keeps it
// (Jeu::anneau); this is what the window reads of it.
struct Curseur {
    PositionTrou trou{0, 0}; // row 0 when no row is open: then there is no cursor, nothing shown
    bool visible = false;    // its ring drawn: from the first key of keyboard play in a game on
    friend bool operator==(const Curseur&, const Curseur&) = default;
};

// What the keys do in the window.
class ActionsClavier {
public:
    virtual void deposeAuClavier(PositionTrou trou, int couleur) = 0; // as a drop there
    virtual void videAuClavier(PositionTrou trou) = 0;                // as a press there
    virtual void lanceAuClavier(const Commande& commande) = 0;        // as its menu entry
    virtual void valideAuClavier() = 0; // the full row that waits, scored

protected:
    ~ActionsClavier() = default;
};

class ClavierTavrel : public QObject, public EvenementsPartie {
    Q_OBJECT
public:
    // Watches the keys that reach `fenetre` and its `controles` (those that take the focus).
    ClavierTavrel(QWidget& fenetre, const std::vector<QWidget*>& controles, Jeu& jeu,
                  ActionsClavier& actions);

    // The cursor now.
    Curseur curseur() const;

    // The game moved or hid the cursor: a new game, a row that opens, a game taken back.
    void nouvellePartie(std::string_view niveau, int longueurCode) override;
    void ligneOuverte(int ligne) override;
    void partieReprise(std::string_view niveau, int longueurCode, int ligne) override;
    void coupAnnule(int ligne, int colonne, int couleur) override;
    void coupRetabli(int ligne, int colonne, int couleur) override;

signals:
    void curseurChange(); // moved, shown or hidden

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;

private:
    bool joue(const ToucheJeu& t, bool repetee);
    bool mnemoniqueDUnBouton(int touche) const;

    QWidget& fenetre_;
    Jeu& jeu_;
    ActionsClavier& actions_;
};

} // namespace tavrel
