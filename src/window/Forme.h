#pragma once
// A shape control of the board: a hole, a code peg, a palette peg or a background.

#include "DessinFormes.h"

#include <QWidget>

namespace tavrel {

class Forme : public QWidget {
    Q_OBJECT
public:
    Forme(GenreForme genre, const QColor& couleur, QWidget* parent);

    GenreForme genre() const { return genre_; }
    QColor couleur() const { return couleur_; }
    void setCouleur(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    GenreForme genre_;
    QColor couleur_;
};

} // namespace tavrel
