// The program's life in its window: the first activation, which runs once, the About and help
// commands, and the way out through Quitter or a close request, records saved or the error
// shown and the game kept.
#include "Aide.h"
#include "ControlesPlateau.h"
#include "DRLabel.h"
#include "FenetreTest.h"
#include "FichierEntier.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Replaces the file's whole content. The file is flushed and closed when `f` goes out of scope, so
// a reader started after the call sees everything. A failed open ends only this helper and marks
// the test as failed.
void ecrit(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// Returns the raw bytes, so comparisons also catch a change in line order or spacing. A file that
// cannot be opened reads as empty.
QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the program ended by itself with code 0 within ten seconds. A program that cannot
// be started, crashes or hangs gives false.
bool lance(const QString& programme, const QStringList& args) {
    QProcess p;
    p.start(programme, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class DemarrageTest : public FenetreTest {};

TEST_F(DemarrageTest, theFirstActivationLoadsTheRecordsGreetsAndStartsANormalGameOnce) {
    ecrit(cheminRecords, "[NORMAL]\nScore=70\nChampion=ALPHA\n");
    recree(); // the file is read once, as the program starts
    fenetre->show();
    // The first activation comes through the event loop after show(), so the level is waited for
    // rather than read at once.
    QTRY_COMPARE(jeu().Niveau, std::string("NORMAL"));
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"son:BONJOUR"}));
    EXPECT_EQ(ctrl<DRLabel>("LabChampion")->caption(), "CHAMPION EN TITRE: ALPHA");
    // The record read from the file picks the label: Score=70 turns LabPts70 red while its
    // neighbour 80 stays white.
    EXPECT_EQ(ctrl<Etiquette>("LabPts70")->couleur(), QColor(255, 0, 0));
    EXPECT_EQ(ctrl<Etiquette>("LabPts80")->couleur(), QColor(255, 255, 255));
    // Row 1 is Shape11 to Shape16. At the normal level the first five holes show and the sixth
    // stays hidden.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(ctrl(QStringLiteral("Shape1%1").arg(c))->isHidden(), c > 5);
    EXPECT_EQ(ctrl("FondPions")->width(), 178);

    // This peg is the witness: a second start of the game would clear hole 1,1.
    glisse(2, 1, 1);
    // Later activations (after a dialog, back from another program) leave the game alone.
    for (int i = 0; i < 3; ++i) {
        // The event and the direct call cover both ways into the activation code.
        QEvent active(QEvent::WindowActivate);
        QApplication::sendEvent(fenetre.get(), &active);
        fenetre->FormActivate();
    }
    // Lets anything the activations queued run before the journal is compared, so a late second
    // greeting would be caught.
    QApplication::processEvents();
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"son:BONJOUR"}));
    EXPECT_EQ(jeu().plateau().trou(1, 1).couleur, clYellow);
}

TEST_F(DemarrageTest, theAboutBoxOpensModallyAndLeavesTheGameAsItWas) {
    demarre();
    glisse(6, 1, 3);
    QDialog boite;
    fenetre->setAPropos(&boite);
    bool vueModale = false;
    // Armed before the click because BtAproposClick() returns only once the box is closed. The
    // timer fires inside the box's own event loop, notes which widget is modal, and its accept()
    // lets the click return.
    QTimer::singleShot(0, [&] {
        vueModale = QApplication::activeModalWidget() == &boite;
        boite.accept();
    });
    fenetre->BtAproposClick();
    EXPECT_TRUE(vueModale);
    EXPECT_EQ(jeu().plateau().trou(1, 3).couleur, clBlack);
    EXPECT_TRUE(effets.journal.empty());
}

TEST_F(DemarrageTest, theHelpButtonOpensTheMainWindowsTopic) {
    Aide aide;
    fenetre->setAide(&aide);
    // The lookup starts from a child button and must still arrive at context 1.
    EXPECT_EQ(contexteAideDepuis(ctrl("BtNouvelle")), 1);
    fenetre->BtAideClick();
    ASSERT_NE(aide.fenetre(), nullptr);
    EXPECT_TRUE(aide.fenetre()->isVisible());
    aide.fenetre()->close();
}

