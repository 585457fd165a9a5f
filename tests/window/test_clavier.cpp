// Keyboard play in the real window: the colour keys, the cursor's moves, emptying a hole, the
// cursor's return to the first hole, and the keys that keep their old meaning (Space, Return,
// Tab, F1, the buttons' mnemonics).
#include "Aide.h"
#include "ClavierTest.h"
#include "CommandesTavrel.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>

#include <tuple>

using namespace tavrel;
using namespace tavrel::test;

namespace {

struct CasTouche {
    const char* nom;
    Qt::Key touche;
    Qt::KeyboardModifiers mod;
    QString texte; // null: the text QTest gives the key
    char initiale; // the colour it places
};

const CasTouche CasTouches[] = {
    {"1", Qt::Key_1, {}, {}, 'B'},
    {"2", Qt::Key_2, {}, {}, 'J'},
    {"3", Qt::Key_3, {}, {}, 'V'},
    {"4", Qt::Key_4, {}, {}, 'R'},
    {"5", Qt::Key_5, {}, {}, 'M'},
    {"6", Qt::Key_6, {}, {}, 'N'},
    {"keypad 1", Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"), 'B'},
    {"keypad 4", Qt::Key_4, Qt::KeypadModifier, QStringLiteral("4"), 'R'},
    {"keypad 6", Qt::Key_6, Qt::KeypadModifier, QStringLiteral("6"), 'N'},
    {"Shift+1 (French keyboard)", Qt::Key_1, Qt::ShiftModifier, QStringLiteral("1"), 'B'},
    {"& (French 1)", Qt::Key_Ampersand, {}, QStringLiteral("&"), 'B'},
    {"\u00e9 (French 2)", Qt::Key_Eacute, {}, QStringLiteral("\u00e9"), 'J'},
    {"\" (French 3)", Qt::Key_QuoteDbl, {}, QStringLiteral("\""), 'V'},
    {"' (French 4)", Qt::Key_Apostrophe, {}, QStringLiteral("'"), 'R'},
    {"( (French 5)", Qt::Key_ParenLeft, {}, QStringLiteral("("), 'M'},
    {"- (French 6)", Qt::Key_Minus, {}, QStringLiteral("-"), 'N'},
    {"b", Qt::Key_B, {}, {}, 'B'},
    {"J", Qt::Key_J, Qt::ShiftModifier, {}, 'J'},
    {"v", Qt::Key_V, {}, {}, 'V'},
    {"R", Qt::Key_R, Qt::ShiftModifier, {}, 'R'},
    {"m", Qt::Key_M, {}, {}, 'M'},
    {"N", Qt::Key_N, Qt::ShiftModifier, {}, 'N'},
};

TEST_F(ClavierTest, eachColourKeyFillsTheHoleUnderTheCursorWhicheverButtonHasTheFocus) {
    // Every command button in turn, by Tab from "Nouvelle partie".
    ASSERT_EQ(nomFocus(), "BtNouvelle");
    for (int bouton = 0; bouton < 7; ++bouton) {
        const QString nom = nomFocus();
        for (const CasTouche& c : CasTouches) {
            SCOPED_TRACE(nom.toStdString() + ": " + c.nom);
            tape(c.touche, c.mod, c.texte);
            EXPECT_EQ(ligne(1), std::string(1, c.initiale) + "....");
            EXPECT_EQ(colonneCurseur(), 2);
            tape(Qt::Key_Left);
            tape(Qt::Key_Backspace);
            EXPECT_EQ(ligne(1), ".....");
            EXPECT_EQ(colonneCurseur(), 1);
        }
        tape(Qt::Key_Tab);
    }
    EXPECT_EQ(nomFocus(), "BtNouvelle");
    EXPECT_TRUE(effets.journal.empty()); // no cue, no message: the row was never full
}

TEST_F(ClavierTest, keysThatAreNotKeyboardPlayChangeNothing) {
    // The keys of the seventh and eighth colours among them: the levels have six.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, QString> autres[] = {
        {Qt::Key_7, {}, {}},
        {Qt::Key_8, {}, {}},
        {Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")},
        {Qt::Key_Egrave, {}, QStringLiteral("\u00e8")},
        {Qt::Key_Underscore, {}, QStringLiteral("_")},
        {Qt::Key_I, {}, {}},
        {Qt::Key_C, Qt::ShiftModifier, {}},
        {Qt::Key_0, {}, {}},
        {Qt::Key_A, {}, {}},
        {Qt::Key_Z, {}, {}},
        {Qt::Key_Up, {}, {}},
        {Qt::Key_Down, {}, {}},
        {Qt::Key_B, Qt::ControlModifier, {}},
        {Qt::Key_1, Qt::AltModifier, {}},
        {Qt::Key_Minus, Qt::KeypadModifier, {}},
        {Qt::Key_Escape, {}, {}},
    };
    const std::string avant = etat(jeu().plateau());
    for (const auto& [touche, mod, texte] : autres)
        tape(touche, mod, texte);
    EXPECT_EQ(etat(jeu().plateau()), avant);
    EXPECT_EQ(nomFocus(), "BtNouvelle");
    EXPECT_FALSE(clavier().curseur().visible);
}

struct Pas {
    const char* touches; // see tapeScript
    std::string ligne;   // row 1 afterwards
    int curseur;         // the cursor's column afterwards
};

TEST_F(ClavierTest, theCursorWalksTheRowAndGoesOnToTheNextEmptyHoleAfterEachColour) {
    const Pas pas[] = {
        {"", ".....", 1},      {">>", ".....", 3}, {"1", "..B..", 4}, // then the next empty hole
        {"j", "..BJ.", 5},     {"3", "..BJV", 1},                     // round to the row's start
        {"<", "..BJV", 1},     // Left stops at the first hole
        {"$>", "..BJV", 5},    // End, and Right stops at the last hole in play
        {"4", "..BJR", 1},     // a colour over a colour: on to the next empty hole
        {">#", "..BJR", 2},    // Backspace on an empty hole leaves it empty
        {"<<>>~", "...JR", 3}, // Delete empties the hole under the cursor, which stays
        {"^N", "N..JR", 2},    {"m", "NM.JR", 3},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.touches);
        tapeScript(p.touches);
        EXPECT_EQ(ligne(1), p.ligne);
        EXPECT_EQ(colonneCurseur(), p.curseur);
        EXPECT_EQ(ligneCurseur(), 1);
    }
    EXPECT_TRUE(jeu().plateau().trou(1, 1).actif); // never full, never scored
    EXPECT_EQ(nomFocus(), "BtNouvelle");
}

TEST_F(ClavierTest, theCursorKeepsToTheHolesInPlayAtEachLevel) {
    struct Cas {
        const char* bouton;
        int trous;
    };
    for (const Cas c : {Cas{"BtFacile", 4}, Cas{"BtDifficile", 6}, Cas{"BtNormal", 5}}) {
        SCOPED_TRACE(c.bouton);
        ctrl(c.bouton)->setFocus();
        tape(Qt::Key_Space); // the button's own meaning
        EXPECT_EQ(jeu().Niveau, c.trous == 4 ? "FACILE" : c.trous == 5 ? "NORMAL" : "DIFFICILE");
        EXPECT_EQ(colonneCurseur(), 1);
        tapeScript(">>>>>>>");
        EXPECT_EQ(colonneCurseur(), c.trous);
        tapeScript("1");
        EXPECT_EQ(ligne(1), std::string(std::size_t(c.trous - 1), '.') + "B");
        tapeScript("^$");
        EXPECT_EQ(colonneCurseur(), c.trous);
    }
}

TEST_F(ClavierTest, aNewRowANewGameAndALevelChangePutTheCursorOnTheFirstHole) {
    tapeCouleurs(perdante());
    ASSERT_FALSE(jeu().plateau().trou(1, 1).actif); // scored and frozen
    EXPECT_EQ(ligneCurseur(), 2);
    EXPECT_EQ(colonneCurseur(), 1);
    EXPECT_TRUE(clavier().curseur().visible);

    tapeScript(">>>");
    tape(Qt::Key_Return); // "Nouvelle partie" has the focus: Return keeps its meaning
    EXPECT_FALSE(ctrl("BP1")->isVisibleTo(fenetre.get()));
    EXPECT_EQ(ligneCurseur(), 1);
    EXPECT_EQ(colonneCurseur(), 1);
    EXPECT_FALSE(clavier().curseur().visible); // not drawn again until the next key

    tapeScript(">>");
    tape(Qt::Key_Tab);
    ASSERT_EQ(nomFocus(), "BtFacile");
    tape(Qt::Key_Return);
    EXPECT_EQ(jeu().Niveau, "FACILE");
    EXPECT_EQ(colonneCurseur(), 1);
    EXPECT_FALSE(clavier().curseur().visible);
}

TEST_F(ClavierTest, aGameTakenBackFindsItsCursorAgainAndSetsAsideTheOneOfTheGameItReplaces) {
    tapeCouleurs({0, 1}); // holes 1 and 2 filled, the cursor on hole 3, shown
    tapeScript(">");
    ASSERT_EQ(colonneCurseur(), 4);
    fenetre->BtFacileClick();
    ASSERT_FALSE(clavier().curseur().visible);
    tapeCouleurs({2}); // the FACILE game's cursor: hole 2, shown
    tapeScript("<");
    ASSERT_EQ(colonneCurseur(), 1);

    fenetre->ReprendPartie();
    ASSERT_EQ(jeu().Niveau, "NORMAL");
    EXPECT_EQ(colonneCurseur(), 4);
    EXPECT_TRUE(clavier().curseur().visible);
    // Nothing to take back in the game brought back: Ctrl+Z takes back the one it replaced.
    tape(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(jeu().Niveau, "FACILE");
    EXPECT_EQ(colonneCurseur(), 1);
    EXPECT_TRUE(clavier().curseur().visible);
}

// Where the cursor stands, and whether its ring is drawn, after the events that carry a game
// away and back, in every order a player can bring them: the game keeps its own cursor.
TEST_F(ClavierTest, theCursorEndsWhereItsGameLeftItWhateverTheOrderOfTheEvents) {
    // Steps: 'k' the colours 1 and 2 typed (the ring shown on hole 3), 'm' the same two with the
    // mouse, '>' the ring one hole on, 'f' "Niveau Facile", 'n' "Nouvelle partie", 'r' "Reprendre
    // la partie", 'z' Ctrl+Z, 'q' Quitter and a new run on the same file.
    struct Cas {
        const char* etapes;
        std::string niveau;
        int colonne;
        bool visible;
    };
    const std::vector<Cas> cas{
        {"k", "NORMAL", 3, true},      {"m", "NORMAL", 3, false},    {"kf", "FACILE", 1, false},
        {"kfr", "NORMAL", 3, true},    {"mfr", "NORMAL", 3, false},  {"knz", "NORMAL", 3, true},
        {"kz", "NORMAL", 2, true},     {"kfkn", "FACILE", 1, false}, {"kfknr", "FACILE", 3, true},
        {"kfknrz", "FACILE", 3, true}, {"k>qr", "NORMAL", 4, true},  {"mqr", "NORMAL", 3, false},
        {"k>fqr", "NORMAL", 4, true},  {"kqrz", "NORMAL", 3, true},
    };
    int numero = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.etapes);
        // Each order on a file of its own.
        fenetre.reset();
        fichier = std::make_unique<FichierRecords>(
            dossier.filePath(QStringLiteral("TAVREL%1.INI").arg(++numero)));
        recree();
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        demarre();
        for (const char* e = c.etapes; *e; ++e) {
            switch (*e) {
            case 'k':
                tapeCouleurs({0, 1});
                break;
            case 'm':
                joueLigne(jeu().plateau().ligneOuverte(), {0, 1});
                break;
            case '>':
                tape(Qt::Key_Right);
                break;
            case 'f':
                fenetre->BtFacileClick();
                break;
            case 'n':
                fenetre->BtNouvelleClick();
                break;
            case 'r':
                fenetre->ReprendPartie();
                break;
            case 'z':
                tape(Qt::Key_Z, Qt::ControlModifier);
                break;
            case 'q':
                fenetre->BtQuitterClick();
                recree();
                fenetre->show();
                QApplication::setActiveWindow(fenetre.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
                demarre();
                break;
            }
        }
        EXPECT_EQ(jeu().Niveau, c.niveau);
        EXPECT_EQ(ligneCurseur(), 1);
        EXPECT_EQ(colonneCurseur(), c.colonne);
        EXPECT_EQ(clavier().curseur().visible, c.visible);
    }
}

TEST_F(ClavierTest, aPegDroppedOrTakenWithTheMouseLeavesTheCursorWhereItIs) {
    tapeCouleurs({0, 1}); // holes 1 and 2 filled, the cursor on hole 3
    ASSERT_EQ(colonneCurseur(), 3);
    fenetre->ShapeDragDrop(1, 1, 4); // another colour over hole 1
    EXPECT_EQ(colonneCurseur(), 3);
    QTest::mousePress(fenetre.get(), Qt::RightButton, {}, rectTrou(1, 1).center());
    QTest::mouseRelease(fenetre.get(), Qt::RightButton, {}, rectTrou(1, 1).center());
    ASSERT_EQ(jeu().plateau().trou(1, 1).couleur, clSilver); // emptied
    EXPECT_EQ(colonneCurseur(), 3);
    EXPECT_TRUE(clavier().curseur().visible);
}

TEST_F(ClavierTest, aGamePlayedWithTheKeysGoesExactlyAsTheSameGameWithTheMouse) {
    // A twin window with the same seeds, played with drags and presses.
    FauxEffets effetsSouris;
    QTemporaryDir autreDossier;
    FichierRecords autreFichier(autreDossier.filePath(QStringLiteral("TAVREL.INI")));
    std::uint64_t graineSouris = 12345;
    TTavrel souris(ServicesTavrel{effetsSouris, autreFichier, [&] { return graineSouris++; }});
    souris.FormActivate();
    effetsSouris.journal.clear();
    const auto glisseSouris = [&](int k, int r, int c) {
        auto* p = souris.findChild<PionPalette*>(QStringLiteral("Coul%1").arg(k));
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(14, 17));
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFrom(&souris, rectTrou(r, c).center()));
    };
    const auto presseSouris = [&](int r, int c) {
        QTest::mousePress(&souris, Qt::RightButton, {}, rectTrou(r, c).center());
        QTest::mouseRelease(&souris, Qt::RightButton, {}, rectTrou(r, c).center());
    };

    // Two games: one lost after twelve rows, one won in row 3 (message and champion).
    for (int partie = 0; partie < 2; ++partie) {
        SCOPED_TRACE(partie);
        const int lignes = partie == 0 ? 12 : 3;
        for (int r = 1; r <= lignes; ++r) {
            const bool gagne = partie == 1 && r == lignes;
            const std::vector<int> jeuLigne = gagne ? code() : perdante();
            // With the mouse: a wrong colour in hole 1 first, emptied again, then the row.
            glisseSouris(6 - jeuLigne[0], r, 1);
            presseSouris(r, 1);
            for (std::size_t c = 0; c < jeuLigne.size(); ++c)
                glisseSouris(jeuLigne[c] + 1, r, int(c) + 1);
            // With the keys: the same, with a letter for the first colour.
            tapeCouleurs({5 - jeuLigne[0]});
            tapeScript("<#");
            QTest::keyClick(focus(), char(std::tolower(Initiales[std::size_t(jeuLigne[0])])));
            tapeCouleurs(std::vector<int>(jeuLigne.begin() + 1, jeuLigne.end()));
            ASSERT_EQ(etat(jeu().plateau()), etat(souris.jeu().plateau())) << "row " << r;
        }
        EXPECT_EQ(effets.journal, effetsSouris.journal);
        EXPECT_EQ(clavier().curseur(), Curseur{}); // the game is over: no row is open
        tape(Qt::Key_Return);                      // a new game on both sides
        souris.BtNouvelleClick();
        effets.journal.clear();
        effetsSouris.journal.clear();
    }
    ASSERT_EQ(jeu().records, souris.jeu().records);
    EXPECT_EQ(jeu().records.ScoreNormal, "100");
}

