// The champion caption: in its designed font (Times New Roman 19) whenever it fits in the
// window, and whole, to its last letter, when a sixteen-letter name would run past the edge.
#include "DRLabel.h"
#include "FenetreTest.h"
#include "Fonts.h"

#include <QImage>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class ChampionLongTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
        label = ctrl<DRLabel>(QStringLiteral("LabChampion"));
        ASSERT_NE(label, nullptr);
    }
    void nomme(const char* champion) {
        jeu().records.ChampionNormal = champion;
        jeu().Affiche_Score();
    }
    // Columns of the window, right of x0 on the caption's line, where the caption's aqua ink is.
    int derniereColonneEncree(const QImage& image) {
        int derniere = -1;
        for (int y = label->y(); y < label->y() + label->height(); ++y)
            for (int x = label->x(); x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 255, 255))
                    derniere = std::max(derniere, x);
        return derniere;
    }
    DRLabel* label = nullptr;
};

TEST_F(ChampionLongTest, aCaptionThatFitsKeepsItsDesignedFontAndPlace) {
    const QFont dessinee = vclFont(QStringLiteral("Times New Roman"), 19);
    for (const char* nom : {"", "ALPHA", "JEAN DUPONT"}) {
        SCOPED_TRACE(nom);
        nomme(nom);
        EXPECT_EQ(label->font(), dessinee);
        EXPECT_EQ(label->pos(), QPoint(264, 8));
        EXPECT_EQ(label->font().stretch(), dessinee.stretch());
    }
}

TEST_F(ChampionLongTest, theWidestSixteenLetterNamesStayWholeInsideTheWindow) {
    const QFont dessinee = vclFont(QStringLiteral("Times New Roman"), 19);
    for (const char* nom : {"WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM", "HÉLOÏSE DURAND-M"}) {
        SCOPED_TRACE(nom);
        nomme(nom);
        const QString caption = QString::fromUtf8("CHAMPION EN TITRE: ") + QString::fromUtf8(nom);
        ASSERT_EQ(label->caption(), caption);
        // Too wide in the designed font: the fault shows only if this holds.
        ASSERT_GT(264 + QFontMetrics(dessinee).horizontalAdvance(caption), 634);
        EXPECT_EQ(label->pos(), QPoint(264, 8));
        EXPECT_LE(label->geometry().right(), 633);
        // Still the caption's face, no smaller than needed to be read.
        EXPECT_EQ(label->font().family(), dessinee.family());
        EXPECT_GE(label->font().pixelSize(), 15);
        // The last letter is drawn, inside the window.
        const QImage image = fenetre->grab().toImage();
        const int derniere = derniereColonneEncree(image);
        EXPECT_GT(derniere, label->geometry().right() - 12);
        EXPECT_LT(derniere, 634);
    }
    // Back to a short name: the designed font again.
    nomme("ALPHA");
    EXPECT_EQ(label->font(), dessinee);
}

} // namespace
