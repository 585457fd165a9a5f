#pragma once
// A group box of the window: the window's colour, an etched frame and a coloured caption.

#include <QWidget>

namespace tavrel {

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

} // namespace tavrel
