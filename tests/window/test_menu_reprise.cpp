// The window's menu and "Reprendre la partie" on the offscreen platform: the menu's entries and
// their states, where a right click opens it and where it does not, a dropped game brought back
// pixel for pixel (also by the next run, from the records file), and the "Son" option.
#include "CommandesTavrel.h"
#include "FenetreTest.h"
#include "FichierPartie.h"
#include "MenuTavrel.h"
#include "OptionsJeu.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace tavrel::test {
namespace {

// One entry as the menu shows it: "Texte|touche|checkable checked|enabled".
std::vector<std::string> entrees(const QMenu& menu) {
    // Missing parts keep their place or vanish by position: an entry without a key still has its
    // first bar, so a greyed entry with no key reads "Reprendre la partie||grisé", and a plain one
    // "Quitter|".
    std::vector<std::string> v;
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            v.emplace_back("--");
            continue;
        }
        std::string e = a->text().toStdString() + "|" + a->shortcut().toString().toStdString();
        // The box goes in before the grey mark, so an entry with both ends in "|[ ]|grisé"; the
        // expected lists below rely on that order.
        if (a->isCheckable())
            e += a->isChecked() ? "|[x]" : "|[ ]";
        if (!a->isEnabled())
            e += "|grisé";
        v.push_back(e);
    }
    return v;
}

