// Help: the topics, the help window and the F1 key in each window of the program.
#include "AboutBox.h"
#include "Aide.h"
#include "PlacementAide.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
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

// Turns a qrc address into a resource file name: the path of qrc:/aide/tavrel.html is
// /aide/tavrel.html, and the leading colon makes it :/aide/tavrel.html. A page that cannot be
// opened gives an empty string, so callers check for emptiness before they search the text.
QString lit(const QUrl& page) {
    QFile f(QLatin1Char(':') + page.path());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QTextBrowser* navigateur(const Aide& aide) {
    return aide.navigateur();
}

TEST(Aide, NamesItsHelpFileTavrelHlp) {
    EXPECT_EQ(Aide::fichier(), "TAVREL.HLP");
}

// One row of the topic table: the number asked for, the address it must give, and phrases looked
// for in the page. The phrases are decoded as UTF-8, so accented letters compare correctly.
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
    // Whole words only, because of the \b on both sides: "des" counts, but the same letters inside
    // a longer word do not. Five matches are asked of each page below.
    const QRegularExpression francais(
        QStringLiteral("\\b(le|la|les|des|de|du|un|une|et|vous|est)\\b"));
    for (const Sujet& s : sujets) {
        EXPECT_EQ(Aide::page(s.contexte), QUrl(QString::fromLatin1(s.page)));
        // The search runs on the HTML source, not on the rendered text. A phrase must therefore
        // stand in the page unbroken, with no tag or line break inside it and its accents written
        // as letters rather than entities.
        const QString html = lit(Aide::page(s.contexte));
        ASSERT_FALSE(html.isEmpty()) << s.page;
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"fr\""))) << s.page;
        EXPECT_GE(html.count(francais), 5) << s.page;
        for (const char* mot : s.mots)
            EXPECT_TRUE(html.contains(QString::fromUtf8(mot))) << s.page << ": " << mot;
    }
}

TEST(Aide, HasNoTopicForOtherNumbers) {
    // One help object serves all the numbers, so the window must still be missing after each of
    // them in turn. 2 and 4 are the neighbours of topic 3.
    Aide aide;
    for (int contexte : {0, 2, 4, -1, 1000}) {
        EXPECT_TRUE(Aide::page(contexte).isEmpty()) << contexte;
        aide.ouvre(contexte);
        EXPECT_EQ(aide.fenetre(), nullptr) << contexte;
    }
}