class QuitterTest : public FenetreTest {
protected:
    // The base class goes first, since umount refuses a file system that still has a file open on
    // it.
    void TearDown() override {
        FenetreTest::TearDown();
        if (!montage.isEmpty())
            lance(QStringLiteral("umount"), {montage});
    }
    // Records in a folder that even root cannot write: a read-only tmpfs made here.
    void recordsEnLectureSeule() {
        // The order matters: mount writable, write the file, remount read-only, then build a new
        // window on that path.
        montage = dossier.filePath(QStringLiteral("ro"));
        QDir().mkpath(montage);
        // Clearing `montage` tells TearDown() that there is nothing to unmount. GTEST_SKIP leaves
        // only this helper, so each caller has to test IsSkipped() before going on.
        if (!lance(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", montage})) {
            montage.clear();
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root): no unwritable records file";
        }
        cheminRecords = montage + QStringLiteral("/TAVREL.INI");
        // Written while the folder still accepts it, so that the tests have bytes to compare after
        // a failed save.
        ecrit(cheminRecords, "[NORMAL]\nScore=ERROR\nChampion=ERROR\n");
        ASSERT_TRUE(lance(QStringLiteral("mount"), {"-o", "remount,ro", montage}));
        // The old window was given the old *fichier, so it is destroyed before the next assignment
        // deletes that object.
        fenetre.reset();
        fichier = std::make_unique<FichierRecords>(cheminRecords);
        fenetre = std::make_unique<TTavrel>(
            ServicesTavrel{effets, *fichier, [this] { return graine++; }});
        demarre();
    }
    // The mount point TearDown() has to release; empty when nothing is mounted.
    QString montage;
};

TEST_F(QuitterTest, savesTheRecordsThenSaysGoodbyeAndEnds) {
    demarre();
    // Playing the secret code itself on row 1 wins at the first try, which is worth the highest
    // score.
    joueLigne(1, code()); // a record: 120 points
    // Drops what the winning line recorded, so the exact comparison below sees the farewell alone.
    effets.journal.clear();
    QByteArray auMomentDuSon;
    // Reads the file at the moment the sound is asked for. Reading it after the click would prove
    // that it was saved, but not that it was saved first.
    effets.avantSon = [&](std::string_view) { auMomentDuSon = lit(cheminRecords); };
    QSignalSpy fini(fenetre.get(), &TTavrel::fini);
    fenetre->BtQuitterClick();
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"attend:ABIENTOT"}));
    EXPECT_EQ(fini.count(), 1);
    EXPECT_TRUE(auMomentDuSon.contains("Score=120")); // saved before the farewell
    // Reading through QSettings as well checks that the file is a well-formed INI file, with the
    // keys under their section.
    QSettings ini(cheminRecords, QSettings::IniFormat);
    EXPECT_EQ(ini.value("NORMAL/Score").toString(), "120");
    EXPECT_EQ(ini.value("NORMAL/Champion").toString(), "ALPHA");
}

TEST_F(QuitterTest, aCloseRequestSavesTheRecordsLikeQuitter) {
    demarre();
    joueLigne(1, code());
    QSignalSpy fini(fenetre.get(), &TTavrel::fini);
    fenetre->show();
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(fini.count(), 1);
    // Only the last entry is compared, because the journal still holds what the winning line
    // recorded.
    EXPECT_EQ(effets.journal.back(), "attend:ABIENTOT");
    EXPECT_TRUE(lit(cheminRecords).contains("Score=120"));
}

TEST_F(QuitterTest, aCloseBeforeTheRecordsWereLoadedWritesNothingOverThem) {
    // Written after the fixture built its window and without recree(), so this window never read
    // it. Saving its own records on close would replace OMEGA.
    ecrit(cheminRecords, "[NORMAL]\nScore=90\nChampion=OMEGA\n");
    QSignalSpy fini(fenetre.get(), &TTavrel::fini);
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(fini.count(), 1);
    EXPECT_EQ(lit(cheminRecords), "[NORMAL]\nScore=90\nChampion=OMEGA\n");
}

