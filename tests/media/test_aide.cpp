// Help: the topics, the help window and the F1 key in each window of the program.
#include "AboutBox.h"
#include "Aide.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using tavrel::Aide;

// Reads a page straight from the resources, bypassing the help window: "qrc:/aide/tavrel.html" has
// the path "/aide/tavrel.html", which QFile opens as ":/aide/tavrel.html". A page that cannot be
// opened gives an empty string, so callers test for that.
QString lit(const QUrl& page) {
    QFile f(QLatin1Char(':') + page.path());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Null as long as no help window has been made, so tests assert on it before using it where that
// is in doubt.
QTextBrowser* navigateur(const Aide& aide) {
    return qobject_cast<QTextBrowser*>(aide.fenetre());
}

TEST(Aide, NamesItsHelpFileTavrelHlp) {
    EXPECT_EQ(Aide::fichier(), "TAVREL.HLP");
}

struct Sujet {
    int contexte;
    const char* page;
    std::vector<const char*> mots; // what the topic must explain
};

TEST(Aide, HasAFrenchPageForTheMainWindowAndForTheAboutBox) {
    const Sujet sujets[] = {
        {1,
         "qrc:/aide/tavrel.html",
         {"Niveau Facile", "Niveau Normal", "Niveau Difficile", "Choix des couleurs", "glisser",
          "vider un trou", "Bien placés", "Mal placés", "120 points", "10 points", "champion",
          "16 caractères", "Quitter", "TAVREL.INI", "Nouvelle partie"}},
        {3, "qrc:/aide/apropos.html", {"Version 1.0", "OK", "Entrée", "Échap"}},
    };
    // Whole words only, so "les" inside a longer word does not count. The count is of occurrences,
    // not of different words: five times "le" is enough. It catches a page marked as French whose
    // text is not.
    const QRegularExpression francais(
        QStringLiteral("\\b(le|la|les|des|de|du|un|une|et|vous|est)\\b"));
    for (const Sujet& s : sujets) {
        EXPECT_EQ(Aide::page(s.contexte), QUrl(QString::fromLatin1(s.page)));
        const QString html = lit(Aide::page(s.contexte));
        // Stops the test here, since every check below would fail again on an empty page.
        ASSERT_FALSE(html.isEmpty()) << s.page;
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"fr\""))) << s.page;
        EXPECT_GE(html.count(francais), 5) << s.page;
        for (const char* mot : s.mots)
            EXPECT_TRUE(html.contains(QString::fromUtf8(mot))) << s.page << ": " << mot;
    }
}

TEST(Aide, HasNoTopicForOtherNumbers) {
    Aide aide;
    // The same Aide serves all the numbers, so a window wrongly opened by one of them would still
    // be there for the next. The numbers include the gap between topics 1 and 3 and both sides of
    // them.
    for (int contexte : {0, 2, 4, -1, 1000}) {
        EXPECT_TRUE(Aide::page(contexte).isEmpty()) << contexte;
        aide.ouvre(contexte);
        EXPECT_EQ(aide.fenetre(), nullptr) << contexte;
    }
}

TEST(Aide, OpensOneModelessHelpWindowAtTheTopicAsked) {
    Aide aide;
    aide.ouvre(1);
    QTextBrowser* fenetre = navigateur(aide);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->objectName(), "Aide");
    EXPECT_TRUE(fenetre->isWindow());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->windowModality(), Qt::NonModal);
    EXPECT_EQ(fenetre->source(), Aide::page(1));
    EXPECT_TRUE(fenetre->toPlainText().contains(QStringLiteral("Bien placés")));

    aide.ouvre(3);
    // The same pointer shows that the window is reused and only its page changes.
    EXPECT_EQ(aide.fenetre(), fenetre);
    EXPECT_EQ(fenetre->source(), Aide::page(3));
    EXPECT_TRUE(fenetre->toPlainText().contains(QStringLiteral("Version 1.0")));

    // Closed by the player, it comes back at the next request.
    fenetre->close();
    // The pointer from the first request is used again after close(), so closing must hide the
    // window and not delete it.
    aide.ouvre(1);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->source(), Aide::page(1));
}

TEST(Aide, FollowsLinksBetweenItsTopics) {
    Aide aide;
    aide.ouvre(3);
    // A relative address, as a link in a page would hold. It is resolved against the current page,
    // qrc:/aide/apropos.html, and so gives qrc:/aide/tavrel.html.
    navigateur(aide)->setSource(QUrl(QStringLiteral("tavrel.html")));
    EXPECT_TRUE(navigateur(aide)->toPlainText().contains(QStringLiteral("Mal placés")));
}

TEST(Aide, ShowsThePicturesItsPagesName) {
    Aide aide;
    aide.ouvre(1);
    QTextBrowser* fenetre = navigateur(aide);
    // Finds only images whose src comes first in the tag. The total at the end keeps the test from
    // passing with no match at all.
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int images = 0;
    for (const char* page : {"tavrel.html", "clavier.html"}) {
        const QUrl url(QStringLiteral("qrc:/aide/") + QString::fromLatin1(page));
        // The page must be shown before its images are loaded, because their relative names are
        // resolved against the current source.
        fenetre->setSource(url);
        const QString html = lit(url);
        for (const auto& m : image.globalMatch(html)) {
            ++images;
            const QVariant chargee =
                fenetre->loadResource(QTextDocument::ImageResource, QUrl(m.captured(1)));
            // loadResource may hand back a decoded image or the raw bytes of the file, so either
            // one counts as found.
            EXPECT_FALSE(qvariant_cast<QImage>(chargee).isNull() && chargee.toByteArray().isEmpty())
                << page << ": " << m.captured(1).toStdString();
        }
    }
    EXPECT_EQ(images, 2) << "the analysis and the statistics";
}

