#include "PionPalette.h"

#include "Couleurs.h"
#include "SystemColors.h"

#include <QMouseEvent>

namespace tavrel {

PionPalette::PionPalette(int index, QWidget* parent)
    : Forme(GenreForme::Cercle, fromBgr(Palette.at(std::size_t(index))), parent), index_(index) {}

void PionPalette::mousePressEvent(QMouseEvent* e) {
    // Only the left button drags; a double-click arrives here as a press too.
    if (e->button() != Qt::LeftButton || glisse_) {
        e->ignore();
        return;
    }
    glisse_ = true;
    e->accept();
    emit glisseCommence(index_);
}

void PionPalette::mouseMoveEvent(QMouseEvent* e) {
    if (glisse_)
        emit glisseDeplace(e->globalPosition());
}

void PionPalette::mouseReleaseEvent(QMouseEvent* e) {
    // The drag lasts until the left button comes up, wherever that happens.
    if (!glisse_ || e->button() != Qt::LeftButton)
        return;
    glisse_ = false;
    emit glisseTermine(e->globalPosition());
}

} // namespace tavrel
