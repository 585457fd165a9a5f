/*
 * Paints two nested bevels and a face, working inwards on one rectangle.
 */
#include "PanneauAPropos.h"

#include "Bevel.h"
#include "SystemColors.h"

#include <QPainter>

namespace tavrel {

void dessinePanneau(QPainter& p, QSize taille, const QColor& face, const QColor& ombre,
                    const QColor& lumiere) {
    TRect r{0, 0, taille.width(), taille.height()};
    const TColor o = toBgr(ombre);
    const TColor l = toBgr(lumiere);
    // Both bevels and the fill share r and rely on DrawBevel() shrinking it by the ring's width: a
    // 200 x 100 panel leaves 196 x 96 for the face.
    DrawBevel(p, r, o, l, 1); // lowered outside
    DrawBevel(p, r, l, o, 1); // raised inside
    // A side of 4 pixels or less leaves no face to fill.
    if (r.Right > r.Left && r.Bottom > r.Top)
        p.fillRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, face);
}

PanneauAPropos::PanneauAPropos(QWidget* parent) : QWidget(parent) {}

void PanneauAPropos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dessinePanneau(p, size(), palette().color(QPalette::Window), resolveColor(clBtnShadow),
                   resolveColor(clBtnHighlight));
}

} // namespace tavrel
