// "L'ordinateur cherche" opened by F6 from the main window: a modal window with the board's
// letters option, the focus in its first answer field; a whole search there leaves the game, its
// records and its statistics as they were, and Escape closes it; closed, it keeps its search for
// the next F6 until "Encore une fois" or another level.

#include "ClavierTest.h"
#include "DialogueOrdinateur.h"
#include "Niveaux.h"

#include <QLabel>
#include <QListWidget>

#include <functional>
#include <vector>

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

    // The main window active again, the focus in it, as after a dialog the player closed.
    void revient() {
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        ASSERT_TRUE(QTest::qWaitFor([] { return focus() != nullptr; }, 5000));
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

    ouvre(Qt::Key_F6, [](DialogueOrdinateur& boite) {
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

// What is done in the window before it is closed, and what the next F6 must show: the search
// left, or a new one.
struct CasReprise {
    const char* nom;
    std::function<void(DialogueOrdinateur&)> avant;
    bool gardee; // the next F6 shows the same search
    int rangees; // rows answered it shows
    std::string niveau;
};

TEST_F(OrdinateurFenetre, ClosingKeepsTheSearchUntilEncoreUneFoisOrAnotherLevel) {
    // An answer typed as a player does: the well placed, then Return (none misplaced).
    const auto repond = [](DialogueOrdinateur& b, int bien) {
        QTest::keyClicks(QApplication::focusWidget(), QString::number(bien));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(b.decodeur().etat(), EtatDecodeur::Cherche) << "the answers leave no code";
    };
    const auto trouve = [](DialogueOrdinateur& b) {
        QTest::keyClicks(QApplication::focusWidget(), QString::number(b.decodeur().longueur()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(b.decodeur().etat(), EtatDecodeur::Trouve);
    };
    const std::vector<CasReprise> cas{
        {"two rows answered",
         [&](DialogueOrdinateur& b) {
             repond(b, 0);
             repond(b, 1);
         },
         true, 2, "NORMAL"},
        {"the code found", trouve, true, 1, "NORMAL"},
        {"the code found, then Encore une fois",
         [&](DialogueOrdinateur& b) {
             trouve(b);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
             // The button clicks a moment later, as a pressed button shows.
             EXPECT_TRUE(QTest::qWaitFor([&] { return b.decodeur().essais().empty(); }, 5000));
         },
         false, 0, "NORMAL"},
        {"a row answered, then another level",
         [&](DialogueOrdinateur& b) {
             repond(b, 0);
             b.choisitNiveau(Difficile);
         },
         false, 0, "DIFFICILE"},
    };
    for (const CasReprise& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh search to start from: Encore une fois, at level Normal, in the kept window.
        std::vector<Essai> laisses;
        revient();
        ouvre(Qt::Key_F6, [&](DialogueOrdinateur& b) {
            b.choisitNiveau(Normal);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
            c.avant(b);
            laisses = b.decodeur().essais();
        });
        ASSERT_TRUE(vue);
        ASSERT_EQ(laisses.size(), c.gardee ? std::size_t(c.rangees) : laisses.size());
        fenetre->setLettres(!fenetre->lettres()); // changed while the window is closed
        vue = false;
        revient();
        ouvre(Qt::Key_F6, [&](DialogueOrdinateur& b) {
            EXPECT_EQ(b.decodeur().niveau(), c.niveau);
            EXPECT_EQ(b.decodeur().essais().size(), std::size_t(c.rangees));
            if (c.gardee) {
                EXPECT_EQ(b.decodeur().essais(), laisses);
            }
            // The list shows what the search holds: its rows, then the one that waits.
            const int attendue = c.rangees + (b.decodeur().proposition() ? 1 : 0);
            EXPECT_EQ(b.liste()->count(), attendue);
            EXPECT_EQ(b.lettres(), fenetre->lettres());
        });
        EXPECT_TRUE(vue);
    }
}

TEST_F(OrdinateurFenetre, F6WithCtrlOrAltOpensNothing) {
    for (const auto mod : {Qt::ControlModifier, Qt::AltModifier}) {
        vue = false;
        ouvre(
            Qt::Key_F6, [](DialogueOrdinateur&) {}, mod);
        EXPECT_FALSE(vue);
    }
}

} // namespace
} // namespace tavrel::test
