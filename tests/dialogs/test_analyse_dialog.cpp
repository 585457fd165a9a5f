// "Analyse de la partie" on the offscreen platform: what a screen reader hears of each line, the
// pegs drawn as the board draws them, and the window filled from a worker only when it is done.

#include "DessinAides.h"
#include "DessinAnalyse.h"
#include "DessinFormes.h"
#include "DialogueAnalyse.h"
#include "NomsAnalyse.h"
#include "SystemColors.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// Builds a code from colour indices, its length taken from the list. k is bounded only by the
// list, so a list must never hold more pegs than the pions array has room for.
Combinaison pions(std::initializer_list<int> p) {
    Combinaison c;
    c.longueur = int(p.size());
    std::size_t k = 0;
    for (int x : p)
        c.pions[k++] = std::uint8_t(x);
    return c;
}

// The nested braces fill the row and its counts first, then the codes left before and after, the
// fit and the proposal. Left out, solveur is nullopt, the case of a solver with nothing to
// propose.
LigneAnalysee ligne(Combinaison r, Comptage c, std::size_t avant, std::size_t apres, bool coherente,
                    std::optional<Proposition> solveur = std::nullopt) {
    return {{r, c}, avant, apres, coherente, solveur};
}

TEST(NomsAnalyse, EachLineSaysItsRowCountsCodesLeftFitAndOnceOverTheSolversRow) {
    // The third value is the one the line reads out as "au pire 9". When the flag after it is
    // true, as in gagnant, "gagnant à coup sûr" is expected in its place; the second value never
    // appears in the text.
    const Proposition solveur{pions({0, 0, 1, 1}), 120, 9, false};
    const Proposition gagnant{pions({3, 3, 3, 3}), 1, 0, true};
    struct Cas {
        int numero;
        LigneAnalysee ligne;
        bool finie;
        const char* nom;
    };
    // The first two cases differ only in finie, so the solver's part of the line can come from
    // nothing else. The others cover zero and one, which take the singular, the no-break space in
    // 46 656, and a finished game with no proposal.
    const std::vector<Cas> table{
        {2, ligne(pions({3, 2, 4, 5}), {1, 2}, 120, 14, true, solveur), true,
         "Rangée 2 : rouge, vert, bleu marine, noir ; 1 bien placé, 2 mal placés ; 120 codes "
         "possibles avant, 14 après ; cohérente ; le solveur aurait joué blanc, blanc, jaune, "
         "jaune (au pire 9)"},
        {2, ligne(pions({3, 2, 4, 5}), {1, 2}, 120, 14, true, solveur), false,
         "Rangée 2 : rouge, vert, bleu marine, noir ; 1 bien placé, 2 mal placés ; 120 codes "
         "possibles avant, 14 après ; cohérente"},
        {1, ligne(pions({0, 1, 2, 3, 4, 5}), {0, 0}, 46656, 64, true), false,
         "Rangée 1 : blanc, jaune, vert, rouge, bleu marine, noir ; 0 bien placé, 0 mal placé ; "
         "46\u00A0656 codes possibles avant, 64 après ; cohérente"},
        {7, ligne(pions({1, 1, 1, 1}), {0, 0}, 1, 1, false, gagnant), true,
         "Rangée 7 : jaune, jaune, jaune, jaune ; 0 bien placé, 0 mal placé ; 1 code possible "
         "avant, 1 après ; incohérente ; le solveur aurait joué rouge, rouge, rouge, rouge "
         "(gagnant à coup sûr)"},
        {3, ligne(pions({1, 1, 1, 1}), {0, 0}, 0, 0, false), true,
         "Rangée 3 : jaune, jaune, jaune, jaune ; 0 bien placé, 0 mal placé ; 0 code possible "
         "avant, 0 après ; incohérente ; le solveur n'avait rien à proposer"},
    };
    for (const Cas& c : table)
        EXPECT_EQ(nomLigneAnalysee(c.numero, c.ligne, c.finie).toStdString(), c.nom);
    // Five pegs in descending order show that the names follow the code's own length and order.
    EXPECT_EQ(nomCodeAnalyse(pions({5, 4, 3, 2, 1})).toStdString(),
              "Code : noir, bleu marine, rouge, vert, jaune");
}

