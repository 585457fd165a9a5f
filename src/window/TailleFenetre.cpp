#include "TailleFenetre.h"

#include "OptionsJeu.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

// Qt 6.4 has no public call that changes the device pixels per point of a running program:
// QT_SCALE_FACTOR is read once, at start-up. QHighDpiScaling::setGlobalFactor (Debian's
// qt6-base-private-dev) sets that same factor at run time, and every window, Qt's own menus,
// message boxes and text fields included, is then drawn as under QT_SCALE_FACTOR: fonts (in
// points too) and shapes at the device's resolution, pictures from their 2x drawings, the
// pointer mapped by Qt. (A screen's own factor, QHighDpiScaling::setScreenFactor, lowers the
// screen's logical resolution instead, and fonts given in points do not grow.) What Qt leaves
// to the caller is done here: each window on screen takes its new size in device pixels, its
// backing store follows, and it is painted again. The other ways were worse: a scaled painter
// around every widget draws Qt's own controls and popups at 1x, blown up, and leaves every
// pointer position to be mapped by hand; restarting the program with QT_SCALE_FACTOR would drop
// open dialogs and a drag in progress.
#include <private/qhighdpiscaling_p.h>

namespace tavrel {

namespace {

int taille = TaillesFenetre[0];

double facteur(int pourcent) {
    return pourcent / 100.0;
}

// A point of the screen's at `f` device pixels per point, in device pixels: Qt scales around the
// screen's top left corner.
QPointF versAppareil(QPointF point, const QScreen* ecran, double f) {
    const QPointF origine = ecran ? QPointF(ecran->geometry().topLeft()) : QPointF();
    return (point - origine) * f + origine;
}

QPoint depuisAppareil(QPointF appareil, const QScreen* ecran, double f) {
    const QPointF origine = ecran ? QPointF(ecran->geometry().topLeft()) : QPointF();
    const QPointF point = (appareil - origine) / f + origine;
    return {int(std::lround(point.x())), int(std::lround(point.y()))};
}

// The room the game window takes with its frame, in device pixels, at `f`: the window's own
// size scaled, the window manager's frame as it is.
QSizeF placePrise(const QWidget& fenetre, double f) {
    const double maintenant = facteur(taille);
    const QSize cadre = fenetre.isWindow() && fenetre.windowHandle() && fenetre.isVisible()
                            ? fenetre.frameGeometry().size() - fenetre.size()
                            : QSize(0, 0);
    return QSizeF(fenetre.size()) * f + QSizeF(cadre) * maintenant;
}

} // namespace

int tailleAppliquee() {
    return taille;
}

std::optional<QString> tailleRefusee(const QWidget& fenetre, int pourcent) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran)
        return std::nullopt;
    const QSizeF salle = QSizeF(ecran->availableGeometry().size()) * facteur(taille);
    const QSizeF prise = placePrise(fenetre, facteur(pourcent));
    if (prise.width() <= salle.width() + 0.5 && prise.height() <= salle.height() + 0.5)
        return std::nullopt;
    return QStringLiteral("trop grande pour l'écran");
}

void appliqueTaille(int pourcent, QWidget& fenetre) {
    pourcent = tailleAdmise(pourcent);
    if (pourcent == taille)
        return;
    const double avant = facteur(taille);
    const double apres = facteur(pourcent);

    // Where the windows on screen are now, in device pixels.
    struct Place {
        QWidget* w;
        QPointF coin;
    };
    std::vector<Place> places;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle())
            places.push_back({w, versAppareil(w->geometry().topLeft(), w->screen(), avant)});
    const QPointF coinFenetre =
        fenetre.isVisible() ? versAppareil(fenetre.geometry().topLeft(), fenetre.screen(), avant)
                            : QPointF();

    // The factor of QT_SCALE_FACTOR, which the player's own QT_SCALE_FACTOR multiplies. Qt warns
    // that windows exist when it changes: their new size is given to them below.
    static const double facteurDeDepart = QHighDpiScaling::factor(static_cast<QScreen*>(nullptr));
    const QtMessageHandler precedent = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QHighDpiScaling::setGlobalFactor(facteurDeDepart * apres);
    qInstallMessageHandler(precedent);
    taille = pourcent;

    for (const Place& p : places) {
        // The game window keeps its corner; the others keep their place beside it, scaled.
        const QPointF coin =
            p.w == &fenetre ? p.coin : coinFenetre + (p.coin - coinFenetre) * (apres / avant);
        QRect geometrie(depuisAppareil(coin, p.w->screen(), apres), p.w->size());
        if (p.w->screen()) {
            const QRect salle = p.w->screen()->availableGeometry();
            const QSize cadre = p.w->frameGeometry().size() - p.w->size();
            // A window the player can resize (the help) is as large as the screen at most, as
            // it would open at this size; a fixed one keeps its size.
            if (p.w != &fenetre && p.w->minimumSize() != p.w->maximumSize())
                geometrie.setSize(geometrie.size().boundedTo(salle.size() - cadre));
            // Every window stays on the screen, by its bottom right first, then its top left.
            const QPoint debord = geometrie.bottomRight() + QPoint(cadre.width(), cadre.height()) -
                                  salle.bottomRight();
            geometrie.translate(-std::max(0, debord.x()), -std::max(0, debord.y()));
            if (p.w != &fenetre)
                geometrie.moveTopLeft({std::max(geometrie.left(), salle.left()),
                                       std::max(geometrie.top(), salle.top())});
        }
        p.w->windowHandle()->setGeometry(geometrie);
        if (QBackingStore* fond = p.w->backingStore())
            fond->resize(p.w->size());
        p.w->update();
        for (QWidget* enfant : p.w->findChildren<QWidget*>())
            enfant->update();
    }
}

} // namespace tavrel
