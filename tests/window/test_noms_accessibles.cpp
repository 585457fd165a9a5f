// The French names a screen reader reads from the board: holes, palette pegs, counts and code,
// as the accessibility layer exposes them, following the game as it is played.
#include "ClavierTest.h"

#include <QAccessible>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class NomsAccessiblesTest : public ClavierTest {
protected:
    QString nom(const QString& objet) {
        QWidget* w = ctrl(objet);
        if (!w)
            return QStringLiteral("<none>");
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        return i ? i->text(QAccessible::Name) : QStringLiteral("<no interface>");
    }
};

TEST_F(NomsAccessiblesTest, thePalettePegsSayTheirColourAndKeys) {
    const char* attendus[] = {"Blanc, touche 1 ou B",       "Jaune, touche 2 ou J",
                              "Vert, touche 3 ou V",        "Rouge, touche 4 ou R",
                              "Bleu marine, touche 5 ou M", "Noir, touche 6 ou N"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(nom(QStringLiteral("Coul%1").arg(k)), QString::fromUtf8(attendus[k - 1]));
}

TEST_F(NomsAccessiblesTest, theGroupsTheBoardThePictureAndTheCoversAreNamed) {
    EXPECT_EQ(nom("GroupBox1"), QStringLiteral("Choix des couleurs"));
    EXPECT_EQ(nom("GroupPlaces"), QStringLiteral("Bien placés"));
    EXPECT_EQ(nom("GroupCouleurs"), QStringLiteral("Mal placés"));
    EXPECT_EQ(nom("FondPions"), QStringLiteral("Plateau"));
    EXPECT_EQ(nom("Image1"), QStringLiteral("Tavrel"));
    EXPECT_EQ(nom("Lab2"), QStringLiteral("Pion 2 caché"));
}

TEST_F(NomsAccessiblesTest, holesCountsAndCodeFollowTheGame) {
    EXPECT_EQ(nom("Shape11"), QStringLiteral("Rangée 1, trou 1 : vide"));
    EXPECT_EQ(nom("ShapeFond"), QStringLiteral("Code caché"));
    EXPECT_EQ(nom("Shape3"), QStringLiteral("Code, pion 3 : caché"));

    tapeScript("4");
    EXPECT_EQ(nom("Shape11"), QStringLiteral("Rangée 1, trou 1 : rouge"));
    tapeScript("<#");
    EXPECT_EQ(nom("Shape11"), QStringLiteral("Rangée 1, trou 1 : vide"));

    // A losing row: every colour of the code one place along, so all are misplaced or absent.
    tapeCouleurs(perdante());
    const auto& p = jeu().plateau();
    const auto accord = [](int n, const char* un, const char* plusieurs) {
        return QString::number(n) + " " + (n >= 2 ? plusieurs : un);
    };
    EXPECT_EQ(nom("BP1"), QStringLiteral("Rangée 1 : ") +
                              accord(p.bienPlaces(1).nombre, "bien placé", "bien placés") + ", " +
                              accord(p.malPlaces(1).nombre, "mal placé", "mal placés"));
    EXPECT_EQ(nom("MP1"), nom("BP1"));
    EXPECT_EQ(nom("Shape25"), QStringLiteral("Rangée 2, trou 5 : vide"));

    // Found: the code is read out in order.
    const auto c = code();
    tapeCouleurs(c);
    ASSERT_TRUE(jeu().PartieFinie);
    const char* couleurs[] = {"blanc", "jaune", "vert", "rouge", "bleu marine", "noir"};
    QString attendu = QStringLiteral("Code : ");
    for (std::size_t k = 0; k < c.size(); ++k) {
        attendu += QString::fromUtf8(couleurs[c[k]]) + (k + 1 < c.size() ? ", " : "");
        EXPECT_EQ(nom(QStringLiteral("Shape%1").arg(k + 1)),
                  QStringLiteral("Code, pion %1 : %2").arg(k + 1).arg(couleurs[c[k]]));
    }
    EXPECT_EQ(nom("ShapeFond"), attendu);
    EXPECT_EQ(nom("BP2"), QStringLiteral("Rangée 2 : 5 bien placés, 0 mal placé"));

    // A new game hides the code again.
    tape(Qt::Key_Return);
    EXPECT_EQ(nom("ShapeFond"), QStringLiteral("Code caché"));
    EXPECT_EQ(nom("Shape21"), QStringLiteral("Rangée 2, trou 1 : vide"));
}

TEST_F(NomsAccessiblesTest, pointsRecordAndChampionSayWhatTheColumnAndCaptionShow) {
    // A fresh file: no record at any level.
    EXPECT_EQ(nom("LabPts120"), QStringLiteral("Rangée 1 : 120 points"));
    EXPECT_EQ(nom("LabPts10"), QStringLiteral("Rangée 12 : 10 points"));
    EXPECT_EQ(nom("GroupBox2"), QStringLiteral("Record : aucun"));
    EXPECT_EQ(nom("LabChampion"), QStringLiteral("Champion en titre : aucun"));

    struct Cas {
        const char *score, *champion, *record, *caption, *labPts70;
    };
    const Cas cas[] = {
        {"70", "ALICE", "Record : 70 points, ALICE", "Champion en titre : ALICE",
         "Rangée 6 : 70 points, record"},
        {"70", "", "Record : 70 points", "Champion en titre : aucun",
         "Rangée 6 : 70 points, record"},
        {"ERROR", "BOB", "Record : aucun, BOB", "Champion en titre : BOB", "Rangée 6 : 70 points"},
        // A score in a form the column does not recognise lights no label: neither is it read.
        {"070", "ERROR", "Record : aucun", "Champion en titre : aucun", "Rangée 6 : 70 points"},
    };
    for (const Cas& c : cas) {
        jeu().records.ScoreNormal = c.score;
        jeu().records.ChampionNormal = c.champion;
        jeu().Affiche_Score();
        EXPECT_EQ(nom("GroupBox2"), QString::fromUtf8(c.record)) << c.score << c.champion;
        EXPECT_EQ(nom("LabChampion"), QString::fromUtf8(c.caption)) << c.score << c.champion;
        EXPECT_EQ(nom("LabPts70"), QString::fromUtf8(c.labPts70)) << c.score << c.champion;
    }

    // A win in row 2 at a level without a record: the champion named in the dialog holds it.
    jeu().records.ScoreNormal = "ERROR";
    jeu().records.ChampionNormal = "ERROR";
    tape(Qt::Key_Return); // Nouvelle partie
    tapeCouleurs(perdante());
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(nom("GroupBox2"), QStringLiteral("Record : 110 points, ALPHA"));
    EXPECT_EQ(nom("LabChampion"), QStringLiteral("Champion en titre : ALPHA"));
    EXPECT_EQ(nom("LabPts110"), QStringLiteral("Rangée 2 : 110 points, record"));
    EXPECT_EQ(nom("LabPts70"), QStringLiteral("Rangée 6 : 70 points"));
}

} // namespace
