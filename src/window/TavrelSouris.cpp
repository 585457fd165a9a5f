// Peg placement with the mouse: drags from the palette onto the open row, presses that empty
// a hole. The search for the control under the pointer goes through the window's own pile,
// topmost first, passing over hidden and disabled controls, so frozen and hidden holes are
// never found.
#include "ClavierBloque.h"
#include "FenetreSousPointeur.h"
#include "Forme.h"
#include "Tavrel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <cmath>

namespace tavrel {

std::optional<TTavrel::Position> TTavrel::trouOuvertSous(QPointF global) const {
    const QPointF local = mapFromGlobal(global);
    const QPoint pixel(int(std::floor(local.x())), int(std::floor(local.y())));
    const QWidget* w = pile_.trouve(pixel);
    if (!w)
        return std::nullopt;
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            if (trous_[std::size_t(r - 1)][std::size_t(c - 1)] == w)
                return Position{r, c};
    return std::nullopt;
}

void TTavrel::commenceGlisse(int index) {
    if (glisse_)
        return;
    glisse_ = index;
    clavierBloque_ = std::make_unique<ClavierBloque>(); // keys do nothing until the release
    // The pointer starts over the palette, where nothing is accepted.
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

void TTavrel::deplaceGlisse(QPointF global) {
    if (!glisse_)
        return;
    QGuiApplication::changeOverrideCursor(trouAccepteSous(global) ? Qt::DragMoveCursor
                                                                  : Qt::ForbiddenCursor);
}

std::optional<TTavrel::Position> TTavrel::trouAccepteSous(QPointF global) const {
    // Over another program's window the drag finds nothing, even where our board lies beneath.
    const auto trou = trouOuvertSous(global);
    if (trou && !fenetreSousPointeur(*this))
        return std::nullopt;
    return trou;
}

void TTavrel::termineGlisse(QPointF global) {
    if (!glisse_)
        return;
    const int index = *glisse_;
    glisse_.reset();
    clavierBloque_.reset();
    QGuiApplication::restoreOverrideCursor();
    // The drag is over before the drop runs: a message or the champion dialog may follow.
    if (const auto trou = trouAccepteSous(global))
        ShapeDragDrop(trou->ligne, trou->colonne, index);
}

void TTavrel::ShapeDragDrop(int ligne, int colonne, int indexPalette) {
    suivi_.avant();
    protege([&] { jeu_.Depose(ligne, colonne, indexPalette); });
    // Counted now, written with the records: the file is written when the player leaves.
    suivi_.apres();
}

void TTavrel::ShapeMouseDown(int ligne, int colonne) {
    protege([&] { jeu_.Vide(ligne, colonne); });
}

void TTavrel::mousePressEvent(QMouseEvent* e) {
    // Any button empties an open hole; a press anywhere else has no effect. During a drag the
    // other buttons do nothing; the dragged peg passes their presses on to us.
    if (glisse_) {
        e->accept();
        return;
    }
    if (const auto trou = trouOuvertSous(e->globalPosition()))
        ShapeMouseDown(trou->ligne, trou->colonne);
    e->accept();
}

} // namespace tavrel