TEST_F(ClavierTest, withNoOpenRowOrDuringADragTheColourKeysChangeNothing) {
    // During a drag from the palette.
    QTest::mousePress(pion(3), Qt::LeftButton, {}, QPoint(14, 17));
    ASSERT_TRUE(fenetre->glisseEnCours());
    tapeScript("12>#");
    EXPECT_EQ(ligne(1), ".....");
    QTest::mouseRelease(pion(3), Qt::LeftButton, {}, QPoint(14, 17));
    ASSERT_FALSE(fenetre->glisseEnCours());

    // After a won game: the code is shown and no row is open.
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    const std::string fin = etat(jeu().plateau());
    tapeScript("1b>#~$");
    EXPECT_EQ(etat(jeu().plateau()), fin);
}

TEST_F(ClavierTest, aHeldColourKeyFillsOneHole) {
    QWidget* w = focus();
    for (bool repetee : {false, true, true}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"), repetee);
        QApplication::sendEvent(w, &e);
    }
    EXPECT_EQ(ligne(1), "R....");
    EXPECT_EQ(colonneCurseur(), 2);
}

TEST_F(ClavierTest, tabF1AndEscapeKeepTheirMeaning) {
    const std::vector<QString> ordre{"BtFacile",  "BtNormal",  "BtDifficile", "BtAide",
                                     "BtQuitter", "BtApropos", "BtNouvelle"};
    tapeScript("12");
    for (const QString& nom : ordre) {
        tape(Qt::Key_Tab);
        EXPECT_EQ(nomFocus(), nom);
    }
    EXPECT_EQ(ligne(1), "BJ...");

    Aide aide;
    installeTouchesAide(aide, toucheDe("Aide").key());
    fenetre->setAide(&aide);
    tape(Qt::Key_F1);
    ASSERT_NE(aide.fenetre(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(aide.fenetre()));
    // The help window closes with Escape.
    QTest::keyClick(aide.fenetre(), Qt::Key_Escape);
    EXPECT_FALSE(aide.fenetre()->isVisible());
}

TEST_F(ClavierTest, aLetterThatIsAButtonsMnemonicStaysTheButtons) {
    // Should a command button ever show a mnemonic, its letter is the button's, with or
    // without Alt; the digit still places the colour.
    QPushButton bouton(QStringLiteral("&Noter"), fenetre.get());
    bouton.show();
    QSignalSpy clics(&bouton, &QPushButton::clicked);
    tapeScript("n");
    EXPECT_EQ(ligne(1), ".....");
    tape(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(clics.count(), 1); // a mnemonic clicks after a short animation
    EXPECT_EQ(ligne(1), ".....");
    tapeScript("6r");
    EXPECT_EQ(ligne(1), "NR...");
}

TEST_F(ClavierTest, f2TogglesTheLettersAndTheChoiceOutlivesTheWindow) {
    QFile f(cheminRecords);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NORMAL]\nScore=70\nChampion=ALPHA\n");
    f.close();
    EXPECT_FALSE(fenetre->lettres());
    tape(Qt::Key_F2);
    EXPECT_TRUE(fenetre->lettres());
    EXPECT_EQ(ligne(1), "....."); // F2 places nothing
    EXPECT_FALSE(clavier().curseur().visible);

    fenetre.reset();
    fenetre =
        std::make_unique<TTavrel>(ServicesTavrel{effets, *fichier, [this] { return graine++; }});
    EXPECT_TRUE(fenetre->lettres());
    fenetre->FormActivate();
    EXPECT_EQ(jeu().records.ScoreNormal, "70"); // the records are still there
    fenetre->setLettres(false);
    fenetre.reset();
    EXPECT_FALSE(FichierOptions(cheminRecords).charge().lettres);
}

TEST_F(ClavierTest, theHelpHasAFrenchPageOnKeyboardPlayLinkedFromTheFirstTopic) {
    Aide aide;
    fenetre->setAide(&aide);
    fenetre->BtAideClick();
    auto* navigateur = aide.navigateur();
    ASSERT_NE(navigateur, nullptr);
    ASSERT_TRUE(navigateur->toHtml().contains(QStringLiteral("clavier.html")));
    navigateur->setSource(QUrl(QStringLiteral("clavier.html")));
    // The raw text keeps the non-breaking spaces that the plain text turns into blanks.
    const QString texte = navigateur->document()->toRawText();
    for (const char* mot : {"Jouer au clavier", "bleu marine", "Flèche gauche", "Début", "Suppr",
                            "Retour arrière", "Tab", "Échap", "F1", "F2", "TAVREL.INI"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << mot;
    // French typography: a non-breaking space, never a plain one, before : ; ! ? and ».
    const QRegularExpression espace(
        QStringLiteral("[ \\t\\n\u2028\u2029][:;!?\u00bb]|\u00ab[ \\t\\n\u2028\u2029]"));
    EXPECT_FALSE(texte.contains(espace)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("\u00a0:")));
}

} // namespace
