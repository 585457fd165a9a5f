// The game's look, pixel for pixel: the main window as it first shows (a fresh records file, and
// one with a champion), the About box and the champion dialog, rendered on the offscreen
// platform and compared with the pictures in references/. Code changes that are meant to leave
// the look alone must leave every pixel alone.
//
// After a change that is meant to change the look, take the pictures again and look at them
// before committing them:
//   TAVREL_NOUVELLES_REFERENCES=1 build/tests/window_test_apparence
// On a mismatch the picture obtained is left in $TMPDIR/tavrel-apparence/ beside the reference.
#include "AboutBox.h"
#include "Champion.h"
#include "FenetreTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The references sit beside this file in the source tree.
QString dossierReferences() {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/references");
}

QImage image(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when the image is its reference; otherwise what differs, with the image kept for a look.
std::string ecartAvecReference(const QImage& obtenue, const QString& nom) {
    const QString chemin = dossierReferences() + QLatin1Char('/') + nom + QStringLiteral(".png");
    if (qEnvironmentVariableIntValue("TAVREL_NOUVELLES_REFERENCES") == 1) {
        QDir().mkpath(dossierReferences());
        return obtenue.save(chemin, "PNG") ? std::string() : "cannot write " + chemin.toStdString();
    }
    QImage reference(chemin, "PNG");
    if (reference.isNull())
        return "no reference " + chemin.toStdString();
    reference = reference.convertToFormat(QImage::Format_RGB32);

    std::string ecart;
    if (reference.size() != obtenue.size()) {
        ecart = "size " + std::to_string(obtenue.width()) + "x" + std::to_string(obtenue.height()) +
                ", reference " + std::to_string(reference.width()) + "x" +
                std::to_string(reference.height());
    } else {
        long differents = 0;
        QPoint premier;
        for (int y = 0; y < obtenue.height(); ++y)
            for (int x = 0; x < obtenue.width(); ++x)
                if (obtenue.pixel(x, y) != reference.pixel(x, y) && differents++ == 0)
                    premier = {x, y};
        if (differents == 0)
            return {};
        ecart = std::to_string(differents) + " pixels differ, the first at " +
                std::to_string(premier.x()) + "," + std::to_string(premier.y()) + ": " +
                QColor(obtenue.pixel(premier)).name().toStdString() + " instead of " +
                QColor(reference.pixel(premier)).name().toStdString();
    }
    const QString garde = QDir::temp().filePath(QStringLiteral("tavrel-apparence"));
    QDir().mkpath(garde);
    obtenue.save(garde + QLatin1Char('/') + nom + QStringLiteral(".png"), "PNG");
    return ecart + "; obtained: " + garde.toStdString() + "/" + nom.toStdString() + ".png";
}

class ApparenceTest : public FenetreTest {
protected:
    void SetUp() override {
        // A blinking text cursor would make the dialog's picture depend on the moment.
        QApplication::setCursorFlashTime(0);
        FenetreTest::SetUp();
    }

    // The window shown and started as the player first sees it.
    QImage premiereImage() {
        fenetre->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return jeu().Niveau == "NORMAL"; }));
        QApplication::processEvents();
        return image(*fenetre);
    }

    // A dialog as it opens; it is shown without its modal loop, which changes nothing of its look.
    static QImage ouvert(QDialog& dialogue) {
        dialogue.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
        QApplication::processEvents();
        const QImage im = image(dialogue);
        dialogue.hide();
        return im;
    }
};

TEST_F(ApparenceTest, theMainWindowWithAFreshRecordsFileLooksAsItDid) {
    EXPECT_EQ(ecartAvecReference(premiereImage(), QStringLiteral("fenetre_depart")), "");
}

TEST_F(ApparenceTest, theMainWindowWithAChampionLooksAsItDid) {
    QFile f(cheminRecords);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NORMAL]\nScore=70\nChampion=ALICE\n");
    f.close();
    // The file is read once, as the program starts.
    recree();
    EXPECT_EQ(ecartAvecReference(premiereImage(), QStringLiteral("fenetre_champion")), "");
}

// Title bar and task bar sizes, and the larger ones that dense screens pick.
TEST_F(ApparenceTest, theWindowCarriesItsIconOnceShownAtTheSizesOfTitleAndTaskBars) {
    premiereImage();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fenetre->windowIcon().isNull(); }));
    EXPECT_EQ(fenetre->windowIcon().availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}}));
}

// The title picture and the icon are read by their own decoders: had Qt been left to find one,
// it would have loaded every image plugin of the system first (JPEG, GIF, ICO…), which costs
// the start-up its time and memory.
TEST_F(ApparenceTest, theWindowAndItsIconAreReadWithoutLoadingTheSystemsImagePlugins) {
    premiereImage();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fenetre->windowIcon().isNull(); }));
    QFile cartes(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(cartes.open(QIODevice::ReadOnly));
    const QString chargees = QString::fromLocal8Bit(cartes.readAll());
    EXPECT_FALSE(chargees.contains(QStringLiteral("/imageformats/"))) << chargees.toStdString();
}

TEST_F(ApparenceTest, theAboutBoxLooksAsItDid) {
    TAboutBox boite;
    EXPECT_EQ(ecartAvecReference(ouvert(boite), QStringLiteral("apropos")), "");
}

TEST_F(ApparenceTest, theChampionDialogLooksAsItDid) {
    TChampion dialogue;
    EXPECT_EQ(ecartAvecReference(ouvert(dialogue), QStringLiteral("champion")), "");
}

} // namespace
