#include "Forme.h"

#include <QPainter>

namespace tavrel {

Forme::Forme(GenreForme genre, const QColor& couleur, QWidget* parent)
    : QWidget(parent), genre_(genre), couleur_(couleur) {
    // Only the drawn shape is opaque: the window shows through the corners.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Forme::setCouleur(const QColor& c) {
    if (c == couleur_)
        return;
    couleur_ = c;
    update();
}

void Forme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dessineForme(p, genre_, width(), height(), couleur_);
}

} // namespace tavrel
