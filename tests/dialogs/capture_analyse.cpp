// Writes the picture of "Analyse de la partie" after a finished game at level NORMAL, as the
// README shows it (docs/analyse.png): capture_analyse <file.png> [lettres]. Run it on the
// offscreen platform.

#include "Comptage.h"
#include "DialogueAnalyse.h"
#include "Niveaux.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tavrel;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: capture_analyse <file.png> [lettres]\n", stderr);
        return 2;
    }
    const EspaceCodes& espace = EspaceDuNiveau(Normal);
    const auto combinaison = [](std::array<std::uint8_t, 6> pions) {
        return Combinaison{5, pions};
    };
    const Combinaison code = combinaison({3, 1, 4, 4, 2});
    const std::vector<Combinaison> rangees{
        combinaison({0, 0, 1, 1, 2}), combinaison({3, 3, 0, 4, 5}), combinaison({3, 2, 1, 4, 0}),
        combinaison({1, 1, 4, 4, 2}), combinaison({3, 1, 4, 4, 2})};
    // The board's code has no colour beyond its length.
    std::array<PegColor, 6> pionsCode = CouleursDe(code);
    pionsCode[5] = clMaroon;
    std::vector<Essai> essais;
    for (const Combinaison& r : rangees)
        essais.push_back({r, CompteCouleurs(CouleursDe(r), pionsCode, Normal)});
    DialogueAnalyse boite(espace, essais, code, true, argc > 2, nullptr);
    boite.show();
    if (!QTest::qWaitFor([&] { return boite.prete(); }, 10000))
        return 1;
    boite.liste()->setCurrentRow(-1);
    boite.adjustSize();
    QApplication::processEvents();
    return boite.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