// A main window with its topic, a field in it, and a dialog it owns that has none of its own,
// as the champion dialog.
class ToucheF1 : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, after the widgets. The pointers below are owned
    // by their Qt parents, and principale deletes them in the end.
    Aide aide;
    QWidget principale;
    QLineEdit* champ = new QLineEdit(&principale);
    QDialog* sansSujet = new QDialog(&principale);
    QLineEdit* champDialogue = new QLineEdit(sansSujet);

    // Only the main window gets a topic; the field in it has to find that topic through its
    // parent.
    ToucheF1() {
        tavrel::setContexteAide(&principale, 1);
        tavrel::installeTouchesAide(aide);
    }

    // A hidden window counts as no open topic and gives an empty address, so tests can hide the
    // window and see whether F1 brings it back.
    QUrl sujetOuvert() const {
        const QTextBrowser* f = navigateur(aide);
        return f && f->isVisible() ? f->source() : QUrl();
    }
};

TEST_F(ToucheF1, InTheMainWindowOpensTopicOne) {
    for (QWidget* cible : {static_cast<QWidget*>(champ), &principale}) {
        // Without hiding it, the window left by the first key press would satisfy the check for
        // the second.
        if (aide.fenetre())
            aide.fenetre()->hide();
        QTest::keyClick(cible, Qt::Key_F1);
        EXPECT_EQ(sujetOuvert(), Aide::page(1)) << cible->metaObject()->className();
    }
}

TEST_F(ToucheF1, InADialogWithoutTopicDoesNothingEvenWhenItsOwnerHasOne) {
    // 0 stands for no topic. The search must end at the dialog: going on to its parent would reach
    // the main window and return 1.
    EXPECT_EQ(tavrel::contexteAideDepuis(champDialogue), 0);
    QTest::keyClick(champDialogue, Qt::Key_F1);
    QTest::keyClick(sansSujet, Qt::Key_F1);
    EXPECT_EQ(aide.fenetre(), nullptr);
}

// Counts the F1 presses that reach the widget it watches.
class Temoin : public QObject {
public:
    int f1 = 0;

protected:
    // Returning false lets the event go on to the widget, so watching does not alter what the key
    // does.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1)
            ++f1;
        return false;
    }
};

TEST_F(ToucheF1, IsTakenWhereItOpensHelpAndLeftToTheWidgetsElsewhere) {
    struct Cas {
        QWidget* cible;
        int recues;
    };
    // In the main window F1 is consumed before the field sees it, hence 0. In the dialog without a
    // topic the key passes through as an ordinary press, hence 1.
    for (const Cas& c : {Cas{champ, 0}, Cas{champDialogue, 1}}) {
        Temoin temoin;
        c.cible->installEventFilter(&temoin);
        QTest::keyClick(c.cible, Qt::Key_F1);
        // The witness lives for one turn of the loop only, so it is detached before it goes.
        c.cible->removeEventFilter(&temoin);
        EXPECT_EQ(temoin.f1, c.recues) << c.cible->parentWidget()->metaObject()->className();
    }
}

TEST_F(ToucheF1, InTheOpenAboutBoxOpensTopicThreeAndLeavesTheBoxOpen) {
    tavrel::TAboutBox boite(&principale);
    bool ouverte = false;
    QUrl sujet;
    QWindow* proprietaire = nullptr;
    // exec() blocks until the box closes, so the key press is queued beforehand and runs inside
    // the modal loop. What it sees is copied to locals and checked after exec() returns; accept()
    // is what ends the loop.
    QTimer::singleShot(0, &boite, [&] {
        QTest::keyClick(boite.findChild<QPushButton*>("BtOK"), Qt::Key_F1);
        ouverte = boite.isVisible();
        sujet = sujetOuvert();
        // If no help opened, the owner stays null and the comparison below fails instead of the
        // test crashing.
        if (aide.fenetre())
            proprietaire = aide.fenetre()->windowHandle()->transientParent();
        boite.accept();
    });
    boite.exec();
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(sujet, Aide::page(3));
    // Tied to the modal box, the help window is not blocked by it.
    EXPECT_EQ(proprietaire, boite.windowHandle());

    // Opened again from the main window, it belongs to no dialog.
    QTest::keyClick(champ, Qt::Key_F1);
    EXPECT_EQ(sujetOuvert(), Aide::page(1));
    EXPECT_EQ(aide.fenetre()->windowHandle()->transientParent(), nullptr);
}

TEST_F(ToucheF1, StopsWorkingWhenTheHelpGoes) {
    auto ephemere = std::make_unique<Aide>();
    tavrel::installeTouchesAide(*ephemere);
    ephemere.reset();
    QTest::keyClick(champ, Qt::Key_F1); // must not reach the destroyed help
    // The fixture's own help was installed first and must still answer: removing one help may not
    // disable the other.
    EXPECT_EQ(sujetOuvert(), Aide::page(1));
}

} // namespace
