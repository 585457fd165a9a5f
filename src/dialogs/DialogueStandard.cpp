#include "DialogueStandard.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QWidget>

namespace tavrel {

namespace {

// The mark as a polygon in glyph coordinates: a short stroke down to the right, a long one up
// to the right, three pixels thick.
const QPolygon& contourCoche() {
    static const QPolygon contour{QList<QPoint>{{1, 8}, {3, 6}, {6, 9}, {12, 3}, {14, 5}, {6, 13}}};
    return contour;
}

} // namespace

void dessineCoche(QPainter& p, QPoint origine) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(origine);
    // Dark green edge around a bright green body, as the platform's OK glyph has.
    p.setPen(QColor(0, 96, 0));
    p.setBrush(QColor(0, 192, 0));
    p.drawPolygon(contourCoche());
    p.restore();
}

QIcon iconeCoche() {
    QImage image(TailleCoche, TailleCoche, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        dessineCoche(p, QPoint(0, 0));
    }
    return QIcon(QPixmap::fromImage(image));
}

QPushButton* creeBoutonOK(QWidget* dialogue, QPoint pos) {
    auto* bouton = new QPushButton(QStringLiteral("OK"), dialogue);
    bouton->setObjectName(QStringLiteral("BtOK"));
    bouton->setGeometry(pos.x(), pos.y(), 75, 25);
    bouton->setIcon(iconeCoche());
    bouton->setIconSize(QSize(TailleCoche, TailleCoche));
    bouton->setDefault(true);
    if (auto* d = qobject_cast<QDialog*>(dialogue))
        QObject::connect(bouton, &QPushButton::clicked, d, &QDialog::accept);
    return bouton;
}

} // namespace tavrel
