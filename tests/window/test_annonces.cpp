// What the game tells a screen reader as it happens, and the notification that carries it.
#include "ClavierTest.h"

#include <QAccessible>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class AnnoncesTest : public ClavierTest {
protected:
    QString derniere() { return fenetre->clavier().annonces().derniere(); }
    QAccessibleInterface* zone() {
        return QAccessible::queryAccessibleInterface(ctrl(QStringLiteral("Annonce")));
    }
    QString codeLu() {
        const char* couleurs[] = {"blanc", "jaune", "vert", "rouge", "bleu marine", "noir"};
        QStringList noms;
        for (int c : code())
            noms << QString::fromUtf8(couleurs[c]);
        return QStringLiteral("Code : ") + noms.join(QStringLiteral(", "));
    }
};

TEST_F(AnnoncesTest, theMessagesAreCarriedByAShownNotificationThatTakesNoRoomNorFocus) {
    QAccessibleInterface* i = zone();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Notification);
    EXPECT_FALSE(i->state().invisible);
    EXPECT_EQ(i->text(QAccessible::Name), derniere());
    EXPECT_TRUE(ctrl(QStringLiteral("Annonce"))->size().isEmpty());
    EXPECT_FALSE(ctrl(QStringLiteral("Annonce"))->focusPolicy() & Qt::TabFocus);
}

TEST_F(AnnoncesTest, aNewGameARowAWinAndALossAreToldAsTheyHappen) {
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau normal : code de 5 couleurs."));
    tape(Qt::Key_Tab); // Niveau Facile
    tape(Qt::Key_Space);
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));

    // Pegs placed and taken back say nothing; a row left incomplete neither.
    const int annonces = fenetre->clavier().annonces().nombre();
    tapeScript("4<#3");
    EXPECT_EQ(fenetre->clavier().annonces().nombre(), annonces);
    tapeScript("<#");

    // A row that leaves the game going: its counts, as its accessible name reads them.
    const QString avant = derniere();
    tapeCouleurs(perdante());
    ASSERT_FALSE(jeu().PartieFinie);
    const auto& p = jeu().plateau();
    EXPECT_EQ(derniere(), QString::fromStdString("Rangée 1 : ") +
                              ctrl("BP1")->accessibleName().section(QStringLiteral(" : "), 1) +
                              u'.');
    EXPECT_NE(derniere(), avant);
    EXPECT_EQ(p.bienPlaces(1).visible, true);

    // A win in row 2 at FACILE: 110 points, and the code.
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(derniere(), QStringLiteral("Rangée 2 : 4 bien placés, 0 mal placé. Gagné en rangée "
                                         "2 : 110 points. ") +
                              codeLu() + u'.');
    EXPECT_EQ(zone()->text(QAccessible::Name), derniere());

    // Twelve rows that never win: lost, and the code.
    tape(Qt::Key_Space); // Niveau Facile again: a new game
    EXPECT_EQ(derniere(), QStringLiteral("Nouvelle partie, niveau facile : code de 4 couleurs."));
    for (int r = 1; r <= 11; ++r) {
        tapeCouleurs(perdante());
        EXPECT_TRUE(derniere().startsWith(QStringLiteral("Rangée %1 : ").arg(r))) << r;
        EXPECT_FALSE(derniere().contains(QStringLiteral("Code"))) << r;
    }
    tapeCouleurs(perdante());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_TRUE(derniere().startsWith(QStringLiteral("Rangée 12 : 0 bien placé, ")));
    EXPECT_TRUE(derniere().endsWith(QStringLiteral(". Perdu. ") + codeLu() + u'.'))
        << derniere().toStdString();
}

} // namespace