TEST_F(QuitterTest, anUnwritableRecordsFileIsShownAndTheProgramStaysWithItsGame) {
    recordsEnLectureSeule();
    // A skip or a failed assertion in the helper ends only the helper, so the test body has to
    // stop itself.
    if (IsSkipped() || HasFatalFailure())
        return;
    glisse(3, 1, 2);
    const QByteArray avant = lit(cheminRecords);
    QSignalSpy fini(fenetre.get(), &TTavrel::fini);
    // Twice, because a failed save must leave Quitter usable and show the box again on the next
    // try.
    for (int essai = 0; essai < 2; ++essai) {
        SCOPED_TRACE(essai);
        // The answer is arranged before the click, which does not return while the box is open.
        const auto vue = repondBoite();
        fenetre->BtQuitterClick();
        EXPECT_EQ(vue->titre, "Tavrel");
        EXPECT_EQ(vue->texte, QString::fromUtf8("Ne peut écrire dans ") + cheminRecords + ".");
        EXPECT_EQ(vue->icone, QMessageBox::Critical);
        EXPECT_EQ(vue->boutons, 1);
    }
    EXPECT_EQ(fini.count(), 0);
    EXPECT_TRUE(effets.journal.empty()); // no farewell
    EXPECT_EQ(lit(cheminRecords), avant);
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clGreen);
    EXPECT_TRUE(jeu().plateau().trou(1, 2).actif);
}

// Answers (OK) every message box that opens while it lives, and keeps their texts.
struct RepondToutes {
    QStringList textes;
    // A member, so the polling and its connection end with this object, whose `this` the lambda
    // holds.
    QTimer minuterie;
    RepondToutes() {
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            // Polling works inside a box's own event loop too. Modal widgets that are not message
            // boxes are left alone, and the text is copied before the click closes the box.
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textes << boite->text();
                boite->button(QMessageBox::Ok)->click();
            }
        });
        minuterie.start(10);
    }
};

TEST_F(QuitterTest, aSaveThatFailsDuringPlayIsToldOnceAfterTheDragAndTheGameGoesOn) {
    recordsEnLectureSeule();
    if (IsSkipped() || HasFatalFailure())
        return;
    fenetre->show();
    RepondToutes boites;
    // The peg of the first drag is saved, and fails, while the second drag is still held.
    glisse(3, 1, 1);
    // The callback runs while peg 4 is held over hole 1,2, before its release.
    glisseVers(4, rectTrou(1, 2).center(), [&] {
        // Waits for the save of the first peg to finish. On failure the assertion leaves only this
        // callback.
        ASSERT_TRUE(fenetre->gardien().attend(std::chrono::seconds(10)).has_value());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(); // the failure told, its box asked for
        // A modal box here would block the window that still has to receive the release of the
        // peg.
        EXPECT_TRUE(boites.textes.isEmpty()) << "a box over a drag";
    });
    // Once the peg is dropped the box may open. The wait turns the event loop, which also lets the
    // timer of `boites` answer it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boites.textes.isEmpty(); }, 10000));
    EXPECT_TRUE(boites.textes.front().startsWith(QStringLiteral("Tavrel ne peut pas écrire dans ") +
                                                 cheminRecords))
        << boites.textes.front().toStdString();
    // More play and another wait give the failure a chance to be told again; the count must stay
    // at one.
    glisse(5, 1, 3);
    fenetre->ShapeMouseDown(1, 3);
    ASSERT_TRUE(fenetre->gardien().attend(std::chrono::seconds(10)).has_value());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(boites.textes.size(), 1) << "told once per run";
    // Palette counts from 0 and the pegs from 1, so peg 4 has the colour Palette[3].
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, Palette[3]);
}

