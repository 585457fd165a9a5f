// Where the dialogs open: every dialog with a parent, message boxes included, centred over its
// parent's window each time it is shown, wherever that window stands, and kept on the screen.
// Here frames are known before a window is shown; under a real window manager, which frames a
// window only once it is mapped, the slow tests accessibilite_fenetres_* check the same.

#include "AboutBox.h"
#include "BoitesMessage.h"
#include "Champion.h"
#include "DialogueStandard.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tavrel {
namespace {

// The dialog's frame while it is shown, read from within its event loop, then closed.
QRect rectangleMontre(QDialog& dialogue) {
    QRect vu;
    QTimer::singleShot(0, &dialogue, [&] {
        vu = dialogue.frameGeometry();
        dialogue.reject();
    });
    dialogue.exec();
    return vu;
}

struct Cas {
    const char* quoi;
    QPoint jeu; // the game window's top-left corner
    std::function<std::unique_ptr<QDialog>(QWidget*)> fait;
};

std::unique_ptr<QDialog> petitDialogue(QWidget* parent, QSize taille) {
    auto d = std::make_unique<QDialog>(parent);
    d->setFixedSize(taille);
    return d;
}

std::unique_ptr<QDialog> boite(QWidget* parent) {
    auto b = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Tavrel"),
                                           QStringLiteral("Vous êtes excellent !!!"),
                                           QMessageBox::Ok, parent);
    return b;
}

TEST(Centrage, EveryDialogWithAParentOpensCentredOverItsWindowWhereverItStands) {
    centreLesDialogues();
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    const std::vector<Cas> cas{
        {"a message box, the window at the top left", {0, 0}, boite},
        {"a message box, the window moved right and down", {130, 90}, boite},
        {"the About box", {60, 20}, [](QWidget* p) { return std::make_unique<TAboutBox>(p); }},
        {"the champion dialog",
         {100, 40},
         [](QWidget* p) { return std::make_unique<TChampion>(p); }},
        {"a small dialog",
         {17, 33},
         [](QWidget* p) {
             return petitDialogue(p, {120, 80});
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QWidget jeu;
        jeu.setFixedSize(634, 459);
        jeu.move(c.jeu);
        jeu.show();
        auto dialogue = c.fait(&jeu);
        // Shown twice: the second time as well, after the window has moved again.
        for (const QPoint decalage : {QPoint(0, 0), QPoint(25, 15)}) {
            jeu.move(c.jeu + decalage);
            const QRect r = rectangleMontre(*dialogue);
            ASSERT_FALSE(r.isEmpty());
            const QPoint ecart = r.center() - jeu.frameGeometry().center();
            EXPECT_LE(std::abs(ecart.x()), 1) << r.x() << "," << r.y();
            EXPECT_LE(std::abs(ecart.y()), 1) << r.x() << "," << r.y();
            EXPECT_TRUE(libre.contains(r));
        }
    }
}

TEST(Centrage, ADialogLargerThanTheRoomLeftStaysOnTheScreen) {
    centreLesDialogues();
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget jeu;
    jeu.setFixedSize(300, 200);
    jeu.move(libre.topLeft());
    jeu.show();
    auto grand = petitDialogue(&jeu, {500, 400}); // centred on the window, it would go past the
                                                  // top-left corner of the screen
    const QRect r = rectangleMontre(*grand);
    EXPECT_EQ(r.topLeft(), libre.topLeft());
}

TEST(Centrage, TheGamesMessageBoxesOpenOverTheWindowTheyAreGiven) {
    centreLesDialogues();
    QWidget jeu;
    jeu.setFixedSize(634, 459);
    jeu.move(110, 70);
    jeu.show();
    setFenetreDesBoites(&jeu);
    QRect vu;
    QWidget* parentVu = nullptr;
    QTimer::singleShot(0, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vu = b->frameGeometry();
            parentVu = b->parentWidget();
            b->accept();
        }
    });
    afficheMessage(QStringLiteral("Bravo..."));
    setFenetreDesBoites(nullptr);
    EXPECT_EQ(parentVu, &jeu);
    ASSERT_FALSE(vu.isEmpty());
    const QPoint ecart = vu.center() - jeu.frameGeometry().center();
    EXPECT_LE(std::abs(ecart.x()), 1);
    EXPECT_LE(std::abs(ecart.y()), 1);
}

} // namespace
} // namespace tavrel
