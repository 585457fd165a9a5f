// The "Statistiques" dialog on the offscreen platform: the figures of the level chosen, the
// chart of winning rows as drawn, and a reset only once confirmed.
#include "DialogueStatistiques.h"
#include "GraphiqueLignes.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// Records a game won in row `ligne`: the winning row is itself counted by LigneJouee, and
// PartieGagnee then gets the same number, so rows played and winning row agree.
void gagne(CarnetStatistiques& carnet, const char* niveau, int ligne) {
    carnet.PartieCommencee(niveau);
    for (int i = 0; i < ligne; ++i)
        carnet.LigneJouee();
    carnet.PartieGagnee(ligne);
}

// A loss uses up all twelve rows, so LigneJouee is called 12 times before PartiePerdue.
void perd(CarnetStatistiques& carnet, const char* niveau) {
    carnet.PartieCommencee(niveau);
    for (int i = 0; i < 12; ++i)
        carnet.LigneJouee();
    carnet.PartiePerdue();
}

class Dialogue : public ::testing::Test {
protected:
    // FACILE gets wins in rows 3, 3 and 6 and then a loss, NORMAL one win in row 10, and the third
    // level nothing. The loss must come last: it brings the current streak down to 0 while the
    // best one stays at 3.
    void SetUp() override {
        gagne(carnet_, "FACILE", 3);
        gagne(carnet_, "FACILE", 3);
        gagne(carnet_, "FACILE", 6);
        perd(carnet_, "FACILE");
        gagne(carnet_, "NORMAL", 10);
    }
    CarnetStatistiques carnet_;
};

TEST_F(Dialogue, ShowsTheFiguresOfTheLevelChosen) {
    DialogueStatistiques dialogue(carnet_);
    EXPECT_EQ(dialogue.windowTitle(), "Statistiques");
    dialogue.montreNiveau(0);
    EXPECT_EQ(dialogue.valeur("Parties commencées"), "4");
    EXPECT_EQ(dialogue.valeur("Gagnées"), "3");
    EXPECT_EQ(dialogue.valeur("Perdues"), "1");
    EXPECT_EQ(dialogue.valeur("Abandonnées"), "0");
    // 3 wins out of 4 games, written with a decimal comma and a no-break space before the percent
    // sign.
    EXPECT_EQ(dialogue.valeur("Taux de victoire"), "75,0\u00A0%");
    // (3 + 3 + 6) / 3 = 4; the lost game's twelve rows do not enter the mean.
    EXPECT_EQ(dialogue.valeur("Ligne moyenne des victoires"), "4,00");
    EXPECT_EQ(dialogue.valeur("Série en cours"), "0");
    EXPECT_EQ(dialogue.valeur("Meilleure série"), "3");
    dialogue.montreNiveau(1);
    EXPECT_EQ(dialogue.valeur("Gagnées"), "1");
    EXPECT_EQ(dialogue.valeur("Ligne moyenne des victoires"), "10,00");
    // The array counts from zero, so row 10 is at index 9.
    EXPECT_EQ(dialogue.graphique()->victoires()[9], 1u);
    dialogue.montreNiveau(2);
    EXPECT_EQ(dialogue.valeur("Parties commencées"), "0");
    // With no game played there is no rate to compute, and a dash stands in for it.
    EXPECT_EQ(dialogue.valeur("Taux de victoire"), "—");
}

// The highlight colour the bars are filled with, counted down the middle of a row's column.
int pixelsDeBarre(const QImage& image, const GraphiqueLignes& g, int ligne) {
    // Mirrors the chart's layout: twelve equal columns between margins of 8 pixels. At a width of
    // 480 a column is 38.67 wide, so row 3 is sampled at x = 8 + 96 = 104.
    const double pas = (g.width() - 16) / 12.0;
    const int x = 8 + static_cast<int>(pas * (ligne - 0.5));
    const QRgb barre = g.palette().highlight().color().rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixel(x, y) == barre;
    return n;
}

TEST_F(Dialogue, TheChartDrawsABarAsHighAsEachRowsWins) {
    DialogueStatistiques dialogue(carnet_);
    dialogue.montreNiveau(0);
    GraphiqueLignes& g = *dialogue.graphique();
    g.resize(480, 240);
    const QImage image = g.grab().toImage();
    const int trois = pixelsDeBarre(image, g, 3), six = pixelsDeBarre(image, g, 6);
    // Without this lower bound an empty chart would pass the next check, since 0 is twice 0.
    EXPECT_GT(six, 10);
    EXPECT_NEAR(trois, 2 * six, 2); // two wins in row 3, one in row 6
    // Row 12 is where the lost game ended, so a bar there would mean that losses are drawn too.
    for (int ligne : {1, 2, 4, 5, 7, 12})
        EXPECT_EQ(pixelsDeBarre(image, g, ligne), 0) << "row " << ligne;
    EXPECT_TRUE(g.barre(1).isEmpty());
    EXPECT_TRUE(g.accessibleDescription().contains("ligne 3 : 2"));
}

TEST_F(Dialogue, ResetsTheLevelShownOnlyOnceConfirmed) {
    DialogueStatistiques dialogue(carnet_);
    dialogue.montreNiveau(0);
    QStringList demandes, reinitialises;
    bool accepte = false;
    // Captures `accepte` by reference, so changing it later changes the answer to the next click.
    dialogue.setConfirmation([&](QWidget*, const QString& niveau) {
        demandes << niveau;
        return accepte;
    });
    QObject::connect(&dialogue, &DialogueStatistiques::niveauReinitialise,
                     [&](const QString& niveau) { reinitialises << niveau; });

    dialogue.boutonReinitialiser()->click();
    // The question is put with the level's display name, while the signal below carries its key,
    // "FACILE".
    EXPECT_EQ(demandes, QStringList{"Facile"});
    EXPECT_TRUE(reinitialises.isEmpty());
    EXPECT_EQ(dialogue.valeur("Gagnées"), "3");

    accepte = true;
    dialogue.boutonReinitialiser()->click();
    EXPECT_EQ(reinitialises, QStringList{"FACILE"});
    EXPECT_EQ(dialogue.valeur("Gagnées"), "0");
    // The reset reaches the fixture's own record book, and NORMAL's single win must survive it.
    EXPECT_EQ(carnet_.totaux()[0], StatsNiveau{});
    EXPECT_EQ(Gagnees(carnet_.totaux()[1]), 1u);
}

} // namespace
} // namespace tavrel
