// The champion dialog: its layout, and the name field and keys as the player uses them.
#include "Champion.h"
#include "ValidateurNom.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using tavrel::TChampion;

namespace {

// Types text key by key, accented letters included (QTest::keyClicks takes ASCII only).
void tape(QWidget* w, const QString& texte) {
    // Sends a press and a release per UTF-16 unit. The event's text carries the letter, so the key
    // code can stay unknown; sendEvent returns once the event is handled, so local events suffice.
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

// Each test gets its own fixture and so its own dialog; the tests of what the next opening finds
// therefore call exec() twice on it.
class ChampionDialog : public ::testing::Test {
protected:
    TChampion dialogue;

    // Finds a child by type and object name. A miss is recorded as a failure but still returns
    // null, because a fatal ASSERT cannot be used in a function that returns a value.
    template <typename T> T* enfant(const char* nom) {
        auto* w = dialogue.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    QLineEdit* champ() { return enfant<QLineEdit>("NOM"); }
    QPushButton* ok() { return enfant<QPushButton>("BtOK"); }

    // Runs the dialog modally, does `pendant` inside its event loop, then closes it with OK if
    // it is still open. Returns whether it was still open right after `pendant`.
    bool ouvertApres(const std::function<void()>& pendant) {
        bool encoreOuvert = false;
        // Queued before exec() because exec() blocks: the zero timer fires once the modal loop
        // runs. The captured locals outlive it, as this function returns only after exec().
        QTimer::singleShot(0, &dialogue, [&] {
            pendant();
            // Read before the click on OK, which closes the dialog; that click is also what lets
            // exec() return when pendant left the dialog open.
            encoreOuvert = dialogue.isVisible();
            if (encoreOuvert)
                ok()->click();
        });
        dialogue.exec();
        return encoreOuvert;
    }
};

struct Place {
    const char* nom;
    QRect geometrie;
};

TEST_F(ChampionDialog, PlacesEveryControlWhereTheDialogLaysItOut) {
    const Place places[] = {
        {"Label1", {72, 16, 144, 23}}, {"NOM", {32, 48, 217, 29}}, {"BtOK", {104, 88, 75, 25}}};
    for (const Place& p : places) {
        auto* w = enfant<QWidget>(p.nom);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.geometrie) << p.nom;
        EXPECT_EQ(w->parentWidget(), &dialogue) << p.nom;
    }
}

TEST_F(ChampionDialog, IsAFixedGreenBoxCaptionedChampionWithoutTitleBarButtons) {
    EXPECT_EQ(dialogue.objectName(), "Champion");
    EXPECT_EQ(dialogue.windowTitle(), "CHAMPION");
    EXPECT_EQ(dialogue.size(), QSize(278, 123));
    EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize());
    const Qt::WindowFlags f = dialogue.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowContextHelpButtonHint));

    const QImage image = dialogue.grab().toImage();
    // Three points near the edges, outside the rectangles of the label, field and button, so they
    // show the dialog's own ground.
    for (const QPoint p : {QPoint(2, 2), QPoint(270, 40), QPoint(10, 115)})
        EXPECT_EQ(image.pixelColor(p), QColor(0, 128, 0)) << p.x() << "," << p.y();
}

TEST_F(ChampionDialog, ShowsThePromptInYellowAndOkWithItsGlyph) {
    auto* invite = enfant<QLabel>("Label1");
    EXPECT_EQ(invite->text(), "Entrez votre nom");
    EXPECT_FALSE(invite->autoFillBackground());
    EXPECT_EQ(ok()->text(), "OK");
    EXPECT_FALSE(ok()->icon().isNull());
    EXPECT_TRUE(ok()->isDefault());

    // Yellow text straight on the green: the label paints no ground of its own.
    const QImage image = dialogue.grab().toImage();
    // Exact colours are counted, so blended pixels at the letters' edges fall in neither total.
    // The label is 144 by 23, or 3312 pixels, so more than 1656 must be plain green.
    int jaunes = 0, verts = 0;
    const QRect zone = invite->geometry();
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            jaunes += c == QColor(255, 255, 0);
            verts += c == QColor(0, 128, 0);
        }
    EXPECT_GT(jaunes, 40);
    EXPECT_GT(verts, zone.width() * zone.height() / 2);
}

