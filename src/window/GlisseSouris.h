#pragma once
// The mouse on the board: a drag from a palette peg onto a hole of the open row, and the presses
// that empty a hole. The hole under the pointer is the one Qt finds there (the topmost control
// shown), taken only while it is open (shown and enabled): frozen and hidden holes are never
// found. While a drag lasts, no key reaches any control of the program and the pointer says
// whether a drop would land.

#include "VuePlateau.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>

namespace tavrel {

class GlisseSouris : public QObject {
    Q_OBJECT
public:
    // `depose` plays a drop of palette colour `couleur` on a hole, once the drag is over.
    using Depose = std::function<void(PositionTrou trou, int couleur)>;
    GlisseSouris(QWidget& fenetre, const VuePlateau& vue, Depose depose);
    ~GlisseSouris() override;

    // The open hole under a point of the screen.
    std::optional<PositionTrou> trouOuvertSous(QPointF global) const;
    bool enCours() const { return glisse_.has_value(); }

private:
    class ClavierBloque;

    void commence(int couleur);
    void deplace(QPointF global);
    void termine(QPointF global);
    std::optional<PositionTrou> trouAccepteSous(QPointF global) const; // where a drop would land

    QWidget& fenetre_;
    const VuePlateau& vue_;
    Depose depose_;
    std::optional<int> glisse_; // palette index of the peg being dragged
    std::unique_ptr<ClavierBloque> clavierBloque_;
};

} // namespace tavrel