// Opens the real menu and reads it while it is on screen. clicDroit and the keyboard case both go
// through menuPar, which answers with the entries seen; an empty answer means that no menu opened.
class MenuFenetreTest : public FenetreTest {
protected:
    // Opens the menu through `ouvre`; once it shows, notes its entries and triggers the one whose
    // text starts with `choix` (or closes it). Empty when no menu opened.
    std::vector<std::string> menuPar(const std::function<void()>& ouvre,
                                     const QString& choix = {}) {
        std::vector<std::string> vues;
        bool vu = false;
        // The timer is stopped as soon as `ouvre` returns, so the menu is seen only if `ouvre`
        // runs events while the menu is open. The timer then fires inside that nested loop, where
        // the test's own code is still waiting.
        QTimer minuterie;
        minuterie.setInterval(5);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Returning without stopping the timer tries again 5 ms later: the popup may not be up
            // yet, or may be up with no entry selected when the test wants to know which one is.
            if (!menu || (attendsEntreeActive_ && !menu->activeAction()))
                return;
            // Read before an entry is chosen below, since setActiveAction would replace the
            // selection the menu opened with.
            active_ = menu->activeAction() ? menu->activeAction()->text() : QString();
            // Stopped before the menu is acted on, so that a tick during the triggered command
            // cannot read or trigger a second time.
            minuterie.stop();
            vu = true;
            vues = entrees(*menu);
            // The first entry with this prefix wins, so "Reprendre la partie" also finds
            // "Reprendre la partie (niveau normal, rangée 2)". If none matches, the menu is closed
            // below; left open, it would keep `ouvre` from returning.
            for (QAction* a : menu->actions())
                if (!choix.isEmpty() && a->text().startsWith(choix)) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        // Noted before the popup opens, because the popup may take the activation away. A window
        // that was not active before is left as it was.
        const bool active = fenetre->isActiveWindow();
        minuterie.start();
        ouvre();
        // A menu that never opened leaves nothing to wait for.
        minuterie.stop();
        // With no window manager, the closed popup may leave no window active: give the window
        // its activation back, as the desktop would.
        if (active && !fenetre->isActiveWindow()) {
            QApplication::setActiveWindow(fenetre.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        }
        // A menu seen but without entries would look like no menu at all to the callers; this
        // keeps the two apart.
        EXPECT_TRUE(!vu || !vues.empty());
        return vues;
    }
    // `pos` is in the window's coordinates. The press comes first, as with a real mouse, so
    // whatever the window does on a right press is done before the menu is asked for.
    std::vector<std::string> clicDroit(QPoint pos, const QString& choix = {}) {
        return menuPar(
            [&] {
                QTest::mousePress(fenetre.get(), Qt::RightButton, {}, pos);
                // childAt gives the visible child under the point, or null on the bare background,
                // where the window itself gets the event. A child that ignores it lets it go up to
                // its parent.
                QWidget* cible = fenetre->childAt(pos) ? fenetre->childAt(pos) : fenetre.get();
                QContextMenuEvent local(QContextMenuEvent::Mouse,
                                        cible->mapFrom(fenetre.get(), pos),
                                        fenetre->mapToGlobal(pos));
                // sendEvent returns once the event is handled, so a menu that blocks is read and
                // closed by menuPar's timer before the release below is sent.
                QApplication::sendEvent(cible, &local);
                QTest::mouseRelease(fenetre.get(), Qt::RightButton, {}, pos);
            },
            choix);
    }
    QImage image() { return fenetre->grab().toImage(); }

    bool attendsEntreeActive_ = false; // menuPar waits until an entry is selected
    QString active_;                   // the entry selected when menuPar saw the menu
};

TEST_F(MenuFenetreTest, listsEveryCommandWithItsKeyAndTheGamesState) {
    struct Cas {
        EtatMenu etat;
        std::vector<std::string> attendues;
    };
    // What is not set here keeps its default; the first list expects the sound ticked, and the
    // letters and the row validation not.
    EtatMenu sansPartie;
    sansPartie.niveau = "NORMAL";
    sansPartie.exigeant = true; // an option of its own, beside "Valider chaque rangée"
    EtatMenu avecPartie;
    avecPartie.niveau = "DIFFICILE";
    avecPartie.partieGardee = descriptionPartieGardee("FACILE", 3);
    // The text in brackets after "Reprendre la partie" comes from this description: "FACILE" and 3
    // give "niveau facile, rangée 3". Left empty, as in the first state, the entry is greyed.
    avecPartie.lettres = true;
    avecPartie.son = false;
    avecPartie.annuler = avecPartie.retablir = avecPartie.abandonner = avecPartie.valider = true;
    avecPartie.numero = QStringLiteral("n° 5 837");
    avecPartie.rejouer = avecPartie.partager = true;
    const std::vector<Cas> cas{
        {sansPartie,
         {"Nouvelle partie|",
          "Niveau Facile||[ ]",
          "Niveau Normal||[x]",
          "Niveau Difficile||[ ]",
          "Annuler|Ctrl+Z|grisé",
          "Rétablir|Ctrl+Y|grisé",
          "Reprendre la partie||grisé",
          "Abandonner la partie||grisé",
          "--",
          "Partie du jour|F7",
          "Parties des jours passés…|",
          "Jouer une partie par son numéro…|",
          "Rejouer cette partie||grisé",
          "Copier le résultat||grisé",
          "--",
          "Indice|F5",
          "Analyse de la partie|F4",
          "Statistiques|F3",
          "L'ordinateur cherche|F6",
          "--",
          "Lettres sur les pions|F2|[ ]",
          "Valider chaque rangée||[ ]",
          "Mode exigeant||[x]",
          "Son||[x]",
          "Taille de la fenêtre|",
          "--",
          "Aide|F1",
          "A propos de Tavrel|",
          "Quitter|"}},
        {avecPartie,
         {"Nouvelle partie|",
          "Niveau Facile||[ ]",
          "Niveau Normal||[ ]",
          "Niveau Difficile||[x]",
          "Annuler|Ctrl+Z",
          "Rétablir|Ctrl+Y",
          "Reprendre la partie (niveau facile, rangée 3)|",
          "Abandonner la partie|",
          "--",
          "Partie du jour|F7",
          "Parties des jours passés…|",
          "Jouer une partie par son numéro…|",
          "Rejouer cette partie (n° 5 837)|",
          "Copier le résultat|",
          "--",
          "Indice|F5",
          "Analyse de la partie|F4",
          "Statistiques|F3",
          "L'ordinateur cherche|F6",
          "--",
          "Lettres sur les pions|F2|[x]",
          "Valider chaque rangée||[x]",
          "Mode exigeant||[ ]",
          "Son||[ ]",
          "Taille de la fenêtre|",
          "--",
          "Aide|F1",
          "A propos de Tavrel|",
          "Quitter|"}},
    };
    for (const Cas& c : cas) {
        QMenu menu;
        remplitMenu(menu, c.etat, *fenetre);
        // Whole lists are compared, so an entry added, moved or renamed, or a separator displaced,
        // fails here too.
        EXPECT_EQ(entrees(menu), c.attendues);
        EXPECT_EQ(menu.accessibleName(), "Menu de Tavrel");
    }
}

TEST_F(MenuFenetreTest, theSizeSubmenuChecksTheSizeShownGreysOneThatDoesNotFitAndRunsTheOneChosen) {
    struct Cas {
        int taille;
        std::map<int, QString> refusees;
        std::vector<std::string> attendues;
        int choix;            // the entry triggered
        int commandeAttendue; // the window's size it sets (0: not run)
    };
    const QString trop = QStringLiteral("trop grande pour l'écran");
    // The window keeps its size from one case to the next: 200, then 100, then 150, and the last
    // case, whose entry is greyed, must leave it at 150. The size given to the menu is independent
    // of it: the last case ticks 100 % while the window is at 150.
    const std::vector<Cas> cas{
        {100, {}, {"100 %||[x]", "150 %||[ ]", "200 %||[ ]"}, 2, 200},
        {200, {}, {"100 %||[ ]", "150 %||[ ]", "200 %||[x]"}, 0, 100},
        {150,
         {{200, trop}},
         {"100 %||[ ]", "150 %||[x]", "200 % (trop grande pour l'écran)||[ ]|grisé"},
         1,
         150},
        {100,
         {{150, trop}, {200, trop}},
         {"100 %||[x]", "150 % (trop grande pour l'écran)||[ ]|grisé",
          "200 % (trop grande pour l'écran)||[ ]|grisé"},
         2,
         0},
    };
    for (const Cas& c : cas) {
        EtatMenu etat;
        etat.niveau = "NORMAL";
        etat.taille = c.taille;
        etat.taillesRefusees = c.refusees;
        // Taken before the trigger, as the size to find again when the entry must do nothing.
        const int avant = fenetre->taille();
        QMenu menu;
        remplitMenu(menu, etat, *fenetre);
        auto* sous = menu.findChild<QMenu*>(QStringLiteral("MenuTaille"));
        ASSERT_NE(sous, nullptr);
        EXPECT_EQ(sous->accessibleName(), "Taille de la fenêtre");
        EXPECT_EQ(entrees(*sous), c.attendues) << c.taille;
        // A greyed entry runs nothing.
        sous->actions().at(c.choix)->trigger();
        EXPECT_EQ(fenetre->taille(), c.commandeAttendue ? c.commandeAttendue : avant) << c.taille;
    }
}

TEST_F(MenuFenetreTest, aRightClickOnTheBackgroundOpensTheMenuButNotOnAnOpenHoleOrThePalette) {
    fenetre->show();
    demarre();
    glisse(4, 1, 2);
    // glisse counts colours from 1 and the palette from 0, so colour 4 is Palette[3].
    ASSERT_EQ(jeu().plateau().trou(1, 2).couleur, Palette[3]);

    EXPECT_FALSE(clicDroit(QPoint(300, 20)).empty()) << "the window's background";
    EXPECT_FALSE(clicDroit(rectTrou(5, 1).center()).empty()) << "a hole not shown";

    EXPECT_TRUE(clicDroit(rectTrou(1, 2).center()).empty()) << "an open hole";
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clSilver) << "the press emptied it";
    // The peg's centre is mapped to the window's coordinates, which clicDroit expects.
    EXPECT_TRUE(clicDroit(pion(3)->mapTo(fenetre.get(), pion(3)->rect().center())).empty())
        << "the palette";

