// What the game tells a screen reader as it happens, and the notification that carries it.
#include "Annonces.h"
#include "Annonceur.h"
#include "ClavierTest.h"

#include <QAccessible>
#include <QDialog>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class AnnoncesTest : public ClavierTest {
protected:
    void SetUp() override {
        ClavierTest::SetUp();
        QObject::connect(&fenetre->annonces().annonceur(), &Annonceur::dit,
                         [this](const QString& message) {
                             dits << message;
                             noms << zone()->text(QAccessible::Name);
                         });
        // The first game's message, given once the start-up is over.
        ASSERT_TRUE(vu());
    }
    QString derniere() { return fenetre->annonces().derniere(); }
    // Whether the last message made has been given to the screen reader.
    bool vu() {
        return QTest::qWaitFor([&] { return !dits.isEmpty() && dits.back() == derniere(); });
    }
    // The colours typed, then the message they gave.
    void joue(const std::vector<int>& couleurs) {
        tapeCouleurs(couleurs);
        EXPECT_TRUE(vu()) << derniere().toStdString();
    }
    QString codeLu() {
        const char* couleurs[] = {"blanc", "jaune", "vert", "rouge", "bleu marine", "noir"};
        QStringList noms;
        for (int c : code())
            noms << QString::fromUtf8(couleurs[c]);
        return QStringLiteral("Code : ") + noms.join(QStringLiteral(", "));
    }

    QAccessibleInterface* zone() {
        return QAccessible::queryAccessibleInterface(ctrl(QStringLiteral("Annonce")));
    }

    QStringList dits, noms;
};

TEST_F(AnnoncesTest, eachMessageIsTheNameOfANotificationThatTakesNoRoomNorFocus) {
    EXPECT_EQ(dits,
              QStringList{QStringLiteral("Nouvelle partie, niveau normal : code de 5 couleurs.")});
    EXPECT_EQ(noms, dits);
    QAccessibleInterface* i = zone();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Notification);
    EXPECT_FALSE(i->state().invisible);
    EXPECT_TRUE(ctrl(QStringLiteral("Annonce"))->size().isEmpty());
    EXPECT_FALSE(ctrl(QStringLiteral("Annonce"))->focusPolicy() & Qt::TabFocus);

    // The same message twice is said twice.
    tape(Qt::Key_Tab);
    tape(Qt::Key_Tab); // Niveau Normal
    tape(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dits.size() == 2; }));
    EXPECT_EQ(dits.back(), dits.front());
}

TEST_F(AnnoncesTest, aNewGameARowAWinAndALossAreToldAsTheyHappen) {
    tape(Qt::Key_Tab); // Niveau Facile
    tape(Qt::Key_Space);
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));
    EXPECT_TRUE(vu());

    // Pegs placed and taken back say nothing; a row left incomplete neither.
    const int annonces = fenetre->annonces().nombre();
    tapeScript("4<#3");
    EXPECT_EQ(fenetre->annonces().nombre(), annonces);
    tapeScript("<#");

    // A row that leaves the game going: its counts, as their accessible name reads them.
    joue(perdante());
    ASSERT_FALSE(jeu().PartieFinie);
    EXPECT_EQ(derniere(), ctrl("BP1")->accessibleName() + u'.');

    // A win in row 2 at FACILE: 110 points, and the code.
    joue(code());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(derniere(), QStringLiteral("Rangée 2 : 4 bien placés, 0 mal placé. Gagné en rangée "
                                         "2 : 110 points. ") +
                              codeLu() + u'.');

    // Twelve rows that never win: lost, and the code.
    tape(Qt::Key_Space); // Niveau Facile again: a new game
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));
    EXPECT_TRUE(vu());
    for (int r = 1; r <= 11; ++r) {
        joue(perdante());
        EXPECT_EQ(derniere(), ctrl(QStringLiteral("BP%1").arg(r))->accessibleName() + u'.') << r;
    }
    joue(perdante());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_TRUE(derniere().startsWith(QStringLiteral("Rangée 12 : 0 bien placé, ")));
    EXPECT_TRUE(derniere().endsWith(QStringLiteral(". Perdu. ") + codeLu() + u'.'))
        << derniere().toStdString();
    EXPECT_EQ(dits.size(), 1 + 1 + 2 + 1 + 12);
}

TEST_F(AnnoncesTest, aMessageMadeWhileABoxIsOpenWaitsUntilTheWindowIsActiveAgain) {
    QDialog boite(fenetre.get());
    boite.setModal(true);
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
    fenetre->BtFacileClick();
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));
    QCoreApplication::processEvents(); // the message's turn comes, and it keeps waiting
    QCoreApplication::processEvents();
    EXPECT_EQ(dits.size(), 1);

    boite.hide();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    EXPECT_TRUE(vu());
    EXPECT_EQ(dits.size(), 2);
}

} // namespace