TEST(NomsAnalyse, TheSummarySaysHowTheGameStands) {
    // One analysis is changed step by step and summed up after each change, so the order of the
    // statements matters.
    AnalyseDePartie a;
    a.possiblesRestants = 1296;
    EXPECT_EQ(resumeAnalyse(a).toStdString(),
              "Partie en cours, aucune rangée jouée\u00A0: 1\u00A0296 codes possibles.");
    // The row already counts four well placed, yet the summary must still say the game is on,
    // because finie is false.
    a.lignes.push_back(ligne(pions({0, 0, 1, 1}), {4, 0}, 1296, 1, true));
    a.possiblesRestants = 1;
    EXPECT_EQ(resumeAnalyse(a).toStdString(), "Partie en cours\u00A0: il reste 1 code possible.");
    a.finie = true;
    a.code = pions({0, 0, 1, 1});
    EXPECT_EQ(resumeAnalyse(a).toStdString(), "Partie gagnée en 1 rangée.");
    // Only the code changes here: the row keeps its counts of {4, 0}. Won or lost therefore has to
    // come from comparing the code with the last row, not from the counts.
    a.code = pions({0, 0, 1, 2});
    EXPECT_EQ(resumeAnalyse(a).toStdString(), "Partie perdue après 1 rangée.");
}

// A new QImage holds undefined pixels, so it is filled before use. The same grey everywhere lets
// two pictures be compared whole, and lets an untouched area be recognised.
QImage fond(QSize taille) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::lightGray);
    return image;
}

TEST(DessinAnalyse, PegsAreTheBoardsHolesSideBySideWithTheirLettersWhenAsked) {
    const Combinaison c = pions({0, 3, 4, 1, 5});
    const QPoint coin(5, 4);
    for (bool lettres : {false, true}) {
        SCOPED_TRACE(lettres ? "with letters" : "plain");
        QImage image = fond({160, 34});
        {
            // The inner block ends the painter before the picture is read below.
            QPainter p(&image);
            dessinePions(p, coin, c, lettres);
        }
        for (int k = 0; k < c.longueur; ++k) {
            SCOPED_TRACE(k);
            const QColor couleur = fromBgr(Palette[c.pions[std::size_t(k)]]);
            // The board's hole in that colour, drawn on its own, then its letter.
            QImage trou = fond(TaillePionAnalyse);
            QPainter p(&trou);
            dessineCercle(p, trou.width(), trou.height(), couleur);
            // Taken between the hole and its letter, this copy keeps the plain peg to compare with
            // later.
            const QImage simple = trou.copy();
            // The string is indexed by colour: 0 gives B for blanc, 3 gives R for rouge, 5 gives N
            // for noir.
            if (lettres)
                dessineLettre(p, boiteForme(GenreForme::Cercle, trou.width(), trou.height()),
                              couleur, QChar("BJVRMN"[c.pions[std::size_t(k)]]));
            p.end();
            // Peg k starts k steps to the right of coin: the third one, k = 2, at x = 5 + 2 *
            // PasPionAnalyse.
            const QImage dessine =
                image.copy(QRect(coin + QPoint(k * PasPionAnalyse, 0), TaillePionAnalyse));
            EXPECT_EQ(dessine, trou);
            // The comparison above would also pass if the letter left no trace in either picture.
            // This one requires a visible difference with letters and none without.
            EXPECT_EQ(dessine != simple, lettres) << "the letter shows when asked, only then";
        }
    }
}

TEST(DessinAnalyse, TheSolversRowIsDrawnOnlyOnceTheGameIsOver) {
    const QFont police(QStringLiteral("Liberation Sans"));
    const QFontMetrics fm(police);
    // The columns are measured with the same font the painter is given below. The last argument
    // makes room for the solver's columns, hence the smaller width without it.
    const ColonnesAnalyse col = colonnesAnalyse(fm, 4, true);
    EXPECT_LT(colonnesAnalyse(fm, 4, false).largeur(), col.largeur());
    // The line carries a proposal in both passes, so only finie can decide whether it is drawn.
    const LigneAnalysee l = ligne(pions({3, 2, 4, 5}), {1, 2}, 1296, 96, true,
                                  Proposition{pions({1, 1, 0, 0}), 96, 20, false});
    const QRect r(0, 0, col.largeur(), col.hauteur());
    for (bool finie : {false, true}) {
        SCOPED_TRACE(finie ? "game over" : "game on");
        QImage image = fond(r.size());
        {
            QPainter p(&image);
            p.setFont(police);
            dessineLigneAnalysee(p, r, col, 1, l, finie, false, Qt::black);
        }
        // The middle of a peg centred in the row's height: a row of 30 and a peg of 20 would give
        // 5 + 10 = 15.
        const int y =
            (col.hauteur() - TaillePionAnalyse.height()) / 2 + TaillePionAnalyse.height() / 2;
        const auto centre = [&](int bord, int k) {
            return image.pixelColor(bord + k * PasPionAnalyse + TaillePionAnalyse.width() / 2, y);
        };
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(centre(col.bord(PionsAnalyse), k),
                      fromBgr(Palette[l.essai.rangee.pions[std::size_t(k)]]));
        // Everything from the solver's first column to the right edge, so that a stray mark beside
        // the pegs counts too.
        const QImage solveur = image.copy(col.bord(SolveurAnalyse), 0,
                                          col.largeur() - col.bord(SolveurAnalyse), col.hauteur());
        if (finie) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(centre(col.bord(SolveurAnalyse), k),
                          fromBgr(Palette[l.solveur->rangee.pions[std::size_t(k)]]));
        } else {
            EXPECT_EQ(solveur, fond(solveur.size())) << "something drawn in the solver's columns";
        }
    }
}

