// Writes the picture of "Statistiques" at level NORMAL after a season of games, as the README
// and the help show it: capture_statistiques <file.png>. Run it on the offscreen platform.

#include "CarnetStatistiques.h"
#include "DialogueStatistiques.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tavrel;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: capture_statistiques <file.png>\n", stderr);
        return 2;
    }
    Statistiques figures{};
    StatsNiveau& normal = figures[IndexNiveau("NORMAL")];
    normal.victoires = {0, 0, 1, 4, 9, 7, 4, 2, 1, 0, 0, 1};
    normal.perdues = 2;
    normal.abandonnees = 3;
    normal.commencees = Gagnees(normal) + normal.perdues + normal.abandonnees;
    normal.serieCourante = 4;
    normal.meilleureSerie = 11;
    CarnetStatistiques carnet;
    carnet.charge(figures);

    DialogueStatistiques boite(carnet);
    boite.montreNiveau(IndexNiveau("NORMAL"));
    boite.show();
    QApplication::processEvents();
    return boite.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