TEST(Aide, OpensOneModelessHelpWindowAtTheTopicAsked) {
    Aide aide;
    aide.ouvre(1);
    // Both pointers are kept for the whole test. The later checks use them again, so they also
    // require that the same window and browser live on through a second request and a close.
    QWidget* fenetre = aide.fenetre();
    QTextBrowser* page = navigateur(aide);
    ASSERT_NE(fenetre, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(fenetre->objectName(), "Aide");
    EXPECT_TRUE(fenetre->isWindow());
    EXPECT_TRUE(fenetre->isVisible());
    // The browser is a part of the help window and not the window itself, which is why the two are
    // asked for separately.
    EXPECT_EQ(page->window(), fenetre);
    EXPECT_EQ(fenetre->windowModality(), Qt::NonModal);
    EXPECT_EQ(page->source(), Aide::page(1));
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Bien placés")));

    aide.ouvre(3);
    EXPECT_EQ(aide.fenetre(), fenetre);
    EXPECT_EQ(page->source(), Aide::page(3));
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Version 1.0")));

    // Closed by the player, it comes back at the next request.
    fenetre->close();
    // The old pointer is read after this call, so closing must hide the window and not delete it.
    aide.ouvre(1);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(page->source(), Aide::page(1));
}

TEST(Aide, FollowsLinksBetweenItsTopics) {
    Aide aide;
    aide.ouvre(3);
    // The relative name resolves against the page being shown: from qrc:/aide/apropos.html it
    // becomes qrc:/aide/tavrel.html. The words checked next are among those required of topic 1.
    navigateur(aide)->setSource(QUrl(QStringLiteral("tavrel.html")));
    EXPECT_TRUE(navigateur(aide)->toPlainText().contains(QStringLiteral("Mal placés")));
}

TEST(Aide, ShowsThePicturesItsPagesName) {
    Aide aide;
    aide.ouvre(1);
    QTextBrowser* fenetre = navigateur(aide);
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int images = 0;
    for (const char* page : {"tavrel.html", "clavier.html"}) {
        const QUrl url(QStringLiteral("qrc:/aide/") + QString::fromLatin1(page));
        // The page is shown before its pictures are asked for, because the browser resolves their
        // relative names against its current source.
        fenetre->setSource(url);
        const QString html = lit(url);
        for (const auto& m : image.globalMatch(html)) {
            ++images;
            // The variant may hold a decoded image or the raw bytes of the file, so the check
            // below fails only when both readings come out empty.
            const QVariant chargee =
                fenetre->loadResource(QTextDocument::ImageResource, QUrl(m.captured(1)));
            EXPECT_FALSE(qvariant_cast<QImage>(chargee).isNull() && chargee.toByteArray().isEmpty())
                << page << ": " << m.captured(1).toStdString();
        }
    }
    // Without this count the loop would pass on pages where the expression matches no picture at
    // all. Adding or removing a picture on either page means changing the number.
    EXPECT_EQ(images, 2) << "the analysis and the statistics";
}

// The history as the keys walk it: where each key takes the page, and which buttons can be
// pressed after it.
TEST(Aide, WalksBackForwardAndToTheContentsByItsKeys) {
    Aide aide;
    aide.ouvre(1);
    QWidget* f = aide.fenetre();
    // The steps below send their keys to the focused widget, and there is none until a window of
    // the application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* precedent = f->findChild<QPushButton*>("BtPrecedent");
    auto* suivant = f->findChild<QPushButton*>("BtSuivant");
    auto* sommaire = f->findChild<QPushButton*>("BtSommaire");
    ASSERT_TRUE(precedent && suivant && sommaire);
    const QUrl jeu = Aide::page(1), contenu(QString::fromLatin1(tavrel::PageSommaire));
    const QUrl clavier(QStringLiteral("qrc:/aide/clavier.html"));
    aide.navigateur()->setSource(clavier); // a link followed

    // One key press and the state it must leave: the page shown, then whether the back and forward
    // buttons are enabled.
    struct Pas {
        const char* touche;
        QKeyCombination combinaison;
        QUrl page;
        bool precedent, suivant;
    };
    // The steps form one walk, each starting where the last one ended, so their order matters. The
    // history starts as game page, keyboard page, with the second showing. Alt+Home adds the
    // contents after them, so two steps back reach the game page and two steps forward return to
    // the contents.
    const Pas pas[] = {
        {"Alt+Left", Qt::ALT | Qt::Key_Left, jeu, false, true},
        {"Alt+Left at the start", Qt::ALT | Qt::Key_Left, jeu, false, true},
        {"Alt+Right", Qt::ALT | Qt::Key_Right, clavier, true, false},
        {"Alt+Right at the end", Qt::ALT | Qt::Key_Right, clavier, true, false},
        {"Alt+Home", Qt::ALT | Qt::Key_Home, contenu, true, false},
        {"Alt+Left from the contents", Qt::ALT | Qt::Key_Left, clavier, true, true},
        {"Alt+Left again", Qt::ALT | Qt::Key_Left, jeu, false, true},
        {"Alt+Right twice", Qt::ALT | Qt::Key_Right, contenu, true, false},
    };
    for (const Pas& p : pas) {
        // From the page, and from whichever control has the focus: the keys work in the window.
        QWidget* cible = QApplication::focusWidget();
        // The focus is read again at each step, since a button that becomes disabled cannot keep
        // it.
        ASSERT_NE(cible, nullptr) << p.touche;
        QTest::keyClick(cible, p.combinaison.key(), p.combinaison.keyboardModifiers());
        // The step named "twice" needs a second press: the first goes from the game page to the
        // keyboard page, this one on to the contents.
        if (std::string_view(p.touche) == "Alt+Right twice")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        // The fragment is dropped so that the comparison is about the page and not the place
        // within it.
        EXPECT_EQ(aide.navigateur()->source().adjusted(QUrl::RemoveFragment), p.page) << p.touche;
        EXPECT_EQ(precedent->isEnabled(), p.precedent) << p.touche;
        EXPECT_EQ(suivant->isEnabled(), p.suivant) << p.touche;
        // If the focus left the help window when a button was disabled, the next key would go to
        // some other window or to none.
        EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget())) << p.touche;
    }
    // The buttons themselves, pressed by the Space key once they have the focus.
    sommaire->setFocus();
    // The walk ended on the contents, so this press asks for the page already shown.
    QTest::keyClick(sommaire, Qt::Key_Space);
    EXPECT_EQ(aide.navigateur()->source(), contenu);
    precedent->setFocus();
    QTest::keyClick(precedent, Qt::Key_Space);
    // Going back once reaches the keyboard page, so asking for the contents while they were
    // showing must not have added a second entry to the history.
    EXPECT_EQ(aide.navigateur()->source(), clavier);
}

