#include "ClavierTavrel.h"

#include <utility>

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

ClavierTavrel::ClavierTavrel(QWidget& fenetre, const std::vector<QWidget*>& controles,
                             const Plateau& plateau, ActionsClavier& actions)
    : fenetre_(fenetre), plateau_(plateau), actions_(actions) {
    // Keys reach the focused control first: watch each one, and the window for when none has
    // the focus.
    fenetre_.installEventFilter(this);
    for (QWidget* w : controles)
        w->installEventFilter(this);
}

std::optional<PositionTrou> ClavierTavrel::curseur() const {
    const int ligne = plateau_.ligneOuverte();
    if (ligne == 0)
        return std::nullopt;
    return PositionTrou{ligne, std::min(colonne_, plateau_.trousEnJeu(ligne))};
}

bool ClavierTavrel::curseurVisible() const {
    return visible_ && curseur().has_value();
}

void ClavierTavrel::nouvellePartie(std::string_view, int) {
    if (curseurPartant_)
        curseurGarde_ = std::exchange(curseurPartant_, std::nullopt);
    colonne_ = 1;
    visible_ = false;
    emit curseurChange();
}

void ClavierTavrel::ligneOuverte(int) {
    colonne_ = 1;
    emit curseurChange();
}

void ClavierTavrel::partieMiseDeCote(std::string_view, int) {
    // It replaces the kept one once the game that takes the board is set up.
    curseurPartant_ = Curseur{colonne_, visible_};
}

void ClavierTavrel::partieReprise(std::string_view, int, int) {
    const Curseur repris = curseurGarde_.value_or(Curseur{});
    colonne_ = repris.colonne;
    visible_ = repris.visible;
    curseurGarde_ = std::exchange(curseurPartant_, std::nullopt);
    emit curseurChange();
}

bool ClavierTavrel::eventFilter(QObject* cible, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !cible->isWidgetType())
        return false;
    const auto* touche = static_cast<QKeyEvent*>(e);
    const ToucheJeu t = toucheJeu(touche->key(), touche->modifiers(), touche->text());
    if (t.genre == GenreTouche::Aucune)
        return false;
    if (t.genre == GenreTouche::Pose && parInitiale(touche->key()) &&
        mnemoniqueDUnBouton(touche->key()))
        return false;
    return joue(t, touche->isAutoRepeat());
}

bool ClavierTavrel::joue(const ToucheJeu& t, bool repetee) {
    switch (t.genre) {
    case GenreTouche::Lettres:
        if (!repetee)
            actions_.basculeLettres();
        return true;
    case GenreTouche::Statistiques:
        if (!repetee)
            actions_.montreStatistiques();
        return true;
    case GenreTouche::Analyse:
        if (!repetee)
            actions_.montreAnalyse();
        return true;
    case GenreTouche::Indice:
        if (!repetee)
            actions_.demandeIndice();
        return true;
    case GenreTouche::Ordinateur:
        if (!repetee)
            actions_.montreOrdinateur();
        return true;
    default:
        break;
    }
    const auto trou = curseur();
    if (!trou)
        return false; // no open row: the keys are the buttons' again
    const int n = plateau_.trousEnJeu(trou->ligne);
    colonne_ = trou->colonne;
    visible_ = true;
    switch (t.genre) {
    case GenreTouche::Pose:
        // A held key fills one hole, not the whole row.
        if (repetee)
            break;
        actions_.deposeAuClavier(*trou, t.couleur);
        // Scoring the row may have opened the next one (the cursor is then on its first hole)
        // or ended the game.
        if (plateau_.ligneOuverte() == trou->ligne)
            colonne_ = trouVideSuivant(plateau_, trou->ligne, trou->colonne);
        break;
    case GenreTouche::Vide:
        if (!repetee)
            actions_.videAuClavier(*trou);
        break;
    case GenreTouche::Gauche:
        colonne_ = std::max(colonne_ - 1, 1);
        break;
    case GenreTouche::Droite:
        colonne_ = std::min(colonne_ + 1, n);
        break;
    case GenreTouche::Debut:
        colonne_ = 1;
        break;
    case GenreTouche::Fin:
        colonne_ = n;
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
