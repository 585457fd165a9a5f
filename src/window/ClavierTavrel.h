#pragma once
// Keyboard play in the main window, whatever command button has the focus: the colour keys fill
// the hole under the cursor of the open row as a drop there would, the arrows move the cursor,
// Backspace and Delete empty its hole as a press would, and F2 shows or hides the initials on the
// pegs (an option kept in TAVREL.INI); F3 opens "Statistiques". Space, Return, Tab and F1 keep
// their meaning; a letter that is a button's mnemonic stays the button's. It also keeps the board's
// accessible names in step.
// F4 opens "Analyse de la partie".
// F5 asks for a hint (Souffleur).

#include "Annonces.h"
#include "CurseurClavier.h"
#include "OptionsJeu.h"
#include "Tavrel.h"
#include "TouchesJeu.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace tavrel {

class Surcouche;

class ClavierTavrel : public QObject {
    Q_OBJECT
public:
    // `cheminOptions`: the records file, which holds the options in a section of their own.
    ClavierTavrel(TTavrel& fenetre, const QString& cheminOptions);
    ~ClavierTavrel() override;

    // Told of every change of the board state, after the window has shown it.
    void montre(const Element& e);
    // After a new game or a level command: the cursor on the first hole, hidden until a key.
    void nouvellePartie();

    // The hole under the cursor, when a row is open.
    std::optional<TTavrel::Position> curseur() const;
    // Whether its ring is drawn: from the first key of keyboard play in a game on.
    bool curseurVisible() const;

    // What it last told a screen reader.
    const Annonces& annonces() const { return annonces_; }
    Annonces& annonces() { return annonces_; }

    bool lettres() const { return options_.lettres; }
    void setLettres(bool lettres); // shows or hides them, and keeps the choice for later runs

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;

private:
    bool joue(const ToucheJeu& t, bool repetee);
    bool mnemoniqueDUnBouton(int touche) const;
    void redessine();

    TTavrel& fenetre_;
    FichierOptions fichierOptions_;
    Options options_;
    CurseurClavier curseur_;
    int ligneCurseur_ = 0;          // the open row the cursor was last put in, 0 for none
    QPointer<Surcouche> surcouche_; // made at the first aid drawn, a child of the window
    Annonces annonces_;
};

} // namespace tavrel