TEST(Aide, NamesItsCommandsInFrenchWithTheirKeys) {
    Aide aide;
    aide.ouvre(1);
    struct Cas {
        const char* objet;
        const char* nom;
        const char* touche;
    };
    const Cas cas[] = {{"BtPrecedent", "Précédent", "Alt+Gauche"},
                       {"BtSuivant", "Suivant", "Alt+Droite"},
                       {"BtSommaire", "Sommaire", "Alt+Début"}};
    for (const Cas& c : cas) {
        const auto* b = aide.fenetre()->findChild<QPushButton*>(c.objet);
        ASSERT_NE(b, nullptr) << c.objet;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.nom));
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(c.nom));
        // Only the beginning is compared, so the description may say more after the name of the
        // key.
        EXPECT_TRUE(b->accessibleDescription().startsWith(QString::fromUtf8(c.touche))) << c.objet;
        // A button that refuses the focus could not be reached from the keyboard.
        EXPECT_NE(b->focusPolicy(), Qt::NoFocus) << c.objet;
    }
    EXPECT_EQ(aide.navigateur()->accessibleName(), QStringLiteral("Page d'aide"));
    EXPECT_EQ(aide.navigateur()->objectName(), QStringLiteral("PageAide"));
}

// Every heading of every page is a topic of the contents, and every link of the contents leads
// to a heading that is there.
TEST(Aide, TheContentsListEveryTopicOfEveryPage) {
    const QString sommaire = lit(QUrl(QString::fromLatin1(tavrel::PageSommaire)));
    ASSERT_FALSE(sommaire.isEmpty());
    EXPECT_TRUE(sommaire.contains(QStringLiteral("lang=\"fr\"")));
    // Captures the page name, the anchor if there is one, and the text of the link. A link to a
    // whole page leaves the second capture empty.
    const QRegularExpression lien(
        QStringLiteral("<a href=\"([a-z]+\\.html)(?:#([a-z]+))?\">([^<]+)</a>"));
    // Filled by the first loop, which checks that links lead somewhere, and read by the second,
    // which checks that headings are listed. The loops must stay in this order.
    QSet<QString> liens;
    for (const auto& m : lien.globalMatch(sommaire)) {
        // Key of the form page#anchor. A link without an anchor gives "tavrel.html#", which
        // matches no heading, so linking to a page does not count as listing its topics.
        const QString cible = m.captured(1) + u'#' + m.captured(2);
        liens.insert(cible);
        const QString page = lit(QUrl(QStringLiteral("qrc:/aide/") + m.captured(1)));
        ASSERT_FALSE(page.isEmpty()) << cible.toStdString();
        if (!m.captured(2).isEmpty()) {
            // The anchor must be followed at once by the same words as the link and then the end
            // of the heading. Rewording a heading therefore means rewording its entry in the
            // contents.
            EXPECT_TRUE(page.contains(
                QStringLiteral("<a name=\"%1\"></a>%2</h2>").arg(m.captured(2), m.captured(3))))
                << cible.toStdString();
        }
    }
    const QRegularExpression titre(QStringLiteral("<h2><a name=\"([a-z]+)\"></a>"));
    for (const char* page : {"tavrel.html", "clavier.html"}) {
        const QString html = lit(QUrl(QStringLiteral("qrc:/aide/") + QString::fromLatin1(page)));
        // The loop below sees only headings that begin with an anchor. Equal counts prove that
        // none was passed over.
        EXPECT_EQ(html.count(QStringLiteral("<h2>")), html.count(titre))
            << page << ": a heading without its anchor";
        for (const auto& m : titre.globalMatch(html))
            EXPECT_TRUE(liens.contains(QString::fromLatin1(page) + u'#' + m.captured(1)))
                << page << "#" << m.captured(1).toStdString();
    }
}

