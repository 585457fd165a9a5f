// The reference for the game's start-up: an empty Qt Widgets window of the game's client size.
#include "PremiereImage.h"

#include <QApplication>
#include <QWidget>

namespace {

class FenetreMinimale : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { temoin_.signale(); }

private:
    tavrel::bench::TemoinImage temoin_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FenetreMinimale fenetre;
    fenetre.setFixedSize(634, 459);
    fenetre.show();
    return app.exec();
}
