// The "Statistiques" dialog on the offscreen platform: the figures of the level chosen, the
// chart of winning rows as drawn, and a reset only once confirmed, never by keys typed on.
#include "DialogueStatistiques.h"
#include "GraphiqueLignes.h"
#include "Mots.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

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
    EXPECT_EQ(dialogue.valeur("Taux de victoire"), "75,0\u00A0%");
    EXPECT_EQ(dialogue.valeur("Rangée moyenne des victoires"), "4,00");
    EXPECT_EQ(dialogue.valeur("Série en cours"), "0");
    EXPECT_EQ(dialogue.valeur("Meilleure série"), "3");
    dialogue.montreNiveau(1);
    EXPECT_EQ(dialogue.valeur("Gagnées"), "1");
    EXPECT_EQ(dialogue.valeur("Rangée moyenne des victoires"), "10,00");
    EXPECT_EQ(dialogue.graphique()->victoires()[9], 1u);
    dialogue.montreNiveau(2);
    EXPECT_EQ(dialogue.valeur("Parties commencées"), "0");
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
    EXPECT_GT(six, 10);
    EXPECT_NEAR(trois, 2 * six, 2); // two wins in row 3, one in row 6
    for (int ligne : {1, 2, 4, 5, 7, 12})
        EXPECT_EQ(pixelsDeBarre(image, g, ligne), 0) << "row " << ligne;
    EXPECT_TRUE(g.barre(1).isEmpty());
    EXPECT_TRUE(g.accessibleDescription().contains("rangée 3 : 2"));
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

// Hands each message box that opens to `repond`, from inside the box's own event loop, until the
// returned timer goes.
std::unique_ptr<QTimer> repondAuxBoites(std::function<void(QMessageBox&)> repond) {
    auto minuterie = std::make_unique<QTimer>();
    minuterie->setInterval(10);
    QObject::connect(minuterie.get(), &QTimer::timeout, [repond] {
        // Keys go where a player's would: to the box once it is the active window. Under load
        // it may be shown before it is active, and a key typed then reached the window below.
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (boite->isVisible() && QApplication::activeWindow() == boite)
                repond(*boite);
    });
    minuterie->start();
    return minuterie;
}

void tapeSurLeFocus(Qt::Key touche, Qt::KeyboardModifiers mod = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, touche, mod);
}

TEST_F(Dialogue, ReturnThenReturnAgainClosesTheWindowAndResetsNothing) {
    DialogueStatistiques dialogue(carnet_);
    dialogue.montreNiveau(0);
    const Statistiques avant = carnet_.totaux();
    QStringList reinitialises;
    QObject::connect(&dialogue, &DialogueStatistiques::niveauReinitialise,
                     [&](const QString& niveau) { reinitialises << niveau; });
    // A box that opens on the first Return takes the second, as a player typing on would.
    int boites = 0;
    const auto minuterie = repondAuxBoites([&](QMessageBox&) {
        ++boites;
        tapeSurLeFocus(Qt::Key_Return);
    });
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
    auto* fermer = dialogue.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    EXPECT_TRUE(fermer->isDefault());
    EXPECT_FALSE(dialogue.boutonReinitialiser()->isDefault());

    tapeSurLeFocus(Qt::Key_Return);
    if (dialogue.isVisible())
        tapeSurLeFocus(Qt::Key_Return);
    EXPECT_EQ(boites, 0);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
    EXPECT_TRUE(reinitialises.isEmpty());
    EXPECT_EQ(carnet_.totaux(), avant);
}

TEST_F(Dialogue, ReturnOnTheResetButtonAsksAndReturnAgainKeepsTheFigures) {
    DialogueStatistiques dialogue(carnet_);
    dialogue.montreNiveau(0);
    const Statistiques avant = carnet_.totaux();
    int boites = 0;
    const auto minuterie = repondAuxBoites([&](QMessageBox&) {
        ++boites;
        tapeSurLeFocus(Qt::Key_Return);
    });
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
    dialogue.boutonReinitialiser()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(dialogue.boutonReinitialiser()->hasFocus());

    tapeSurLeFocus(Qt::Key_Return);
    EXPECT_EQ(boites, 1) << "the button with the focus asks";
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(carnet_.totaux(), avant);
}

