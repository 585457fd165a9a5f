#include "ClavierTavrel.h"

#include "CommandesTavrel.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace tavrel {

int trouVideSuivant(const Plateau& p, int ligne, int colonne) {
    const int n = p.trousEnJeu(ligne);
    for (int pas = 1; pas < n; ++pas) {
        const int c = (colonne - 1 + pas) % n + 1;
        if (p.trou(ligne, c).couleur == clSilver)
            return c;
    }
    return colonne;
}

int premierTrouVide(const Plateau& p, int ligne) {
    const int n = p.trousEnJeu(ligne);
    for (int c = 1; c <= n; ++c)
        if (p.trou(ligne, c).couleur == clSilver)
            return c;
    return 1;
}

ClavierTavrel::ClavierTavrel(QWidget& fenetre, const std::vector<QWidget*>& controles, Jeu& jeu,
                             ActionsClavier& actions)
    : fenetre_(fenetre), jeu_(jeu), actions_(actions) {
    // Keys reach the focused control first: watch each one, and the window for when none has
    // the focus.
    fenetre_.installEventFilter(this);
    for (QWidget* w : controles)
        w->installEventFilter(this);
}

Curseur ClavierTavrel::curseur() const {
    const Plateau& p = jeu_.plateau();
    const int ligne = p.ligneOuverte();
    if (ligne == 0)
        return {};
    // Hidden, it stands where a key cannot cover a peg the player sees.
    const auto anneau = jeu_.anneau();
    return {{ligne, anneau ? std::min(*anneau, p.trousEnJeu(ligne)) : premierTrouVide(p, ligne)},
            anneau.has_value()};
}

void ClavierTavrel::nouvellePartie(std::string_view, int) {
    emit curseurChange();
}

void ClavierTavrel::ligneOuverte(int) {
    emit curseurChange();
}

void ClavierTavrel::partieReprise(std::string_view, int, int) {
    emit curseurChange();
}

void ClavierTavrel::coupAnnule(int, int, int) {
    emit curseurChange();
}

void ClavierTavrel::coupRetabli(int, int, int) {
    emit curseurChange();
}

bool ClavierTavrel::eventFilter(QObject* cible, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !cible->isWidgetType())
        return false;
    const auto* touche = static_cast<QKeyEvent*>(e);
    // Return is the focused button's, unless a full row waits for it.
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if (entree &&
        !(touche->modifiers() &
          (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) &&
        jeu_.rangeeEnAttente()) {
        if (!touche->isAutoRepeat())
            actions_.valideAuClavier();
        return true;
    }
    // A command's key, held with Shift or not; held down, it runs once.
    if (!(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        if (const Commande* c =
                commandeDeTouche(QKeyCombination(Qt::Key(touche->key())), EcouteTouche::Clavier)) {
            if (!touche->isAutoRepeat())
                actions_.lanceAuClavier(*c);
            return true;
        }
    const ToucheJeu t =
        toucheJeu(touche->key(), touche->modifiers(), touche->text(), jeu_.forme().couleurs);
    if (t.genre == GenreTouche::Aucune)
        return false;
    if (t.genre == GenreTouche::Pose && parInitiale(touche->key()) &&
        mnemoniqueDUnBouton(touche->key()))
        return false;
    return joue(t, touche->isAutoRepeat());
}

bool ClavierTavrel::joue(const ToucheJeu& t, bool repetee) {
    const PositionTrou trou = curseur().trou;
    if (trou.ligne == 0)
        return false; // no open row: the keys are the buttons' again
    const Plateau& p = jeu_.plateau();
    const int n = p.trousEnJeu(trou.ligne);
    // The first key of keyboard play shows the ring where the cursor stood.
    jeu_.montreAnneau(trou.colonne);
    switch (t.genre) {
    case GenreTouche::Pose:
        // A held key fills one hole, not the whole row.
        if (repetee)
            break;
        actions_.deposeAuClavier(trou, t.couleur);
        // Scoring the row may have opened the next one (the cursor is then on its first hole)
        // or ended the game.
        if (p.ligneOuverte() == trou.ligne)
            jeu_.montreAnneau(trouVideSuivant(p, trou.ligne, trou.colonne));
        break;
    case GenreTouche::Vide:
        if (!repetee)
            actions_.videAuClavier(trou);
        break;
    case GenreTouche::Gauche:
        jeu_.montreAnneau(std::max(trou.colonne - 1, 1));
        break;
    case GenreTouche::Droite:
        jeu_.montreAnneau(std::min(trou.colonne + 1, n));
        break;
    case GenreTouche::Debut:
        jeu_.montreAnneau(1);
        break;
    case GenreTouche::Fin:
        jeu_.montreAnneau(n);
        break;
    default:
        break;
    }
    emit curseurChange();
    return true;
}

bool ClavierTavrel::mnemoniqueDUnBouton(int touche) const {
    // A caption's "&" letter answers to Alt; a plain letter is a mnemonic only for controls
    // that say so in their text. Any control of the window may, the ones added later too.
    const QKeySequence mnemonique(QKeyCombination(Qt::AltModifier, Qt::Key(touche)));
    for (const QWidget* w : fenetre_.findChildren<QWidget*>()) {
        if (w->isHidden() || !w->isEnabled())
            continue;
        for (const char* propriete : {"text", "caption"}) {
            const QVariant texte = w->property(propriete);
            if (texte.typeId() == QMetaType::QString &&
                QKeySequence::mnemonic(texte.toString()) == mnemonique)
                return true;
        }
    }
    return false;
}

} // namespace tavrel
