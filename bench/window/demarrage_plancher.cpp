// The floor of the game's start-up (FenetrePlancher.h), reporting its first frame. The first
// game is set up by the rules' own object, with muted effects, before the window is shown.
#include "EffetsMuets.h"
#include "FenetrePlancher.h"
#include "Jeu.h"
#include "PolicesEnFond.h"
#include "PremiereImage.h"

#include <QApplication>

int main(int argc, char** argv) {
    tavrel::PolicesEnFond polices;
    QApplication app(argc, argv);
    polices.remplitBaseQt();
    tavrel::EffetsMuets effets;
    tavrel::Jeu jeu(effets);
    jeu.BtNormalClick();
    tavrel::bench::FenetrePlancher fenetre(jeu.plateau());
    tavrel::bench::TemoinImage temoin;
    fenetre.apresPeinture = [&temoin] { temoin.signale(); };
    fenetre.show();
    const int code = app.exec();
    polices.attends();
    return code;
}
