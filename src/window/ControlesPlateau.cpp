#include "ControlesPlateau.h"

#include "Couleurs.h"
#include "DessinGroupe.h"
#include "PixelsAppareil.h"
#include "SystemColors.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace tavrel {

QPixmap lisPixmap(const QString& chemin, const char* format) {
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    // The image read is taken over by the pixmap, not copied, where its format suits the screen.
    return QPixmap::fromImage(lecteur.read());
}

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

PionPalette::PionPalette(int index, QWidget* parent)
    : Forme(GenreForme::Cercle, fromBgr(Palette.at(std::size_t(index))), parent), index_(index) {}

void PionPalette::mousePressEvent(QMouseEvent* e) {
    // Only the left button drags; a double-click arrives here as a press too.
    if (e->button() != Qt::LeftButton || glisse_) {
        e->ignore();
        return;
    }
    glisse_ = true;
    e->accept();
    emit glisseCommence(index_);
}

void PionPalette::mouseMoveEvent(QMouseEvent* e) {
    if (glisse_)
        emit glisseDeplace(e->globalPosition());
}

void PionPalette::mouseReleaseEvent(QMouseEvent* e) {
    // The drag lasts until the left button comes up, wherever that happens.
    if (!glisse_ || e->button() != Qt::LeftButton)
        return;
    glisse_ = false;
    emit glisseTermine(e->globalPosition());
}

Etiquette::Etiquette(const QString& caption, const QFont& police, const QColor& couleur,
                     QWidget* parent)
    : QLabel(caption, parent) {
    setFont(police);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setCouleur(couleur);
    // Not measured here: the window places every label itself, and measuring would match the
    // font of the hidden counts before the first frame for nothing.
}

QSize Etiquette::tailleCaption(const QString& caption) const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(caption), fm.height()};
}

void Etiquette::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    resize(tailleCaption(caption));
}

void Etiquette::setCouleur(const QColor& c) {
    couleur_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

BoiteGroupe::BoiteGroupe(const QString& legende, const QFont& police, const QColor& couleurTexte,
                         const QColor& fond, QWidget* parent)
    : QWidget(parent), legende_(legende), couleurTexte_(couleurTexte), fond_(fond) {
    setFont(police);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A screen reader names the group by its caption, without the blanks that pad it.
    setAccessibleName(legende.trimmed());
}

void BoiteGroupe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fond_);
    dessineCadreGroupe(p, width(), height(), fontMetrics().height(), resolveColor(clBtnHighlight),
                       resolveColor(clBtnShadow));
    dessineLegende(p, legende_, font(), couleurTexte_, fond_);
}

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
