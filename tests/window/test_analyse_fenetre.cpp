// "Analyse de la partie" opened by F4 from the main window: during a game it tells only what the
// board shows (no code, no solver's row anywhere); once the game is lost or won, the code and the
// solver's rows; every line named for a screen reader, and Escape closes it.

#include "ClavierTest.h"
#include "CodesPossibles.h"
#include "DialogueAnalyse.h"
#include "EssaisLus.h"
#include "NomsAccessibles.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace tavrel::test {
namespace {

// What the open analysis showed, as a screen reader gets it.
struct AnalyseVue {
    QString titre;
    QString resume;
    QStringList noms; // the list's lines, by their accessible names
    bool focusSurLaListe = false;
};

class AnalyseFenetre : public ClavierTest {
protected:
    // Presses F4, waits (with a deadline) for the analysis to fill the window, reads it and
    // closes it with Escape.
    AnalyseVue ouvreAnalyse() {
        AnalyseVue vue;
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<DialogueAnalyse*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            vu = true;
            // Whatever happens below, the window does not stay open.
            const auto ferme = qScopeGuard([boite] {
                if (boite->isVisible())
                    boite->reject();
            });
            ASSERT_TRUE(QTest::qWaitFor([boite] { return boite->prete(); }, 10000));
            vue.titre = boite->windowTitle();
            vue.resume = boite->resume()->text();
            QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(boite->liste());
            ASSERT_NE(liste, nullptr);
            for (int i = 0; i < liste->childCount(); ++i)
                vue.noms << liste->child(i)->text(QAccessible::Name);
            vue.focusSurLaListe = QApplication::focusWidget() == boite->liste();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(boite->isVisible()) << "Escape leaves the analysis open";
        });
        tape(Qt::Key_F4);
        EXPECT_TRUE(vu) << "F4 opened no analysis";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        fenetre->activateWindow(); // no window manager gives it back
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        return vue;
    }

    std::size_t possiblesSurLePlateau() {
        const auto essais = EssaisLus(jeu().plateau(), jeu().Niveau);
        return CodesPossibles(EspaceDuNiveau(jeu().Niveau), essais).size();
    }

    // The names a screen reader gives the pegs of row r on the board: "rouge, vert, …".
    QString couleursDeLaLigne(int r) {
        QStringList noms;
        for (int c = 1; c <= 6; ++c)
            if (jeu().plateau().trou(r, c).visible)
                noms << nomCouleur(jeu().plateau().trou(r, c).couleur);
        return noms.join(QStringLiteral(", "));
    }

    static bool aucunContient(const QStringList& noms, const QString& mot) {
        return std::none_of(noms.begin(), noms.end(),
                            [&](const QString& n) { return n.contains(mot); });
    }
};

TEST_F(AnalyseFenetre, DuringAGameF4ShowsTheRowsAndWhatIsLeftButNeitherCodeNorSolver) {
    tapeCouleurs(perdante());
    tapeCouleurs({0, 1, 2, 3, 4});
    if (jeu().PartieFinie)
        GTEST_SKIP() << "the seed's code was the second row";
    const std::string avant = etat(jeu().plateau());
    const AnalyseVue vue = ouvreAnalyse();
    EXPECT_EQ(vue.titre, "Analyse de la partie");
    EXPECT_TRUE(vue.focusSurLaListe);
    ASSERT_EQ(vue.noms.size(), 2);
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE(r);
        const QString nom = vue.noms[r - 1];
        EXPECT_TRUE(
            nom.startsWith(QStringLiteral("Rangée %1 : %2 ; ").arg(r).arg(couleursDeLaLigne(r))))
            << nom.toStdString();
        const QString comptes = nomComptes(r, jeu().plateau().bienPlaces(r).nombre,
                                           jeu().plateau().malPlaces(r).nombre);
        EXPECT_TRUE(nom.contains(comptes.section(QStringLiteral(" : "), 1)))
            << nom.toStdString() << " lacks " << comptes.toStdString();
    }
    EXPECT_TRUE(vue.noms[0].contains(QStringLiteral("7\u00A0776 codes possibles avant")))
        << vue.noms[0].toStdString();
    EXPECT_EQ(vue.resume, QStringLiteral("Partie en cours\u00A0: il reste %1 codes possibles.")
                              .arg(QLocale(QLocale::French)
                                       .toString(qulonglong(possiblesSurLePlateau()))
                                       .replace(QChar(0x202F), QChar(0x00A0))));
    for (const QString& mot :
         {QStringLiteral("solveur"), QStringLiteral("Code"), QStringLiteral("au pire")})
        EXPECT_TRUE(aucunContient(vue.noms + QStringList{vue.resume}, mot)) << mot.toStdString();
    // Looking played nothing: the game goes on as it was.
    EXPECT_EQ(etat(jeu().plateau()), avant);
    EXPECT_FALSE(jeu().PartieFinie);
}