struct Police {
    const char* nom;
    const char* famille;
    int hauteur;
};

TEST_F(ChampionDialog, UsesItsFontsByCharacterHeight) {
    const Police polices[] = {{"Champion", "Liberation Serif", 19},
                              {"Label1", "Liberation Serif", 21},
                              {"NOM", "Liberation Serif", 19},
                              {"BtOK", "Liberation Serif", 19}};
    for (const Police& p : polices) {
        // findChild does not return the object it searches from, so the dialog's own entry has to
        // be matched by name.
        const QWidget* w = dialogue.objectName() == QLatin1String(p.nom)
                               ? static_cast<QWidget*>(&dialogue)
                               : enfant<QWidget>(p.nom);
        ASSERT_NE(w, nullptr);
        // pixelSize() is -1 for a font set in points, so this also checks that the size is given
        // in pixels; QFontInfo then reports the family really used, not the one requested.
        EXPECT_EQ(w->font().pixelSize(), p.hauteur) << p.nom;
        EXPECT_EQ(QFontInfo(w->font()).family(), p.famille) << p.nom;
    }
    EXPECT_EQ(dialogue.palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

struct Saisie {
    QString tape;
    QString attendu;
};

TEST_F(ChampionDialog, TurnsTypedLettersIntoCapitalsAndStopsAtSixteen) {
    // ß stays because its capital would be the two letters SS; the seventeen letters up to q lose
    // their last one at the limit.
    const Saisie saisies[] = {
        {"dupont", "DUPONT"},
        {"élodie", "ÉLODIE"},
        {"ça à où ÿ", "ÇA À OÙ Ÿ"},
        {"jean-paul 2", "JEAN-PAUL 2"},
        {"straße", "STRAßE"},
        {"abcdefghijklmnopq", "ABCDEFGHIJKLMNOP"},
        {"", ""},
    };
    for (const Saisie& s : saisies) {
        champ()->clear();
        tape(champ(), s.tape);
        EXPECT_EQ(dialogue.nom(), s.attendu) << s.tape.toStdString();
    }
}

TEST_F(ChampionDialog, RefusesASeventeenthCharacter) {
    QTest::keyClicks(champ(), "abcdefghijklmnop");
    ASSERT_EQ(dialogue.nom().size(), 16);
    QTest::keyClicks(champ(), "z");
    EXPECT_EQ(dialogue.nom(), "ABCDEFGHIJKLMNOP");
    // Inserting in the middle is refused too.
    champ()->setCursorPosition(3);
    // A field that took the letter and cut the end would read ABCYDEFGHIJKLMNO.
    QTest::keyClicks(champ(), "y");
    EXPECT_EQ(dialogue.nom(), "ABCDEFGHIJKLMNOP");
}

TEST_F(ChampionDialog, CapitalisesAndCutsPastedText) {
    // The cut comes at sixteen characters: MARTIN, DUPONT and DE with two spaces make 6 + 1 + 6 +
    // 1 + 2. Line breaks and tabs are removed, not turned into spaces.
    const Saisie collages[] = {
        {"martin", "MARTIN"},
        {"martin dupont de la fontaine", "MARTIN DUPONT DE"},
        {"zoé\nzélie", "ZOÉZÉLIE"},
        {"a\tb\rc", "ABC"},
    };
    for (const Saisie& c : collages) {
        champ()->clear();
        QGuiApplication::clipboard()->setText(c.tape);
        QTest::keySequence(champ(), QKeySequence::Paste);
        EXPECT_EQ(dialogue.nom(), c.attendu) << c.tape.toStdString();
    }
}

TEST(NomEnCapitales, KeepsTheLengthOfEveryCharacterItCapitalises) {
    // ß and the ligature ﬁ would grow to two letters, so they stay. The last pair takes two UTF-16
    // units per character and has to be capitalised as a whole code point.
    const Saisie cas[] = {{"àéîõü", "ÀÉÎÕÜ"},
                          {"ß", "ß"},
                          {"ﬁ", "ﬁ"},
                          {"x\ny", "XY"},
                          {QString::fromUcs4(U"\U00010428"), QString::fromUcs4(U"\U00010400")}};
    for (const Saisie& c : cas)
        EXPECT_EQ(tavrel::nomEnCapitales(c.tape), c.attendu) << c.tape.toStdString();
}

TEST_F(ChampionDialog, EnterClosesItWithTheNameInCapitals) {
    QTimer::singleShot(0, &dialogue, [&] {
        QTest::keyClicks(champ(), "anne");
        QTest::keyClick(champ(), Qt::Key_Return);
    });
    EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(dialogue.nom(), "ANNE");
}

TEST_F(ChampionDialog, EscapeLeavesItOpen) {
    EXPECT_TRUE(ouvertApres([&] {
        // QDialog rejects on Escape by default; the key is tried through the field and on the
        // dialog itself, as both ways have to leave it open.
        QTest::keyClick(champ(), Qt::Key_Escape);
        QTest::keyClick(&dialogue, Qt::Key_Escape);
    }));
}

TEST_F(ChampionDialog, AWindowCloseRequestClosesItAndTheNameIsKept) {
    EXPECT_FALSE(ouvertApres([&] {
        QTest::keyClicks(champ(), "paul");
        // Goes through the native window, as a window manager's close request does; the handle
        // exists here because the dialog is shown.
        dialogue.windowHandle()->close();
    }));
    EXPECT_EQ(dialogue.nom(), "PAUL");
}

TEST_F(ChampionDialog, KeepsTheLastNameForTheNextRecord) {
    QTimer::singleShot(0, &dialogue, [&] {
        QTest::keyClicks(champ(), "marie");
        QTest::keyClick(champ(), Qt::Key_Enter);
    });
    dialogue.exec();
    // The second record: OK at once keeps the same champion.
    QString affiche;
    QTimer::singleShot(0, &dialogue, [&] {
        affiche = champ()->text();
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_Return);
    });
    dialogue.exec();
    EXPECT_EQ(affiche, "MARIE");
    EXPECT_EQ(dialogue.nom(), "MARIE");
}

TEST_F(ChampionDialog, AcceptsAnEmptyName) {
    // Gives the field something to lose, so the empty result proves that the old name does not
    // come back.
    QTest::keyClicks(champ(), "x");
    QTimer::singleShot(0, &dialogue, [&] {
        champ()->clear();
        QTest::keyClick(champ(), Qt::Key_Return);
    });
    EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
    EXPECT_EQ(dialogue.nom(), "");
}

TEST_F(ChampionDialog, GivesTheFocusToTheFieldFirstAndThenToTheControlThatLastHadIt) {
    QWidget* premier = nullptr;
    QWidget* second = nullptr;
    QTimer::singleShot(0, &dialogue, [&] {
        premier = dialogue.focusWidget();
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_Tab);
        // Space presses OK, where Tab has put the focus, so the dialog closes with the focus on
        // the button and not on the field.
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &dialogue, [&] {
        second = dialogue.focusWidget();
        ok()->click();
    });
    dialogue.exec();
    EXPECT_EQ(premier, champ());
    EXPECT_EQ(second, ok());
}

// A screen reader names the field after the prompt above it.
TEST_F(ChampionDialog, TheNameFieldIsLabelledByThePrompt) {
    // The explicit this is needed because the local variable hides the method of the same name. Qt
    // keeps ownership of the interface, so it is not deleted here.
    QAccessibleInterface* champ = QAccessible::queryAccessibleInterface(this->champ());
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->text(QAccessible::Name), QStringLiteral("Entrez votre nom"));
    EXPECT_EQ(champ->role(), QAccessible::EditableText);
    const auto relations = champ->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->text(QAccessible::Name), QStringLiteral("Entrez votre nom"));
}

} // namespace
