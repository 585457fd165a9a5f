#pragma once
// The floor of the game's start-up: a window of the game's size showing exactly what the game's
// first frame shows, made the leanest way with the game's own parts: the board's controls in
// the state it is given, the command buttons with their fonts, the same window colour, title
// and focus. Nothing else: no TAVREL.INI, no sound, no translations, no menu or shortcuts, no
// screen-reader names beyond what the controls give themselves, no help.
#include "BoutonsTavrel.h"
#include "CadreFenetre.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "SystemColors.h"
#include "VuePlateau.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavrel::bench {

class FenetrePlancher : public QWidget {
public:
    std::function<void()> apresPeinture; // after each paint of the window's own background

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
        if (apresPeinture)
            apresPeinture();
    }

private:
    std::unique_ptr<VuePlateau> vue_;
};

} // namespace tavrel::bench