// A remembered size taller than the screen is bounded while the help shows, and that bound is
// not taken for the player's choice; a resize by the player is.
TEST(Aide, KeepsThePlayersSizeWhenTheScreenOnlyBoundsItForAWhile) {
    QWidget jeu;
    jeu.resize(300, 200);
    jeu.move(0, 0);
    jeu.show();
    Aide aide;
    aide.setFenetreJeu(&jeu);
    const QSize ecran = jeu.screen()->availableGeometry().size();
    // Too tall on purpose: an available area of 1920 x 1080 gives 640 x 1380, so the height must
    // be cut while the width fits.
    const QSize voulue(ecran.width() / 3, ecran.height() + 300);
    aide.setPlaceGardee(tavrel::PlaceFenetreAide{voulue, QPoint(300, 0)});
    std::vector<tavrel::PlaceFenetreAide> dites;
    QObject::connect(&aide, &Aide::placeChangee,
                     [&](const tavrel::PlaceFenetreAide& p) { dites.push_back(p); });

    aide.ouvre(1);
    EXPECT_LE(aide.fenetre()->frameGeometry().height(), ecran.height()) << "bounded by the screen";
    // A lower limit as well, so that a window shrunk far more than the screen requires does not
    // pass.
    EXPECT_GT(aide.fenetre()->height(), ecran.height() / 2);
    aide.fenetre()->hide();
    // An empty list passes too: the player has changed nothing yet, so nothing has to be told.
    for (const auto& p : dites)
        EXPECT_EQ(p.taille, voulue) << "the bound told as the player's size";

    // Moved by the player: the new place is told, with the size the player gave it.
    aide.ouvre(1);
    aide.fenetre()->move(aide.fenetre()->pos() + QPoint(10, 0));
    aide.fenetre()->hide();
    ASSERT_FALSE(dites.empty());
    // The list is never emptied between openings, so the last entry is the one that reflects the
    // move.
    EXPECT_EQ(dites.back().taille, voulue);

    aide.ouvre(1);
    // Both dimensions fit on the screen, so no bounding mixes with the player's own resize.
    aide.fenetre()->resize(ecran.width() / 4, ecran.height() / 2);
    aide.fenetre()->hide();
    ASSERT_FALSE(dites.empty());
    EXPECT_EQ(dites.back().taille, QSize(ecran.width() / 4, ecran.height() / 2));
}

// Without room beside the game for its own width, the help opens narrower beside it; that width
// is the screen's doing, not the player's, and is not kept as theirs.
TEST(Aide, OpensNarrowerBesideTheGameAndDoesNotKeepThatWidthAsThePlayers) {
    QWidget jeu;
    const QRect ecran = jeu.screen()->availableGeometry();
    // Leaves 450 pixels to the right of the game and none to its left, before window frames are
    // counted. On a width of 1920 the game takes 1470.
    jeu.setGeometry(ecran.left(), ecran.top(), ecran.width() - 450, 200);
    jeu.show();
    Aide aide;
    aide.setFenetreJeu(&jeu);
    std::vector<tavrel::PlaceFenetreAide> dites;
    QObject::connect(&aide, &Aide::placeChangee,
                     [&](const tavrel::PlaceFenetreAide& p) { dites.push_back(p); });

    aide.ouvre(1);
    const QRect aideOuverte = aide.fenetre()->frameGeometry();
    EXPECT_LE(aideOuverte.width(), 450);
    // The help must use nearly all the room there is, not shrink to some smaller fixed width.
    EXPECT_GT(aideOuverte.width(), 400);
    EXPECT_FALSE(aideOuverte.intersects(jeu.frameGeometry()));
    // A vertical move makes the help tell its place without touching the width, which is what the
    // last check compares.
    aide.fenetre()->move(aide.fenetre()->pos() + QPoint(0, 10));
    aide.fenetre()->hide();
    ASSERT_FALSE(dites.empty());
    EXPECT_GT(dites.back().taille.width(), aide.fenetre()->width())
        << "the narrower width kept as the player's";
}

