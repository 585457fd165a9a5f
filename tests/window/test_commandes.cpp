// The window's commands, each reached the three ways a player has: its button, its keys and its
// menu entry. The list below says what a player is told of each (the help, the buttons' captions);
// the window must answer every way it names, and offer no command the list does not know.
#include "Aide.h"
#include "CommandesTavrel.h"
#include "FenetreTest.h"
#include "NomsJours.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cstring>
#include <set>

namespace tavrel::test {
namespace {

// What a command did, seen from outside the window: the modal boxes and menus that opened (by
// object name), and what the window and its game say after it.
struct Trace {
    // Names in the order they opened. A menu is added once however many times the watcher sees it,
    // so a box opened from a menu entry comes after the name of its menu.
    std::vector<QString> ouvertes;
    bool fini = false; // the program told to end
};

// Declared ahead because the two types need each other: a case's functions take the fixture, and
// the fixture builds the list of cases.
class CommandesTest;

// One command with the ways to reach it and the proof that it ran. An empty entry, button or key
// list means the command has no such way, and the test skips it; a case must still name at least
// one. verifie must be set, as it is called without a check.
struct CasCommande {
    const char* entree; // the menu entry's text ("" for none), or "Taille/150 %" in a submenu
    const char* bouton; // the button's object name ("" for none)
    std::vector<QKeyCombination> touches;
    // May be empty. Where the command's effect could already be true in a new window, this first
    // moves the state away from it: "Niveau Normal" starts from FACILE and the 100 % size from
    // 150, so a command that does nothing fails.
    std::function<void(CommandesTest&)> prepare; // the state the command acts on
    std::function<void(CommandesTest&, const Trace&)> verifie;
    const char* commande; // its name in the table
};

class CommandesTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        // The help's key as the program installs it.
        installeTouchesAide(aide_, toucheDe("Aide").key());
        // The watcher in observe knows a box only by its object name; the case of "A propos de
        // Tavrel" looks for this one.
        apropos_.setObjectName(QStringLiteral("AboutBox"));
    }
    // A window of its own, on a file of its own: nothing one way leaves reaches the next.
    void nouvelleFenetre() {
        // The old window goes first: it was given the records file that the next line replaces,
        // and must not outlive it.
        fenetre.reset();
        // The number goes up before use, so the files are TAVREL1.INI, TAVREL2.INI and so on, one
        // for each way tried.
        fichier = std::make_unique<FichierRecords>(
            dossier.filePath(QStringLiteral("TAVREL%1.INI").arg(++numero_)));
        recree();
        // The help belongs to the fixture and outlives each window. Left open by one way, it would
        // be reported by observe as opened by the next.
        if (aide_.fenetre())
            aide_.fenetre()->close();
        fenetre->setAide(&aide_);
        fenetre->setAPropos(&apropos_);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        // Keyboard shortcuts answer only in the active window, so nothing is played before it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        demarre();
    }
    // Runs `geste` with a watcher that notes every box or menu that opens and closes it, after
    // picking `entree` in the menu when one is asked for.
    Trace observe(const std::function<void()>& geste, const QString& entree = {}) {
        // A box or menu run by its own event loop keeps `geste` from returning until it is closed.
        // The watcher is a timer because timers still fire inside such a loop: it notes what is
        // open, walks the menu or closes the box, and so lets the gesture end.
        Trace t;
        // "MenuTaille/100 %" gives two steps, the submenu and then its entry. An empty entry gives
        // no step at all, so the first menu seen is noted and closed.
        const QStringList chemin = entree.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Steps of the path already taken. It lives outside the watcher's function because each
        // menu level is handled on a later tick.
        int etape = 0;
        QTimer veilleur;
        veilleur.setInterval(5);
        QObject::connect(&veilleur, &QTimer::timeout, [&] {
            // A menu hides itself before its entry runs: the box the entry opens is the one seen.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                menu && menu->isVisible()) {
                // The timer ticks every 5 ms, so the same menu is met several times; only a change
                // of name adds a line. A submenu has its own name and is noted after its parent.
                if (t.ouvertes.empty() || t.ouvertes.back() != menu->objectName())
                    t.ouvertes.push_back(menu->objectName());
                // The path is used up, or there was none: a menu still showing has to be closed
                // here or the gesture would wait on it.
                if (etape >= chemin.size()) {
                    menu->close();
                    return;
                }
                // An entry is found by the start of its text, a submenu by its object name. The
                // first match in menu order wins, so a case's text must not also begin an earlier
                // entry.
                for (QAction* a : menu->actions())
                    if (a->text().startsWith(chemin[etape]) ||
                        (a->menu() && a->menu()->objectName() == chemin[etape])) {
                        menu->setActiveAction(a);
                        // Counted before the key is sent: by the time the submenu shows, the next
                        // tick must already be looking for the next part of the path.
                        ++etape;
                        // Out of this watcher: a box the entry opens must not wait on it.
                        const Qt::Key touche = a->menu() ? Qt::Key_Right : Qt::Key_Return;
                        // The menu is the timer's context, so the key is dropped if the menu is
                        // destroyed before it is sent. Right opens a submenu, Return runs an
                        // entry.
                        QTimer::singleShot(0, menu,
                                           [menu, touche] { QTest::keyClick(menu, touche); });
                        return;
                    }
                // The failure does not stop the test, so the menu is closed as well; otherwise a
                // mistyped entry would leave the gesture waiting.
                ADD_FAILURE() << "no entry " << chemin[etape].toStdString();
                menu->close();
                return;
            }
            // Reached only when no menu is visible. Closing the box is what lets a gesture blocked
            // on it go on, and a QDialog is also rejected so that it ends as cancelled, never as
            // accepted.
            if (QWidget* boite = QApplication::activeModalWidget()) {
                t.ouvertes.push_back(boite->objectName());
                boite->close();
                if (auto* d = qobject_cast<QDialog*>(boite))
                    d->reject();
            }
        });
        // Made for this one gesture, so an end signalled while the window was being prepared is
        // not counted.
        QSignalSpy fini(fenetre.get(), &TTavrel::fini);
        veilleur.start();
        geste();
        // What the gesture left in the event queue runs now, while the watcher can still see and
        // close what it opens.
        QApplication::processEvents();
        veilleur.stop();
        t.fini = fini.count() > 0;
        // The help is asked for directly, once the gesture is over, and noted as "Aide" whatever
        // its window's object name. It stays open here; nouvelleFenetre closes it.
        if (aide_.fenetre() && aide_.fenetre()->isVisible())
            t.ouvertes.push_back(QStringLiteral("Aide"));
        return t;
    }

