// "L'ordinateur cherche" opened by F6 from the main window: a modal window with the board's
// letters option, the focus in its first answer field; a whole search there leaves the game, its
// records and its statistics as they were, and Escape closes it.

#include "ClavierTest.h"
#include "DialogueOrdinateur.h"

#include <QLabel>

namespace tavrel::test {
namespace {

class OrdinateurFenetre : public ClavierTest {
protected:
    // Presses `touche`; `dedans` runs in the window it opens, which Escape then closes.
    void ouvre(Qt::Key touche, const std::function<void(DialogueOrdinateur&)>& dedans,
               Qt::KeyboardModifiers mod = {}) {
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<DialogueOrdinateur*>(QApplication::activeModalWidget());
            vue = boite != nullptr;
            if (!boite)
                return;
            // Whatever happens below, the window does not stay open.
            const auto ferme = qScopeGuard([boite] {
                if (boite->isVisible())
                    boite->reject();
            });
            ASSERT_TRUE(QTest::qWaitFor(
                [boite] {
                    return QApplication::focusWidget() &&
                           QApplication::focusWidget()->window() == boite;
                },
                5000));
            dedans(*boite);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(boite->isVisible()) << "Escape leaves the window open";
        });
        tape(touche, mod);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    bool vue = false; // the window opened
};

TEST_F(OrdinateurFenetre, F6OpensTheSearchAndAWholeSearchLeavesTheGameAsItWas) {
    fenetre->setLettres(true);
    tapeCouleurs(perdante());
    const std::string avant = etat(jeu().plateau());
    const Records records = jeu().records;
    const auto statistiques = fenetre->statistiques().aEcrire({});
    effets.journal.clear();

    ouvre(ToucheOrdinateur, [](DialogueOrdinateur& boite) {
        EXPECT_EQ(boite.windowTitle(), QStringLiteral("L'ordinateur cherche"));
        EXPECT_TRUE(boite.isModal());
        EXPECT_TRUE(boite.lettres()) << "the pegs carry their letters as on the board";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("SpinBienPlaces"));
        // The player's code is the computer's first row: found at once.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(boite.decodeur().longueur()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(boite.decodeur().etat(), EtatDecodeur::Trouve);
        EXPECT_TRUE(boite.etat()->text().startsWith(QStringLiteral("Trouvé en 1 rangée. ")))
            << boite.etat()->text().toStdString();
    });
    EXPECT_TRUE(vue) << "F6 opened nothing";
    EXPECT_EQ(etat(jeu().plateau()), avant);
    EXPECT_EQ(jeu().records, records);
    EXPECT_TRUE(fenetre->statistiques().totaux() == statistiques);
    EXPECT_TRUE(effets.journal.empty()) << "no cue, no message";
}

TEST_F(OrdinateurFenetre, F6WithCtrlOrAltOpensNothing) {
    for (const auto mod : {Qt::ControlModifier, Qt::AltModifier}) {
        vue = false;
        ouvre(
            ToucheOrdinateur, [](DialogueOrdinateur&) {}, mod);
        EXPECT_FALSE(vue);
    }
}

} // namespace
} // namespace tavrel::test