// Where the game put the help is chosen afresh at each opening, for the game's place and size
// then; where the player put it is kept.
TEST(Aide, PlacesItselfAfreshEachTimeUnlessThePlayerMovedIt) {
    QWidget jeu;
    const QRect ecran = jeu.screen()->availableGeometry();
    jeu.setGeometry(ecran.left(), ecran.top(), 200, 200);
    jeu.show();
    Aide aide;
    aide.setFenetreJeu(&jeu);
    aide.ouvre(1);
    // Hidden without having been moved, so the place it had is still the game's choice and may be
    // dropped at the next opening.
    aide.fenetre()->hide();

    // The game grows (a larger window size): its old place beside it would now cover it.
    jeu.setGeometry(ecran.left(), ecran.top(), 400, 200);
    aide.ouvre(1);
    EXPECT_FALSE(aide.fenetre()->frameGeometry().intersects(jeu.frameGeometry()));

    // Where its own width fits on the screen, as a remembered place must.
    const QPoint ici(ecran.left() + 100, aide.fenetre()->pos().y());
    // At 100 from the left edge, the help starts within the 400 pixels that the game now covers. A
    // fresh placement would have gone beside the game instead.
    aide.fenetre()->move(ici);
    aide.fenetre()->hide();
    aide.ouvre(1);
    EXPECT_EQ(aide.fenetre()->pos(), ici) << "the player's place, over the game as they chose";
}

// Where the help window goes beside a game window of 640 x 480 (frames), on a screen whose
// available part is 1920 x 1170 from (0, 30).
TEST(PlacementAide, GoesRightOfTheGameIfThereIsRoomElseLeftElseWhereItCoversTheLeast) {
    // QRect takes a position and a size, so the area ends before x 1920 and before y 1200.
    const QRect ecran(0, 30, 1920, 1170);
    struct Cas {
        const char* nom;
        QPoint jeu;
        QSize aide;
        QRect attendue;
    };
    // The help lines up with the top of the game unless the screen prevents it. A game at x 100
    // ends at 740, where the help starts. A game at 1300 leaves no room on its right, so the help
    // goes to 1300 - 570 = 730. With the game at y 900, a height of 650 would end at 1550, so the
    // top moves up to 1200 - 650 = 550.
    const Cas cas[] = {
        {"room on the right", {100, 100}, {570, 650}, {740, 100, 570, 650}},
        {"just room on the right", {710, 100}, {570, 650}, {1350, 100, 570, 650}},
        {"no room on the right: left", {1300, 100}, {570, 650}, {730, 100, 570, 650}},
        {"just room on the left", {710, 100}, {710, 650}, {0, 100, 710, 650}},
        {"too low: moved up", {100, 900}, {570, 650}, {740, 550, 570, 650}},
        {"above the screen's top: moved down", {100, 0}, {570, 650}, {740, 30, 570, 650}},
        {"no room either side, more on the left: narrower, left of the game",
         {1000, 100},
         {1200, 650},
         {0, 100, 1000, 650}},
        {"no room either side, more on the right: narrower, right of the game",
         {200, 100},
         {1200, 650},
         {840, 100, 1080, 650}},

        {"taller than the screen: as tall as it", {100, 100}, {570, 1500}, {740, 30, 570, 1170}},
    };
    for (const Cas& c : cas) {
        const QRect jeu(c.jeu, QSize(640, 480));
        const QRect r = tavrel::placeAcoteDuJeu(jeu, c.aide, ecran);
        EXPECT_EQ(r, c.attendue) << c.nom;
        EXPECT_TRUE(ecran.contains(r)) << c.nom;
        // The wider of the two free strips. QRect::right() is the last pixel inside, so the
        // difference is the exact number of free pixels: for a game at x 100, 1919 - 739 = 1180 on
        // the right against 100 on the left.
        const int place = std::max(ecran.right() - jeu.right(), jeu.left() - ecran.left());
        // Help that fits in that strip at its full width has no reason to touch the game. The
        // narrowed rows are held to their expected rectangle alone.
        if (c.aide.width() <= place) {
            EXPECT_FALSE(r.intersects(jeu)) << c.nom << ": over the board";
        }
    }
}

