#pragma once
// A label of the board: transparent, one font and colour; placed by its owner, then sized to
// each new caption.

#include <QLabel>

namespace tavrel {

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

} // namespace tavrel
