#include "ImageTitre.h"

#include "LectureImage.h"
#include "PixelsAppareil.h"

#include <QPainter>

namespace tavrel {

ImageTitre::ImageTitre(QWidget* parent) : QLabel(parent) {
    setPixmap(lisPixmap(QStringLiteral(":/images/titre.bmp"), "BMP"));
}

void ImageTitre::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const double echelle = densite(p);
    if (echelle <= 1.0) {
        p.end();
        QLabel::paintEvent(e); // the bitmap, pixel for pixel
        return;
    }
    if (double_.isNull()) {
        double_ = lisPixmap(QStringLiteral(":/images/titre@2x.png"), "PNG");
        double_.setDevicePixelRatio(2.0);
    }
    if (double_.isNull()) {
        p.end();
        QLabel::paintEvent(e);
        return;
    }
    // At 2x its pixels land one for one; at other densities the larger picture is scaled
    // smoothly, down rather than up where it can be.
    p.setRenderHint(QPainter::SmoothPixmapTransform, echelle != 2.0);
    p.drawPixmap(rect(), double_);
}

} // namespace tavrel
