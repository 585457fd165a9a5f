#include "PixelsAppareil.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavrel {

double densite(const QPainter& p) {
    // Read from the painter's way to the device, not from the widget: a widget drawn into an
    // image of another density (QWidget::render) still reports its screen's.
    const QTransform t = p.deviceTransform();
    return std::hypot(t.m11(), t.m12());
}

PixelsAppareil::PixelsAppareil(QPainter& p) : p_(p), densite_(densite(p)) {
    const QTransform versAppareil = p.deviceTransform();
    const QPointF origine = versAppareil.map(QPointF(0, 0));
    ox_ = origine.x();
    oy_ = origine.y();
    trait_ = std::max(1, int(std::lround(densite_)));
    p.save();
    // The world transform that undoes the way to the device: one unit is one device pixel.
    p.setWorldTransform(versAppareil.inverted(), true);
}

PixelsAppareil::~PixelsAppareil() {
    p_.restore();
}

QRect PixelsAppareil::rect(const QRect& points) const {
    const auto bord = [this](double origine, int v) {
        return int(std::lround(origine + v * densite_));
    };
    const int gauche = bord(ox_, points.left());
    const int haut = bord(oy_, points.top());
    const int droite = bord(ox_, points.left() + points.width());
    const int bas = bord(oy_, points.top() + points.height());
    return {gauche, haut, droite - gauche, bas - haut};
}

} // namespace tavrel
