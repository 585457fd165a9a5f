#pragma once
// The title picture "Image1": the 140 x 185 bitmap as it is on a screen of normal density, and
// the same picture drawn at twice the size where the screen has more pixels per point, so that
// it is never a blurred enlargement.

#include <QLabel>
#include <QPixmap>

namespace tavrel {

class ImageTitre : public QLabel {
    Q_OBJECT
public:
    explicit ImageTitre(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap double_; // loaded at the first paint on a dense screen
};

} // namespace tavrel