TEST(DialogueAnalyse, FillsFromTheWorkerOnceDoneAndClosesOnEscape) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    const Combinaison code = pions({3, 1, 4, 4});
    // The counts fit the code: of the two yellows in the first row one is matched, but elsewhere,
    // hence {0, 1}. The second row is the code itself, which makes the game won in two.
    const std::vector<Essai> essais{{pions({0, 0, 1, 1}), {0, 1}}, {pions({3, 1, 4, 4}), {4, 0}}};
    DialogueAnalyse boite(espace, essais, code, true, false);
    // The constructor hands the work over: nothing is shown until the event loop brings the result.
    EXPECT_FALSE(boite.prete());
    EXPECT_EQ(boite.liste()->count(), 0);
    EXPECT_EQ(boite.resume()->text().toStdString(), "Analyse en cours…");
    EXPECT_EQ(boite.windowTitle().toStdString(), "Analyse de la partie");

    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
    // Waiting this way runs the event loop, without which the worker's result would never reach
    // the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boite.prete(); }, 10000));
    // Two rows and the code, which takes the first line.
    ASSERT_EQ(boite.liste()->count(), 3);
    EXPECT_EQ(boite.liste()->item(0)->data(Qt::AccessibleTextRole).toString().toStdString(),
              "Code : rouge, jaune, bleu marine, bleu marine");
    EXPECT_EQ(boite.resume()->text().toStdString(), "Partie gagnée en 2 rangées.");
    EXPECT_EQ(QApplication::focusWidget(), boite.liste());

    // The code's pegs, under the rows' pegs, as the list draws them.
    const QImage vue = boite.liste()->viewport()->grab().toImage();
    // The rectangle is in the viewport's coordinates, as is the picture grabbed from it, so the
    // two can be used together.
    const QRect r = boite.liste()->visualItemRect(boite.liste()->item(0));
    const int y =
        r.top() + (r.height() - TaillePionAnalyse.height()) / 2 + TaillePionAnalyse.height() / 2;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(vue.pixelColor(r.left() + boite.colonnes().bord(PionsAnalyse) +
                                     k * PasPionAnalyse + TaillePionAnalyse.width() / 2,
                                 y),
                  fromBgr(Palette[code.pions[std::size_t(k)]]))
            << k;

    // The key goes to the list, which holds the focus, so Escape has to work from there and not
    // just on the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(boite.isVisible());
}

TEST(DialogueAnalyse, DuringAGameNoLineHoldsTheCode) {
    const std::vector<Essai> essais{{pions({0, 0, 1, 1}), {0, 1}}};
    // The code is handed over although the game is not finished, so the checks below show that the
    // window keeps it out of both the list and the analysis.
    DialogueAnalyse boite(EspaceDeLongueur(4), essais, pions({3, 1, 4, 4}), false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boite.prete(); }, 10000));
    ASSERT_EQ(boite.liste()->count(), 1);
    const QString nom = boite.liste()->item(0)->data(Qt::AccessibleTextRole).toString();
    // Only the start is compared, as the rest depends on the counts of codes the analysis finds.
    EXPECT_TRUE(nom.startsWith(QStringLiteral("Rangée 1 : blanc, blanc, jaune, jaune")))
        << nom.toStdString();
    EXPECT_FALSE(nom.contains(QStringLiteral("solveur")));
    EXPECT_FALSE(boite.analyse().code.has_value());
}

TEST(DialogueAnalyse, AWindowClosedBeforeItsWorkerIsDoneLeavesTheWorkerToFinishAlone) {
    // Twelve rows that each leave many codes at DIFFICILE: the longest analysis there is.
    const EspaceCodes& espace = EspaceDeLongueur(6);
    // A row of whites with no match leaves the codes without white, 5^6 = 15625 of 46656.
    // Repeating it rules out nothing more, so all twelve rows stay that costly.
    const std::vector<Essai> essais(12, Essai{pions({0, 0, 0, 0, 0, 0}), {0, 0}});
    auto boite =
        std::make_unique<DialogueAnalyse>(espace, essais, pions({1, 1, 1, 1, 1, 1}), true, false);
    // No event loop has run since the constructor, so the window goes away before any result can
    // be delivered to it.
    boite.reset();
    // waitForDone gives false if the time runs out, which makes a stuck worker fail here and not
    // disturb a later test.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents(); // a result delivered to no one
}

} // namespace
} // namespace tavrel
