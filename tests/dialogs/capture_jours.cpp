// Writes the picture of "Parties des jours passés" at level NORMAL, a few days of a month won
// and lost, one of them chosen, as the README and the help show it: capture_jours <file.png>. Run
// it on the offscreen platform.

#include "CalendrierJours.h"
#include "CarnetJours.h"
#include "DialogueJours.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tavrel;
    using namespace std::chrono;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: capture_jours <file.png>\n", stderr);
        return 2;
    }
    CarnetJours carnet;
    const std::pair<unsigned, int> janvier[] = {{2, 5},          {3, 4},  {4, JourPerdu}, {6, 7},
                                                {7, 3},          {8, 6},  {9, 4},         {10, 9},
                                                {12, JourPerdu}, {13, 5}, {14, 4},        {15, 6}};
    for (const auto& [jour, ligne] : janvier)
        carnet.ajoute("NORMAL", year{2027} / January / day{jour}, ligne);
    carnet.ajoute("NORMAL", year{2026} / December / day{31}, 8);

    DialogueJours boite(carnet, "NORMAL", QDateTime(QDate(2027, 1, 16), QTime(20, 48)));
    boite.calendrier()->setSelectedDate(QDate(2027, 1, 14)); // a day won, beside today
    boite.show();
    QApplication::processEvents();
    return boite.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