public:
    // A hole with no peg has the colour clSilver. Static and given the fixture, like the other
    // helpers here, because the cases' functions have no `this`.
    static bool vide(CommandesTest& f, int ligne, int colonne) {
        return f.jeu().plateau().trou(ligne, colonne).couleur == clSilver;
    }

    // Carries the game's number from a case's prepare to its verifie, two separate functions with
    // no state in common. Prepare writes it again for each way, so no earlier window's number is
    // compared.
    static std::optional<std::uint64_t>& numeroAvant() {
        static std::optional<std::uint64_t> numero;
        return numero;
    }

    // Looks for the name anywhere in the trace, not only at its end: by the menu way, the menu's
    // own name is there too.
    static void ouvre(const char* nom, CommandesTest&, const Trace& t) {
        EXPECT_NE(std::find(t.ouvertes.begin(), t.ouvertes.end(), QLatin1String(nom)),
                  t.ouvertes.end())
            << "opened " << nom;
    }

    // Built on the first call and shared by both tests. The order counts:
    // theTableHoldsTheCommandsOfTheListAndNoOther compares it, name by name, with
    // commandesTavrel().
    static const std::vector<CasCommande>& cas() {
        // Captured by value in the cases below. The list is static and outlives this call, so a
        // reference to this local would dangle.
        const auto pion = [](CommandesTest& f) {
            f.glisse(2, 1, 1);
            ASSERT_FALSE(vide(f, 1, 1));
        };
        static const std::vector<CasCommande> liste{
            {"Nouvelle partie",
             "BtNouvelle",
             {},
             pion,
             [](CommandesTest& f, const Trace&) {
                 // Both halves are needed: the board is empty again, and the game with the dropped
                 // peg was kept, not lost.
                 EXPECT_TRUE(vide(f, 1, 1));
                 EXPECT_TRUE(f.jeu().partieGardee().has_value())
                     << "the game in progress set aside";
             },
             "Nouvelle"},
            {"Niveau Facile",
             "BtFacile",
             {},
             {},
             [](CommandesTest& f, const Trace&) { EXPECT_EQ(f.jeu().Niveau, "FACILE"); },
             "Facile"},
            {"Niveau Normal",
             "BtNormal",
             {},
             [](CommandesTest& f) { f.fenetre->BtFacileClick(); },
             [](CommandesTest& f, const Trace&) { EXPECT_EQ(f.jeu().Niveau, "NORMAL"); },
             "Normal"},
            {"Niveau Difficile",
             "BtDifficile",
             {},
             {},
             [](CommandesTest& f, const Trace&) { EXPECT_EQ(f.jeu().Niveau, "DIFFICILE"); },
             "Difficile"},
            {"Annuler",
             "",
             {Qt::CTRL | Qt::Key_Z},
             pion,
             [](CommandesTest& f, const Trace&) { EXPECT_TRUE(vide(f, 1, 1)); },
             "Annuler"},
            {"Rétablir",
             "",
             {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
             [pion](CommandesTest& f) {
                 // A peg dropped and then undone: hole 1 is empty and there is something to redo,
                 // so a peg found there afterwards can only come from the command.
                 pion(f);
                 f.fenetre->Annule();
             },
             [](CommandesTest& f, const Trace&) { EXPECT_FALSE(vide(f, 1, 1)); },
             "Retablir"},
            {"Reprendre la partie",
             "",
             {},
             [pion](CommandesTest& f) {
                 pion(f);
                 // The peg is in a NORMAL game, and changing level sets that game aside. Getting
                 // back both the level and the peg shows it is the same game, not a new one.
                 f.fenetre->BtFacileClick();
             },
             [](CommandesTest& f, const Trace&) {
                 EXPECT_EQ(f.jeu().Niveau, "NORMAL");
                 EXPECT_FALSE(vide(f, 1, 1));
             },
             "Reprendre"},
            {"Abandonner la partie",
             "",
             {},
             pion,
             [](CommandesTest& f, const Trace&) { EXPECT_TRUE(f.jeu().abandonnee()); },
             "Abandonner"},
            {"Partie du jour",
             "",
             {QKeyCombination(Qt::Key_F7)},
             {},
             [](CommandesTest& f, const Trace&) {
                 EXPECT_EQ(f.jeu().origine(), OriginePartie::duJour(aujourdhui(), true));
                 EXPECT_EQ(f.jeu().numero(), NumeroDuJour(aujourdhui()));
             },
             "PartieDuJour"},
            {"Parties des jours passés",
             "",
             {},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("JoursPasses", f, t); },
             "JoursPasses"},
            {"Jouer une partie par son numéro",
             "",
             {},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("PartieParNumero", f, t); },
             "PartieParNumero"},
            {"Rejouer cette partie",
             "",
             {},
             [](CommandesTest& f) { numeroAvant() = f.jeu().numero(); },
             [](CommandesTest& f, const Trace&) {
                 // The number stays the one noted before, while the origin becomes that of a game
                 // chosen by number, however the first one began.
                 EXPECT_EQ(f.jeu().origine(), OriginePartie::numero());
                 EXPECT_EQ(f.jeu().numero(), numeroAvant());
             },
             "Rejouer"},
            {"Copier le résultat",
             "",
             {},
             [pion](CommandesTest& f) {
                 pion(f);
                 // The game is given up first, so the result asked for is that of a finished game.
                 f.fenetre->Abandonne();
             },
             [](CommandesTest& f, const Trace& t) {
                 ouvre("Resultat", f, t);
                 EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
                     QStringLiteral("Tavrel, partie n° ")));
             },
             "CopierResultat"},
            {"Indice",
             "",
             {QKeyCombination(Qt::Key_F5)},
             {},
             [](CommandesTest& f, const Trace&) {
                 // The fatal check comes first because back() on an empty journal is undefined.
                 // rfind from position 0 is a test of the prefix: only the kind of entry is
                 // checked, not its wording.
                 ASSERT_FALSE(f.effets.journal.empty());
                 EXPECT_EQ(f.effets.journal.back().rfind("message:", 0), 0u)
                     << "the codes left, said";
             },
             "Indice"},
            {"Analyse de la partie",
             "",
             {QKeyCombination(Qt::Key_F4)},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("Analyse", f, t); },
             "Analyse"},
            {"Statistiques",
             "",
             {QKeyCombination(Qt::Key_F3)},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("Statistiques", f, t); },
             "Statistiques"},
            {"L'ordinateur cherche",
             "",
             {QKeyCombination(Qt::Key_F6)},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("Ordinateur", f, t); },
             "Ordinateur"},
            {"Lettres sur les pions",
             "",
             {QKeyCombination(Qt::Key_F2)},
             {},
             [](CommandesTest& f, const Trace&) { EXPECT_TRUE(f.fenetre->lettres()); },
             "Lettres"},
            {"Valider chaque rangée",
             "",
             {},
             {},
             [](CommandesTest& f, const Trace&) { EXPECT_TRUE(f.fenetre->valider()); },
             "Valider"},
            {"Mode exigeant",
             "",
             {},
             {},
             [](CommandesTest& f, const Trace&) {
                 EXPECT_TRUE(f.fenetre->exigeant());
                 EXPECT_TRUE(f.jeu().exigeant()) << "the rules follow";
                 EXPECT_FALSE(f.fenetre->valider()) << "an option of its own";
             },
             "Exigeant"},
            {"Son",
             "",
             {},
             {},
             [](CommandesTest& f, const Trace&) { EXPECT_FALSE(f.fenetre->son()); },
             "Son"},
            {"MenuTaille/100 %",
             "",
             {},
             [](CommandesTest& f) { f.fenetre->setTaille(150); },
             [](CommandesTest& f, const Trace&) { EXPECT_EQ(f.fenetre->taille(), 100); },
             "MenuTaille"},
            {"Aide",
             "BtAide",
             {QKeyCombination(Qt::Key_F1)},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("Aide", f, t); },
             "Aide"},
            {"A propos de Tavrel",
             "BtApropos",
             {},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("AboutBox", f, t); },
             "APropos"},
            {"Quitter",
             "BtQuitter",
             {},
             {},
             [](CommandesTest&, const Trace& t) {
                 EXPECT_TRUE(t.fini) << "the program told to end";
             },
             "Quitter"},
            {"",
             "",
             {Qt::SHIFT | Qt::Key_F10},
             {},
             [](CommandesTest& f, const Trace& t) { ouvre("MenuTavrel", f, t); },
             "Menu"},
        };
        return liste;
    }

