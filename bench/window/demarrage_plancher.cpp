// The floor of the game's start-up: a window of the game's size showing exactly what the game's
// first frame shows, made the leanest way with the game's own parts: the board's controls in
// the first game's state, the command buttons with their fonts, the same window colour, title
// and focus. Nothing else: no TAVREL.INI, no sound, no translations, no menu or shortcuts, no
// screen-reader names beyond what the controls give themselves, no help. The first game is set
// up by the rules' own object, with muted effects, before the window is shown.
#include "BoutonsTavrel.h"
#include "CadreFenetre.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "EffetsMuets.h"
#include "Jeu.h"
#include "PolicesEnFond.h"
#include "PremiereImage.h"
#include "SystemColors.h"
#include "VuePlateau.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <memory>

namespace {

using namespace tavrel;

class FenetrePlancher : public QWidget {
public:
    explicit FenetrePlancher(const Plateau& plateau)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle(QStringLiteral("Tavrel"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette couleurs = palette();
        couleurs.setColor(QPalette::Window, fromBgr(clMaroon));
        setPalette(couleurs);
        vue_ = std::make_unique<VuePlateau>(*this, plateau);
        const auto boutons = construitBoutonsCommandes(*this);
        fixeTaille(*this, disposition::TailleClient);
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            QRect cadre(QPoint(), disposition::TailleClient);
            cadre.moveCenter(ecran->availableGeometry().center());
            move(cadre.topLeft());
        }
        boutons.front().bouton->setFocus();
    }

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (!e->spontaneous()) {
            demandeTitreSeul(*this);
            activateWindow();
        }
    }
    void paintEvent(QPaintEvent*) override {
        {
            QPainter p(this);
            p.fillRect(rect(), fromBgr(clMaroon));
        }
        temoin_.signale();
    }

private:
    std::unique_ptr<VuePlateau> vue_;
    bench::TemoinImage temoin_;
};

} // namespace

int main(int argc, char** argv) {
    PolicesEnFond polices;
    QApplication app(argc, argv);
    polices.remplitBaseQt();
    EffetsMuets effets;
    Jeu jeu(effets);
    jeu.BtNormalClick();
    FenetrePlancher fenetre(jeu.plateau());
    fenetre.show();
    const int code = app.exec();
    polices.attends();
    return code;
}