// On a screen of 1280 x 1024, where a help window of 570 fits on neither side of the game.
TEST(PlacementAide, IsMadeNarrowerBesideTheGameBeforeItCoversAnyOfIt) {
    const QRect ecran(0, 0, 1280, 1024);
    struct Cas {
        const char* nom;
        int x;
        QRect attendue;
    };
    // At x 100 the game ends at 740 and leaves 540, so the width drops from 570 to 540. At 320
    // both sides leave 320, and a help 360 wide covers 40 pixels of the game, on the right since
    // the sides are equal. At 330 the left side covers 30 pixels and the right would cover 50, so
    // the left is taken.
    const Cas cas[] = {
        {"more room on the right", 100, {740, 100, 540, 650}},
        {"more room on the left", 540, {0, 100, 540, 650}},
        {"too little either side, as much: against the right edge", 320, {920, 100, 360, 650}},
        {"too little either side, less covered on the left: against it", 330, {0, 100, 360, 650}},
    };
    for (const Cas& c : cas) {
        const QRect jeu(QPoint(c.x, 100), QSize(640, 480));
        const QRect r = tavrel::placeAcoteDuJeu(jeu, QSize(570, 650), ecran);
        EXPECT_EQ(r, c.attendue) << c.nom;
        EXPECT_TRUE(ecran.contains(r)) << c.nom;
        // Above this width the help was narrowed to fit and must leave the game clear. The last
        // two rows, 360 wide, may overlap it.
        if (r.width() > tavrel::LargeurAideLisible) {
            EXPECT_FALSE(r.intersects(jeu)) << c.nom << ": over the game";
        }
    }
}

