#include "DialogueStandard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <algorithm>

namespace tavrel {

namespace {

// The mark as a polygon in glyph coordinates: a short stroke down to the right, a long one up
// to the right, three pixels thick.
const QPolygon& contourCoche() {
    static const QPolygon contour{QList<QPoint>{{1, 8}, {3, 6}, {6, 9}, {12, 3}, {14, 5}, {6, 13}}};
    return contour;
}

// Every dialog's show, seen by the application before the dialog: handed to the dialog first,
// then the dialog placed.
class PlaceurDialogues : public QObject {
public:
    explicit PlaceurDialogues(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::Show || static_cast<QShowEvent*>(e)->spontaneous())
            return false;
        auto* dialogue = qobject_cast<QDialog*>(objet);
        if (!dialogue || !dialogue->isWindow() || !dialogue->parentWidget())
            return false;
        // The dialog's own show (a message box sets its size there; Qt's own placement then
        // leaves the title bar out of a window not framed yet).
        static_cast<QObject*>(dialogue)->event(e);
        centreSurParent(*dialogue);
        return true;
    }
};

} // namespace

void centreSurParent(QWidget& dialogue) {
    const QWidget* parent = dialogue.parentWidget() ? dialogue.parentWidget()->window() : nullptr;
    if (!parent || parent == &dialogue)
        return;
    const QRect cadreParent = parent->frameGeometry();
    const QRect clientParent = parent->geometry();
    QMargins bords(clientParent.left() - cadreParent.left(), clientParent.top() - cadreParent.top(),
                   cadreParent.right() - clientParent.right(),
                   cadreParent.bottom() - clientParent.bottom());
    const QRect cadreDialogue = dialogue.frameGeometry();
    const QRect clientDialogue = dialogue.geometry();
    if (cadreDialogue != clientDialogue) // framed already, by an earlier show
        bords = QMargins(clientDialogue.left() - cadreDialogue.left(),
                         clientDialogue.top() - cadreDialogue.top(),
                         cadreDialogue.right() - clientDialogue.right(),
                         cadreDialogue.bottom() - clientDialogue.bottom());
    QRect cadre(QPoint(), dialogue.size().grownBy(bords));
    cadre.moveCenter(cadreParent.center());
    if (const QScreen* ecran = parent->screen()) {
        const QRect libre = ecran->availableGeometry();
        cadre.moveLeft(
            std::max(libre.left(), std::min(cadre.left(), libre.right() - cadre.width() + 1)));
        cadre.moveTop(
            std::max(libre.top(), std::min(cadre.top(), libre.bottom() - cadre.height() + 1)));
    }
    // The client area's place: the window manager then puts the frame around it.
    dialogue.setGeometry(
        QRect(cadre.topLeft() + QPoint(bords.left(), bords.top()), dialogue.size()));
}

void centreLesDialogues() {
    // Gone with the application it was installed on.
    static QPointer<PlaceurDialogues> placeur;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || placeur)
        return;
    placeur = new PlaceurDialogues(application);
    application->installEventFilter(placeur);
}

void dessineCoche(QPainter& p, QPoint origine) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(origine);
    // Dark green edge around a bright green body, as the platform's OK glyph has.
    p.setPen(QColor(0, 96, 0));
    p.setBrush(QColor(0, 192, 0));
    p.drawPolygon(contourCoche());
    p.restore();
}

QIcon iconeCoche() {
    QImage image(TailleCoche, TailleCoche, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        dessineCoche(p, QPoint(0, 0));
    }
    return QIcon(QPixmap::fromImage(image));
}

QPushButton* creeBoutonOK(QWidget* dialogue, QPoint pos) {
    auto* bouton = new QPushButton(QStringLiteral("OK"), dialogue);
    bouton->setObjectName(QStringLiteral("BtOK"));
    bouton->setGeometry(pos.x(), pos.y(), 75, 25);
    bouton->setIcon(iconeCoche());
    bouton->setIconSize(QSize(TailleCoche, TailleCoche));
    bouton->setDefault(true);
    if (auto* d = qobject_cast<QDialog*>(dialogue))
        QObject::connect(bouton, &QPushButton::clicked, d, &QDialog::accept);
    return bouton;
}

} // namespace tavrel