// An answer to the reset's confirmation: a key typed on its focus, or a button clicked.
struct CasConfirmation {
    const char* nom;
    Qt::Key touche;
    Qt::KeyboardModifiers mod;
    const char* bouton; // clicked instead of the key, when given
    bool remiseAZero;
};

void repondPar(QMessageBox& boite, const CasConfirmation& c) {
    if (!c.bouton) {
        tapeSurLeFocus(c.touche, c.mod);
        return;
    }
    for (QAbstractButton* b : boite.buttons())
        if (b->text() == QString::fromUtf8(c.bouton))
            return b->click();
    boite.reject(); // no such button: the box goes all the same
}

TEST_F(Dialogue, TheResetsConfirmationIsAFrenchYesOrNoWhoseKeysMeanNo) {
    const std::vector<CasConfirmation> table{
        {"Return", Qt::Key_Return, {}, nullptr, false},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, nullptr, false},
        {"Escape", Qt::Key_Escape, {}, nullptr, false},
        {"Non clicked", {}, {}, "&Non", false},
        {"Oui clicked", {}, {}, "&Oui", true},
    };
    for (const CasConfirmation& c : table) {
        SCOPED_TRACE(c.nom);
        CarnetStatistiques carnet;
        carnet.charge(carnet_.totaux());
        DialogueStatistiques dialogue(carnet);
        dialogue.montreNiveau(0);
        QString question;
        QStringList boutons;
        const auto minuterie = repondAuxBoites([&](QMessageBox& boite) {
            question = boite.text();
            for (QAbstractButton* b : boite.buttons())
                boutons << b->text();
            boutons.sort();
            repondPar(boite, c);
        });
        dialogue.boutonReinitialiser()->click();
        EXPECT_EQ(question, QStringLiteral("Remettre à zéro les statistiques du niveau "
                                           "Facile\u00A0?"));
        EXPECT_EQ(boutons, (QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui")}));
        EXPECT_EQ(dialogue.valeur("Gagnées"), c.remiseAZero ? "0" : "3");
        EXPECT_EQ(carnet.totaux()[0] == StatsNiveau{}, c.remiseAZero);
    }
}

// The rate and the mean row were written by Qt's French locale; the game's words write them the
// same, ties (exact halves in binary) rounded away from zero and the last nine becoming a carry.
TEST(FiguresStatistiques, AreWrittenAsQtsFrenchLocaleWroteThem) {
    const QLocale francais(QLocale::French, QLocale::France);
    std::vector<double> valeurs{0.0,   -0.0,  4.125,  0.125, 2.5,       12.25,  12.75,
                                0.005, 1.005, 99.95,  99.99, 9.995,     100.0,  4.0 / 3,
                                7.5,   0.05,  -4.125, -0.04, 66.666666, 999.49, 1.0 / 1024};
    const unsigned graine = 20270102;
    std::printf("seed %u\n", graine);
    std::mt19937 tirage(graine);
    std::uniform_int_distribution<int> commencees(1, 5000);
    for (int i = 0; i < 2000; ++i) {
        // A rate of wins in percent and a mean row, as the statistics compute them.
        const int n = commencees(tirage);
        const int gagnees = std::uniform_int_distribution<int>(0, n)(tirage);
        valeurs.push_back(double(gagnees) / n * 100);
        const int total = std::uniform_int_distribution<int>(gagnees, 12 * gagnees)(tirage);
        if (gagnees > 0)
            valeurs.push_back(double(total) / gagnees);
    }
    for (const double x : valeurs)
        for (const int decimales : {0, 1, 2, 3})
            ASSERT_EQ(decimalEcrit(x, decimales),
                      francais.toString(x, 'f', decimales).toStdString())
                << x << " to " << decimales << " places, seed " << graine;
}

} // namespace
} // namespace tavrel
