// Writes the picture of "Copier le résultat" after the game of 2 January 2027 at level NORMAL,
// won in row 4, as the README shows it: capture_resultat <file.png>. Run it on the offscreen
// platform.

#include "DialogueResultat.h"
#include "EffetsMuets.h"
#include "Jeu.h"
#include "NumeroPartie.h"
#include "ResultatPartage.h"

#include <QApplication>
#include <QPixmap>

#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace tavrel;
    using namespace std::chrono;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: capture_resultat <file.png>\n", stderr);
        return 2;
    }
    EffetsMuets effets;
    Jeu jeu(effets);
    jeu.records = {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};
    const Jour jour = year{2027} / January / day{2};
    jeu.JoueNumero(FormeNormale, NumeroDuJour(jour), OriginePartie::duJour(jour, true));
    const Combinaison code = CodeDuNumero(NumeroDuJour(jour), FormeNormale);
    // Three rows that miss, then the code.
    const std::array<std::array<int, 5>, 3> rangees{
        {{0, 0, 1, 1, 2}, {3, 1, 4, 5, 4}, {4, 4, 1, 4, 1}}};
    int ligne = 1;
    for (const auto& r : rangees) {
        for (int c = 0; c < 5; ++c)
            jeu.Depose(ligne, c + 1, r[static_cast<std::size_t>(c)]);
        ++ligne;
    }
    for (int c = 0; c < 5; ++c)
        jeu.Depose(ligne, c + 1, code.pions[static_cast<std::size_t>(c)]);
    const auto texte = TexteResultat(jeu);
    const auto symboles = TexteResultatSymboles(jeu);
    if (!texte || !symboles) {
        std::fputs("capture_resultat: the game did not end\n", stderr);
        return 1;
    }
    DialogueResultat boite(QString::fromStdString(*texte), QString::fromStdString(*symboles));
    boite.show();
    QApplication::processEvents();
    return boite.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
