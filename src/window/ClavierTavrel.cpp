#include "ClavierTavrel.h"

#include "DessinFormes.h"
#include "NomsAccessibles.h"
#include "Souffleur.h"
#include "Surcouche.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QVariant>

namespace tavrel {

ClavierTavrel::ClavierTavrel(TTavrel& fenetre, const QString& cheminOptions)
    : fenetre_(fenetre), fichierOptions_(cheminOptions), options_(fichierOptions_.charge()),
      annonces_(fenetre, fenetre.jeu()) {
    // Keys reach the focused button first: watch each control that can take the focus, and the
    // window for when none has it.
    fenetre_.installEventFilter(this);
    for (QWidget* w : fenetre_.findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            w->installEventFilter(this);
    nommeTout(fenetre_, fenetre_.jeu().plateau());
    redessine();
}

ClavierTavrel::~ClavierTavrel() {
    delete surcouche_.data();
}

std::optional<TTavrel::Position> ClavierTavrel::curseur() const {
    const Plateau& p = fenetre_.jeu().plateau();
    const int ligne = ligneOuverte(p);
    if (ligne == 0)
        return std::nullopt;
    return TTavrel::Position{ligne, std::min(curseur_.colonne(), trousEnJeu(p, ligne))};
}

bool ClavierTavrel::curseurVisible() const {
    return curseur_.visible() && curseur().has_value();
}

void ClavierTavrel::setLettres(bool lettres) {
    options_.lettres = lettres;
    // A folder that cannot be written keeps the choice for this run only.
    fichierOptions_.sauve(options_);
    redessine();
}

void ClavierTavrel::montre(const Element& e) {
    // What a screen reader says of the element follows it too.
    nommeElement(fenetre_, fenetre_.jeu().plateau(), e);
    annonces_.montre(e);
    // A row that opens puts the cursor on its first hole; a peg dropped into the open row or
    // taken from it leaves the cursor where it is.
    const int ouverte = ligneOuverte(fenetre_.jeu().plateau());
    if (ouverte != ligneCurseur_) {
        ligneCurseur_ = ouverte;
        curseur_.nouvelleLigne();
    }
    if (surcouche_ && (e.genre == Genre::Trou || e.genre == Genre::PionCode)) {
        surcouche_->update();
        redessine();
    }
}

void ClavierTavrel::nouvellePartie() {
    ligneCurseur_ = ligneOuverte(fenetre_.jeu().plateau());
    curseur_.nouvellePartie();
    redessine();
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
    if (t.genre == GenreTouche::Lettres) {
        if (!repetee)
            setLettres(!options_.lettres);
        return true;
    }
    if (t.genre == GenreTouche::Statistiques) {
        if (!repetee)
            fenetre_.montreStatistiques();
        return true;
    }
    if (t.genre == GenreTouche::Analyse) {
        if (!repetee)
            fenetre_.montreAnalyse();
        return true;
    }
    if (t.genre == GenreTouche::Indice) {
        if (!repetee)
            fenetre_.souffleur().demande();
        return true;
    }
    const Plateau& p = fenetre_.jeu().plateau();
    const auto trou = curseur();
    if (!trou)
        return false; // no open row: the keys are the buttons' again
    const int n = trousEnJeu(p, trou->ligne);
    curseur_.place(trou->colonne);
    curseur_.montre();
    switch (t.genre) {
    case GenreTouche::Pose:
        // A held key fills one hole, not the whole row.
        if (repetee)
            break;
        fenetre_.ShapeDragDrop(trou->ligne, trou->colonne, t.couleur);
        // Scoring the row may have opened the next one (the cursor is then on its first hole)
        // or ended the game.
        if (ligneOuverte(p) == trou->ligne)
            curseur_.place(trouVideSuivant(p, trou->ligne, trou->colonne));
        break;
    case GenreTouche::Vide:
        if (!repetee)
            fenetre_.ShapeMouseDown(trou->ligne, trou->colonne);
        break;
    case GenreTouche::Gauche:
        curseur_.gauche();
        break;
    case GenreTouche::Droite:
        curseur_.droite(n);
        break;
    case GenreTouche::Debut:
        curseur_.debut();
        break;
    case GenreTouche::Fin:
        curseur_.fin(n);
        break;
    case GenreTouche::Aucune:
    case GenreTouche::Lettres:
    case GenreTouche::Statistiques:
    case GenreTouche::Analyse:
    case GenreTouche::Indice:
        break;
    }
    redessine();
    return true;
}

bool ClavierTavrel::mnemoniqueDUnBouton(int touche) const {
    // A caption's "&" letter answers to Alt; a plain letter is a mnemonic only for controls
    // that say so in their text.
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

void ClavierTavrel::redessine() {
    std::optional<QRect> anneau;
    if (const auto trou = curseur(); trou && curseur_.visible()) {
        const auto* forme = fenetre_.findChild<QWidget*>(
            QStringLiteral("Shape%1%2").arg(trou->ligne).arg(trou->colonne));
        if (forme)
            anneau = boiteForme(GenreForme::Cercle, forme->width(), forme->height())
                         .translated(forme->pos());
    }
    // Nothing drawn yet and nothing to draw: the window stays as it always was.
    if (!surcouche_ && !anneau && !options_.lettres)
        return;
    if (!surcouche_)
        surcouche_ = new Surcouche(&fenetre_);
    surcouche_->setLettres(options_.lettres);
    surcouche_->setAnneau(anneau);
}

} // namespace tavrel