// The remembered place is an offset from the game's top left corner, so it follows the game when
// that moves. It is used only if the whole help window then lies on the screen.
TEST(PlacementAide, KeepsARememberedPlaceOnlyWhileItLiesOnTheScreen) {
    const QRect ecran(0, 0, 1920, 1200);
    const QRect jeu(300, 200, 640, 480);
    struct Cas {
        const char* nom;
        QRect jeu;
        QPoint decalage;
        QRect attendue;
    };
    // For the first row, 300 + 0 and 200 + 490 give (300, 690), and the bottom at 1190 is within
    // 1200. An offset of -520 would start at -220, so the help goes to the game's right edge, 940.
    // With the game at x 1200, the offset leads to 1850 and the right side has too little room, so
    // the left gives 1200 - 500 = 700.
    const Cas cas[] = {
        {"below the game", jeu, {0, 490}, {300, 690, 500, 500}},
        {"over the game, where the player put it", jeu, {100, 100}, {400, 300, 500, 500}},
        {"left of the game, off the screen: beside it instead",
         jeu,
         {-520, 0},
         {940, 200, 500, 500}},
        {"right of a game moved right, off the screen: beside it instead",
         jeu.translated(900, 0),
         {650, 0},
         {700, 200, 500, 500}},
        {"below a game moved down, off the screen: beside it instead",
         jeu.translated(0, 500),
         {0, 490},
         {940, 700, 500, 500}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(tavrel::placeGardee(c.jeu, {500, 500}, c.decalage, ecran), c.attendue) << c.nom;
}

// A main window with its topic, a field in it, and a dialog it owns that has none of its own,
// as the champion dialog.
class ToucheF1 : public ::testing::Test {
protected:
    Aide aide;
    // Declared ahead of the pointers below because members are built in order and these widgets
    // take it as their parent. It deletes them with itself.
    QWidget principale;
    QLineEdit* champ = new QLineEdit(&principale);
    QDialog* sansSujet = new QDialog(&principale);
    // Its chain of parents runs through the dialog to the main window, which has topic 1. That
    // lets a test see whether the search for a topic wrongly goes past the dialog.
    QLineEdit* champDialogue = new QLineEdit(sansSujet);

    ToucheF1() {
        tavrel::setContexteAide(&principale, 1);
        tavrel::installeTouchesAide(aide, Qt::Key_F1);
    }

    // The topic the player can see at this moment. A window not yet made, or one that is hidden,
    // gives an empty address, so a page left from an earlier opening is not mistaken for a new
    // one.
    QUrl sujetOuvert() const {
        const QTextBrowser* f = navigateur(aide);
        return f && f->window()->isVisible() ? f->source() : QUrl();
    }
};

TEST_F(ToucheF1, InTheMainWindowOpensTopicOne) {
    for (QWidget* cible : {static_cast<QWidget*>(champ), &principale}) {
        // Hidden between the two targets, so the second must open the help by its own key press.
        // On the first pass there is no window yet.
        if (aide.fenetre())
            aide.fenetre()->hide();
        QTest::keyClick(cible, Qt::Key_F1);
        EXPECT_EQ(sujetOuvert(), Aide::page(1)) << cible->metaObject()->className();
    }
}

TEST_F(ToucheF1, InADialogWithoutTopicDoesNothingEvenWhenItsOwnerHasOne) {
    // 0 stands for no topic. The search must stop at the dialog and not go on to its owner, which
    // would give 1.
    EXPECT_EQ(tavrel::contexteAideDepuis(champDialogue), 0);
    QTest::keyClick(champDialogue, Qt::Key_F1);
    QTest::keyClick(sansSujet, Qt::Key_F1);
    // The window must not even have been made, which is stricter than its being hidden.
    EXPECT_EQ(aide.fenetre(), nullptr);
}

// Counts the F1 presses that reach the widget it watches.
class Temoin : public QObject {
public:
    int f1 = 0;

protected:
    // Counts presses and not releases, so one keyClick adds one. Returning false lets the event go
    // on to the widget as if nobody watched.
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
    // In the main window the key opens help and must be stopped before the field's own filters see
    // it, hence 0. In the dialog without a topic the field must receive it as an ordinary key,
    // hence 1.
    for (const Cas& c : {Cas{champ, 0}, Cas{champDialogue, 1}}) {
        Temoin temoin;
        c.cible->installEventFilter(&temoin);
        QTest::keyClick(c.cible, Qt::Key_F1);
        c.cible->removeEventFilter(&temoin);
        // Both targets are line edits, so the class of the parent is what tells the two cases
        // apart in a failure message.
        EXPECT_EQ(temoin.f1, c.recues) << c.cible->parentWidget()->metaObject()->className();
    }
}

TEST_F(ToucheF1, InTheOpenAboutBoxOpensTopicThreeAndLeavesTheBoxOpen) {
    tavrel::TAboutBox boite(&principale);
    bool ouverte = false;
    QUrl sujet;
    QWindow* proprietaire = nullptr;
    // exec() does not return while the box is open, so the checks on the open box run from its
    // event loop. They store what they see in the variables above, which are tested after it
    // closes.
    QTimer::singleShot(0, &boite, [&] {
        QTest::keyClick(boite.findChild<QPushButton*>("BtOK"), Qt::Key_F1);
        ouverte = boite.isVisible();
        sujet = sujetOuvert();
        if (aide.fenetre())
            proprietaire = aide.fenetre()->windowHandle()->transientParent();
        // Ends exec(); without it the test would wait forever.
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
    // The same help window was tied to the box a moment ago. That tie must be undone at this
    // opening, since the box is now closed.
    EXPECT_EQ(aide.fenetre()->windowHandle()->transientParent(), nullptr);
}

TEST_F(ToucheF1, StopsWorkingWhenTheHelpGoes) {
    // A second help object with its own F1 handling, beside the one the fixture installed. It is
    // destroyed before the key is pressed.
    auto ephemere = std::make_unique<Aide>();
    tavrel::installeTouchesAide(*ephemere, Qt::Key_F1);
    ephemere.reset();
    QTest::keyClick(champ, Qt::Key_F1); // must not reach the destroyed help
    // The fixture's own help must still answer: removing one handler may not disturb the other.
    EXPECT_EQ(sujetOuvert(), Aide::page(1));
}

} // namespace