TEST_F(AnalyseFenetre, OnceTheGameIsLostOrWonF4ShowsTheCodeAndTheSolversRows) {
    for (int r = 1; r <= 12; ++r)
        tapeCouleurs(perdante());
    ASSERT_TRUE(jeu().PartieFinie);
    AnalyseVue vue = ouvreAnalyse();
    EXPECT_EQ(vue.resume, "Partie perdue après 12 rangées.");
    ASSERT_EQ(vue.noms.size(), 13);
    EXPECT_EQ(vue.noms[0], nomCode(jeu().plateau())); // the code as the board now shows it
    for (int r = 1; r <= 12; ++r) {
        SCOPED_TRACE(r);
        const QString& nom = vue.noms[r];
        EXPECT_TRUE(nom.startsWith(QStringLiteral("Rangée %1 : ").arg(r))) << nom.toStdString();
        EXPECT_TRUE(nom.contains(QStringLiteral(" ; le solveur aurait joué ")))
            << nom.toStdString();
        // The same row again teaches nothing and, once known wrong, cannot be the code.
        if (r >= 2) {
            EXPECT_TRUE(nom.contains(QStringLiteral("incohérente"))) << nom.toStdString();
        }
    }

    fenetre->BtNouvelleClick();
    tapeCouleurs(perdante());
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    vue = ouvreAnalyse();
    EXPECT_EQ(vue.resume, "Partie gagnée en 2 rangées.");
    ASSERT_EQ(vue.noms.size(), 3);
    EXPECT_EQ(vue.noms[0], nomCode(jeu().plateau()));
    EXPECT_TRUE(vue.noms[2].contains(QStringLiteral("5 bien placés, 0 mal placé")));
    EXPECT_TRUE(
        vue.noms[2].contains(QStringLiteral(" après ; cohérente ; le solveur aurait joué ")))
        << vue.noms[2].toStdString();
    EXPECT_TRUE(vue.noms[1].contains(QStringLiteral("7\u00A0776 codes possibles avant")));
}

TEST_F(AnalyseFenetre, F4BeforeAnyRowIsPlayedSaysAllTheCodesArePossible) {
    const AnalyseVue vue = ouvreAnalyse();
    EXPECT_TRUE(vue.noms.isEmpty());
    EXPECT_EQ(vue.resume,
              QStringLiteral("Partie en cours, aucune rangée jouée\u00A0: 7\u00A0776 codes "
                             "possibles."));
}

TEST_F(AnalyseFenetre, AltF4IsNoAnalysisKey) {
    // Alt+F4 stays the desktop's way to close the window.
    QPointer<QWidget> ouverte;
    QTimer::singleShot(0, [&] {
        ouverte = QApplication::activeModalWidget();
        if (ouverte)
            ouverte->close();
    });
    tape(Qt::Key_F4, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(ouverte, nullptr);
}

} // namespace
} // namespace tavrel::test
