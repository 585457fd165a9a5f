#pragma once
// The About box's panel: a lowered outer and a raised inner one-pixel bevel around a plain face.

#include <QColor>
#include <QSize>
#include <QWidget>

class QPainter;

namespace tavrel {

// Draws the panel over the whole of `taille`: outer ring shadow at top-left and highlight at
// bottom-right, inner ring the other way round, the rest filled with `face`.
void dessinePanneau(QPainter& p, QSize taille, const QColor& face, const QColor& ombre,
                    const QColor& lumiere);

class PanneauAPropos : public QWidget {
    Q_OBJECT
public:
    explicit PanneauAPropos(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tavrel
