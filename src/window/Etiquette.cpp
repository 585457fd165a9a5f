#include "Etiquette.h"

#include <QFontMetrics>

namespace tavrel {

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

} // namespace tavrel
