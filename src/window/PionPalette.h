#pragma once
// A palette peg: the only drag source of the window. A left press starts a drag at once; the
// peg keeps the pointer (the pressed widget's implicit grab) until the left button is released.

#include "Forme.h"

#include <QPointF>

namespace tavrel {

class PionPalette : public Forme {
    Q_OBJECT
public:
    // index: 0 .. 5, the palette colour the peg gives (Coul1 .. Coul6).
    PionPalette(int index, QWidget* parent);

    int index() const { return index_; }
    bool glisse() const { return glisse_; }

signals:
    void glisseCommence(int index);
    void glisseDeplace(QPointF global);
    void glisseTermine(QPointF global);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int index_;
    bool glisse_ = false;
};

} // namespace tavrel