protected:
    Aide aide_;
    QDialog apropos_;
    int numero_ = 0;
};

// Gathers a command's ways as functions, then gives each a new window: prepare, gesture, check.
// "Retablir" has no button, two keys and a menu entry, so it runs three times. The functions refer
// to `c` and are used within its turn of the loop.
TEST_F(CommandesTest, everyCommandAnswersItsButtonEachOfItsKeysAndItsMenuEntry) {
    for (const CasCommande& c : cas()) {
        std::vector<std::pair<std::string, std::function<Trace()>>> chemins;
        if (*c.bouton)
            chemins.emplace_back(std::string("button ") + c.bouton, [&] {
                // Looked up when the way is run, not when it is listed: nouvelleFenetre replaces
                // the window in between, and its buttons with it.
                auto* b = ctrl<QWidget>(QLatin1String(c.bouton));
                // Not a fatal check, because this function must return a Trace; the test of `b`
                // before the click keeps a missing button from crashing the run.
                EXPECT_NE(b, nullptr);
                return observe([&] {
                    if (b)
                        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                });
            });
        for (const QKeyCombination touche : c.touches)
            chemins.emplace_back(
                "key " + QKeySequence(touche).toString().toStdString(), [&, touche] {
                    return observe([&] {
                        // The key goes to a button that belongs to another command, so it has to
                        // be answered wherever the focus is, not just by the window itself.
                        QTest::keyClick(ctrl<QWidget>(QStringLiteral("BtNouvelle")), touche.key(),
                                        touche.keyboardModifiers());
                    });
                });
        if (*c.entree)
            chemins.emplace_back(std::string("menu ") + c.entree, [&] {
                return observe(
                    [&] {
                        QWidget* b = ctrl<QWidget>(QStringLiteral("BtNouvelle"));
                        // The event a keyboard sends to ask for a context menu, placed at the
                        // button's top left corner. sendEvent delivers it at once and does not
                        // take it over, so it can live on the stack.
                        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                            b->mapToGlobal(QPoint()));
                        QApplication::sendEvent(b, &e);
                    },
                    QString::fromUtf8(c.entree));
            });
        // Without this a case with no button, key or entry would pass without testing anything.
        ASSERT_FALSE(chemins.empty()) << c.commande;
        for (const auto& [nom, chemin] : chemins) {
            SCOPED_TRACE(std::string(c.commande) + " by its " + nom);
            nouvelleFenetre();
            if (c.prepare)
                c.prepare(*this);
            const Trace t = chemin();
            c.verifie(*this, t);
            // Checked for each command, so one that ends the program by mistake fails too. The
            // std::string makes this a comparison of text; two char pointers would compare
            // addresses.
            EXPECT_EQ(t.fini, c.commande == std::string("Quitter"));
        }
    }
}

