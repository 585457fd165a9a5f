#pragma once
// The board's simple controls: shapes (holes, code pegs, backgrounds), the palette pegs that
// start a drag, labels, group boxes and the title picture, with the reader of the program's
// own pictures.

#include "DessinFormes.h"

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace tavrel {

// Reading one of the program's own pictures, whose format is known.
// The picture at `chemin`, read with the decoder of `format` alone ("BMP", "PNG"); a null
// pixmap if it cannot be read. Qt otherwise asks every image plugin on the system whether it
// reads the file, and loading them all costs the start-up time and memory.
QPixmap lisPixmap(const QString& chemin, const char* format);

// A shape control of the board: a hole, a code peg, a palette peg or a background.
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

// A palette peg: the only drag source of the window. A left press starts a drag at once; the
// peg keeps the pointer (the pressed widget's implicit grab) until the left button is released.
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

// A label of the board: transparent, one font and colour; placed by its owner, then sized to
// each new caption.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(const QString& caption, const QFont& police, const QColor& couleur, QWidget* parent);

    void setCaption(const QString& caption); // resizes the label to the new caption
    QColor couleur() const { return couleur_; }
    void setCouleur(const QColor& c);

    // The size a caption takes in this label's font.
    QSize tailleCaption(const QString& caption) const;

private:
    QColor couleur_;
};

// A group box of the window: the window's colour, an etched frame and a coloured caption.
class BoiteGroupe : public QWidget {
    Q_OBJECT
public:
    BoiteGroupe(const QString& legende, const QFont& police, const QColor& couleurTexte,
                const QColor& fond, QWidget* parent);

    QString legende() const { return legende_; }
    QColor couleurTexte() const { return couleurTexte_; }
    QColor fond() const { return fond_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString legende_;
    QColor couleurTexte_;
    QColor fond_;
};

// The title picture "Image1": the 140 x 185 bitmap as it is on a screen of normal density, and
// the same picture drawn at twice the size where the screen has more pixels per point, so that
// it is never a blurred enlargement.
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