    // Without this the first tick could see the menu before its first entry is selected, and
    // active_ would be empty.
    attendsEntreeActive_ = true;
    const auto clavier = menuPar([&] {
        QWidget* bouton = ctrl<QWidget>("BtNouvelle");
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            bouton->mapToGlobal(QPoint()));
        QApplication::sendEvent(bouton, &e);
    });
    // Every entry of the table, and its separators.
    std::size_t lignes = 0;
    // A command in the menu counts for one line, and a separator before it for one more. The lists
    // of the first test show 25 entries and 4 separators, 29 lines.
    for (const Commande& c : commandesTavrel())
        lignes += (c.genre != GenreCommande::HorsMenu) + c.separeAvant;
    EXPECT_EQ(clavier.size(), lignes) << "the Menu key, from the focused button";
    EXPECT_EQ(active_, "Nouvelle partie") << "opened from the keyboard, its first entry selected";
}

TEST_F(MenuFenetreTest, takingBackADroppedGameRestoresItsPixelsAndSwapsWithTheOneItReplaced) {
    fenetre->show();
    // Active from the start, for Ctrl+Z: the focused button draws its frame in every picture.
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    demarre();
    auto c = code();
    // The first peg is moved to the next colour, 5 wrapping to 0, so it is sure to be wrong: the
    // row is scored, the game is not won and row 2 opens.
    joueLigne(1, {(c[0] + 1) % 6, c[1], c[2], c[3], c[4]});
    // A peg in the open, unscored row: it must come back as well.
    glisse(2, 2, 3);
    const QImage normale = image();

    clicDroit(QPoint(300, 20), "Niveau Facile");
    ASSERT_EQ(jeu().Niveau, "FACILE");
    glisse(5, 1, 1);
    const QImage facile = image();
    // If the two pictures were equal, the comparisons below would prove nothing.
    ASSERT_NE(facile, normale);

    const auto vues = clicDroit(QPoint(300, 20), "Reprendre la partie");
    EXPECT_NE(std::find(vues.begin(), vues.end(), "Reprendre la partie (niveau normal, rangée 2)|"),
              vues.end());
    EXPECT_EQ(image(), normale);

    QTest::keyClick(ctrl<QWidget>("BtNouvelle"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(jeu().Niveau, "FACILE");
    EXPECT_EQ(image(), facile) << "Ctrl+Z goes back to the game it replaced";
}

TEST_F(MenuFenetreTest, theNextRunOffersTheGameLeftAfterItsLastScoredRow) {
    fenetre->show();
    demarre();
    auto c = code();
    joueLigne(1, {(c[0] + 1) % 6, c[1], c[2], c[3], c[4]});
    const QImage laissee = image();
    // No Quitter: the game is in the file since its row was scored.
    enregistre();
    // Checked while the window still lives, so the game cannot have been written by its closing.
    ASSERT_TRUE(FichierPartie(cheminRecords).charge().has_value());

    // The window was handed *fichier, so it goes before that object is replaced.
    fenetre.reset();
    fichier = std::make_unique<FichierRecords>(cheminRecords);
    fenetre =
        std::make_unique<TTavrel>(ServicesTavrel{effets, *fichier, [this] { return graine++; }});
    fenetre->show();
    demarre();
    // The new run draws another seed and starts its own game; the old one returns only when asked
    // for.
    EXPECT_NE(image(), laissee) << "the game starts as always";
    fenetre->ReprendPartie();
    EXPECT_EQ(image(), laissee);
}

TEST_F(MenuFenetreTest, theSoundOptionIsToldToTheCuesAndKeptForTheNextRun) {
    // Keeps the calls in order, so a cue told twice or not at all shows up as well as a wrong
    // value.
    std::vector<bool> dit;
    fenetre.reset();
    fenetre = std::make_unique<TTavrel>(ServicesTavrel{
        effets, *fichier, [this] { return graine++; }, [&](bool son) { dit.push_back(son); }});
    fenetre->show();
    demarre();
    EXPECT_EQ(dit, std::vector<bool>{true}) << "on by default, told at start";

    clicDroit(QPoint(300, 20), "Son");
    EXPECT_EQ(dit, (std::vector<bool>{true, false}));
    enregistre();
    // Read back by a fresh FichierOptions, so it is the file that answers and not the window's
    // memory.
    EXPECT_FALSE(FichierOptions(cheminRecords).charge().son);
    const auto vues = clicDroit(QPoint(300, 20));
    EXPECT_NE(std::find(vues.begin(), vues.end(), "Son||[ ]"), vues.end());

    fenetre.reset();
    // Cleared after the old window is gone, so that what follows comes from the new one.
    dit.clear();
    fenetre = std::make_unique<TTavrel>(ServicesTavrel{
        effets, *fichier, [this] { return graine++; }, [&](bool son) { dit.push_back(son); }});
    // Neither show() nor demarre() has run: building the window is enough to tell the kept option,
    // once.
    EXPECT_EQ(dit, std::vector<bool>{false});
}

} // namespace
} // namespace tavrel::test
