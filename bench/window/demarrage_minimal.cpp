// The reference for the game's start-up: an empty Qt Widgets window of the game's client size.
// With --texte it also paints one caption in the default font, which shows what the text stack
// (font configuration, font database, first glyphs) costs any window that shows words.
#include "PremiereImage.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class FenetreMinimale : public QWidget {
public:
    explicit FenetreMinimale(bool texte) : texte_(texte) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (texte_) {
            QPainter p(this);
            p.drawText(20, 20, QStringLiteral("Nouvelle partie"));
        }
        temoin_.signale();
    }

private:
    bool texte_;
    tavrel::bench::TemoinImage temoin_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FenetreMinimale fenetre(QCoreApplication::arguments().contains(QStringLiteral("--texte")));
    fenetre.setFixedSize(634, 459);
    fenetre.show();
    return app.exec();
}