// Vectors, not sets: a missing case, an extra one, a duplicate or a different order each fail. A
// command added to the table therefore needs its case at the same place in the list.
TEST_F(CommandesTest, theTableHoldsTheCommandsOfTheListAndNoOther) {
    std::vector<std::string> table, liste;
    for (const Commande& c : commandesTavrel())
        table.emplace_back(c.nom);
    for (const CasCommande& c : cas())
        liste.emplace_back(c.commande);
    EXPECT_EQ(table, liste);
}

// The help's keys (clavier.html, tavrel.html) that are a command's: a function key, or a key held
// with Ctrl, alone or with Shift ("Maj"), as the help spells them. The help's others are the help
// window's own, the desktop's and the screen reader's.
TEST(CommandesAide, theHelpNamesEveryKeyOfTheTableAndNoOtherCommandKey) {
    // A set, since the pages may name a key several times.
    std::set<QString> aide;
    const QRegularExpression touche(QStringLiteral("<span class=\"touche\">([^<]*)</span>"));
    // Keeps "Ctrl+Z", "Ctrl+Maj+Z", "F1" and "Maj+F10"; leaves out a plain key name, or Maj with
    // anything but a function key.
    const QRegularExpression deCommande(QStringLiteral("^(Ctrl\\+(Maj\\+)?\\S+|(Maj\\+)?F\\d+)$"));
    for (const char* page : {":/aide/clavier.html", ":/aide/tavrel.html"}) {
        QFile f(QString::fromLatin1(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(f.readAll());
        for (const auto& m : touche.globalMatch(html))
            if (deCommande.match(m.captured(1)).hasMatch())
                aide.insert(m.captured(1));
    }
    std::set<QString> table;
    // Qt writes "Ctrl+Shift+Z" where the help writes "Ctrl+Maj+Z", so the word is changed before
    // comparing.
    for (const Commande& c : commandesTavrel())
        for (const QKeyCombination k : c.touches)
            table.insert(
                QKeySequence(k).toString().replace(QStringLiteral("Shift"), QStringLiteral("Maj")));
    // Equal both ways: a key of the table that the help leaves out fails, and so does one the help
    // promises and no command has.
    EXPECT_EQ(aide, table);
    // The spelling is the help's: the test sees the keys it means to.
    EXPECT_TRUE(table.count(QStringLiteral("Ctrl+Maj+Z")) && table.count(QStringLiteral("F1")));
}

} // namespace
} // namespace tavrel::test