TEST_F(QuitterTest, aFileTooBigToBeARecordsFileIsMovedAsideAndToldOnceAtStartUp) {
    // The padding alone is as long as the limit, so the lines before it push the file over,
    // whatever the limit is. Those lines are valid records, so reading just the start of the file
    // would show up as champion GROS.
    ecrit(cheminRecords,
          QByteArray("[NORMAL]\nScore=70\nChampion=GROS\n") + QByteArray(TailleMaxFichier, '#'));
    recree(); // the file is read as the program starts, before the window is shown
    fenetre->show();
    // Created before demarre(), since the box may open during the start and would wait for an
    // answer.
    RepondToutes boites;
    demarre();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boites.textes.isEmpty(); }, 10000));
    EXPECT_TRUE(boites.textes.front().startsWith(cheminRecords + " était bien trop gros"))
        << boites.textes.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(cheminRecords + ".trop-gros"));
    EXPECT_EQ(jeu().records.ChampionNormal, "ERROR") << "a fresh file begins";
    // A save after the start goes to the fresh file and must not bring the message back.
    glisse(3, 1, 1);
    ASSERT_TRUE(fenetre->gardien().attend(std::chrono::seconds(10)).has_value());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(boites.textes.size(), 1) << "told once";
}

// A close request from the window manager, or the desktop session ending, must never be refused:
// the window has no other way out and a log-out would wait on it. The error is shown, then the
// program ends.
TEST_F(QuitterTest, anUnwritableRecordsFileIsShownThenACloseRequestOrTheSessionsEndEndsTheProgram) {
    // The three ways out differ in whether a box may be shown: a close request and the first kind
    // of session end allow it, the last does not.
    enum class Fin { Fermeture, SessionAvecBoites, SessionSansBoites };
    for (const Fin fin : {Fin::Fermeture, Fin::SessionAvecBoites, Fin::SessionSansBoites}) {
        SCOPED_TRACE(int(fin));
        // Each round mounts anew. Without this umount the next tmpfs would be stacked on the
        // previous one, and TearDown() would lift only the top one.
        if (!montage.isEmpty()) {
            fenetre.reset();
            ASSERT_TRUE(lance(QStringLiteral("umount"), {montage}));
            montage.clear();
        }
        recordsEnLectureSeule();
        if (IsSkipped() || HasFatalFailure())
            return;
        glisse(3, 1, 2);
        const QByteArray avant = lit(cheminRecords);
        QSignalSpy fini(fenetre.get(), &TTavrel::fini);
        fenetre->show();
        RepondToutes boites;
        // Stays true in the session cases, where only `fini` tells that the program ended.
        bool ferme = true;
        if (fin == Fin::Fermeture)
            ferme = fenetre->close();
        else
            fenetre->finDeSession(fin == Fin::SessionAvecBoites);
        EXPECT_TRUE(ferme);
        EXPECT_EQ(fini.count(), 1);
        // The whole list is compared, so a second box fails the test as much as a missing one.
        const QStringList attendues =
            fin == Fin::SessionSansBoites
                ? QStringList()
                : QStringList{QString::fromUtf8("Ne peut écrire dans ") + cheminRecords + "."};
        EXPECT_EQ(boites.textes, attendues);
        EXPECT_TRUE(effets.journal.empty()); // no farewell: it was not said
        EXPECT_EQ(lit(cheminRecords), avant);
        // Once the way out has been taken, a later request neither shows the box again nor
        // ends twice.
        fenetre->finDeSession(true);
        // The window is shown again so that the second close request meets an open window, as the
        // first did.
        fenetre->show();
        EXPECT_TRUE(fenetre->close());
        EXPECT_EQ(boites.textes, attendues);
        EXPECT_EQ(fini.count(), 1);
    }
}

TEST_F(QuitterTest, theSessionsEndSavesTheRecordsLikeQuitter) {
    demarre();
    joueLigne(1, code());
    QSignalSpy fini(fenetre.get(), &TTavrel::fini);
    // No box is expected here even though boxes are allowed, because the save succeeds.
    fenetre->finDeSession(true);
    EXPECT_EQ(fini.count(), 1);
    EXPECT_TRUE(lit(cheminRecords).contains("Score=120"));
}

} // namespace
