// Thousands of random presses, moves and releases of any button over the whole window, with
// level and new-game commands and some rows played to the end in between. After every single
// event the game holds its invariants, the window shows exactly its board state, and a drag
// is only ever ended, and the board only ever changed, by what the rules allow.
//
// The run is the same every time: its seed is fixed, printed at the start and in every failure
// message. TAVREL_MONKEY_SEED gives another (to repeat a run found elsewhere, or to look for
// new faults); TAVREL_MONKEY_EVENTS sets how many events a run sends (20000 by default).
#include "FenetreTest.h"
#include "Invariants.h"
#include "MonkeyMiroir.h"
#include "MonkeyPointeur.h"

#include <QCursor>
#include <QDialog>
#include <QMenu>

#include <deque>
#include <iostream>
#include <random>
#include <sstream>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// QTest warns of every event beyond the window; the monkey sends thousands on purpose.
QtMessageHandler gestionnairePrecedent = nullptr;
void filtreMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (!texte.contains(QLatin1String("occurs outside target window")))
        gestionnairePrecedent(type, contexte, texte);
}

constexpr std::uint64_t GraineParDefaut = 20240611;

std::uint64_t entierEnv(const char* nom, std::uint64_t defaut) {
    bool ok = false;
    const auto v = qEnvironmentVariable(nom).toULongLong(&ok);
    return ok ? v : defaut;
}

class MonkeyTest : public FenetreTest {
protected:
    void SetUp() override {
        graineMonkey = entierEnv("TAVREL_MONKEY_SEED", GraineParDefaut);
        std::cout << "TAVREL_MONKEY_SEED=" << graineMonkey << std::endl;
        alea.seed(graineMonkey);
        gestionnairePrecedent = qInstallMessageHandler(filtreMessages);
        FenetreTest::SetUp();
        graine = graineMonkey * 0x9E3779B97F4A7C15ULL; // the secret codes follow the seed too
        // Any modal box but the faked ones is a fault: note it and close it so the run goes on.
        garde.setInterval(20);
        QObject::connect(&garde, &QTimer::timeout, [this] {
            // A right click on the window's background opens its menu: closed unused.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->close();
                return;
            }
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            const auto* boite = qobject_cast<QMessageBox*>(w);
            boitesInattendues += (boite ? boite->text() : w->objectName()).toStdString() + "; ";
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
        garde.start();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        demarre();
        miroir = std::make_unique<MonkeyMiroir>(*fenetre);
        ASSERT_TRUE(miroir->complet()) << "missing: " << miroir->manquant();
        pointeur = std::make_unique<MonkeyPointeur>(*fenetre);
        pointeur->avant = [this](const MonkeyEvenement&) {
            glissaitAvant = fenetre->glisseEnCours();
            photoAvant = photoPlateau(jeu());
        };
        pointeur->apres = [this](const MonkeyEvenement& e) { verifie(e); };
        for (const char* nom : {"BtNouvelle", "BtFacile", "BtNormal", "BtDifficile", "BtAide",
                                "BtQuitter", "BtApropos"})
            boutons.push_back(rectDans(ctrl(QLatin1String(nom))));
        for (int k = 1; k <= 6; ++k)
            pions.push_back(rectDans(pion(k)));
    }
    void TearDown() override {
        garde.stop();
        if (pointeur) {
            pointeur->apres = {};
            pointeur->relacheTout({500, 300});
        }
        FenetreTest::TearDown();
        qInstallMessageHandler(gestionnairePrecedent);
    }

    QRect rectDans(const QWidget* w) const {
        return {w->mapTo(fenetre.get(), QPoint(0, 0)), w->size()};
    }
    int alea_entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }
    bool chance(double p) { return std::bernoulli_distribution(p)(alea); }
    QPoint pointDans(const QRect& r, int marge = 0) {
        return {alea_entre(r.left() - marge, r.right() + marge),
                alea_entre(r.top() - marge, r.bottom() + marge)};
    }

    // The row being filled, or 0 once the game is over.
    int ligneOuverte() {
        for (int r = 1; r <= NbLignes; ++r)
            if (jeu().plateau().trou(r, 1).visible && jeu().plateau().trou(r, 1).actif)
                return r;
        return 0;
    }
    int longueurCode() { return jeu().Niveau == "FACILE" ? 4 : jeu().Niveau == "NORMAL" ? 5 : 6; }

    // Where the pointer goes: anywhere in the window, but mostly where something happens, and
    // for moves and releases beyond the window too.
    QPoint pointAuHasard(bool horsFenetre) {
        const int tirage = alea_entre(0, 99);
        if (tirage < 15)
            return pointDans(QRect(QPoint(), fenetre->size()));
        if (tirage < 40)
            return pointDans(pions[std::size_t(alea_entre(0, 5))], 1);
        if (tirage < 75) {
            const int ouverte = ligneOuverte();
            const int r = ouverte && chance(0.6) ? ouverte : alea_entre(1, NbLignes);
            return pointDans(rectTrou(r, alea_entre(1, NbColonnes)), 1);
        }
        if (tirage < 85)
            return pointDans(boutons[std::size_t(alea_entre(0, int(boutons.size()) - 1))]);
        if (!horsFenetre)
            return pointDans(QRect(QPoint(), fenetre->size()));
        return pointDans(QRect(QPoint(), fenetre->size()), 60);
    }
    // A button that is up (or down), the left one most often; NoButton when there is none.
    Qt::MouseButton boutonAuHasard(bool enfonce) {
        std::vector<Qt::MouseButton> choix;
        for (auto [b, poids] : {std::pair{Qt::LeftButton, 3}, std::pair{Qt::RightButton, 1},
                                std::pair{Qt::MiddleButton, 1}})
            if (bool(pointeur->enfonces() & b) == enfonce)
                choix.insert(choix.end(), std::size_t(poids), b);
        return choix.empty() ? Qt::NoButton
                             : choix[std::size_t(alea_entre(0, int(choix.size()) - 1))];
    }
    // During a drag the pointer heads for the open row most of the time.
    QPoint cibleAuHasard() {
        const int r = ligneOuverte();
        if (fenetre->glisseEnCours() && r && chance(0.7))
            return pointDans(rectTrou(r, alea_entre(1, NbColonnes)), 1);
        return pointAuHasard(true);
    }

    // Plays the open row to its end with pointer drags: the secret code in the row this game
    // is meant to be won in (so the record path runs), random colours in the others.
    void joueRangee() {
        if (jeu().PartieFinie || ligneOuverte() == 0)
            pointeur->clique(boutons[0].center());
        pointeur->relacheTout(pointeur->position());
        const int r = ligneOuverte();
        std::string nom(std::size_t(alea_entre(0, 16)), ' ');
        for (char& c : nom)
            c = char('A' + alea_entre(0, 25));
        effets.nomChampion = nom;
        const auto secret = code();
        for (int c = 1; c <= longueurCode() && !arret; ++c) {
            const int k = r == ligneGagnante ? secret[std::size_t(c - 1)] : alea_entre(0, 5);
            pointeur->presse(Qt::LeftButton, pointDans(pions[std::size_t(k)]));
            pointeur->deplace(pointAuHasard(true));
            const QPoint cible = pointDans(rectTrou(r, c));
            pointeur->deplace(cible);
            pointeur->relache(Qt::LeftButton, cible);
        }
    }

    void geste() {
        if (jeu().PartieFinie || ligneOuverte() <= 1)
            ligneGagnante = alea_entre(1, NbLignes + 2); // beyond 12: a game to lose
        const int tirage = alea_entre(0, 999);
        if (tirage < 2) {
            pointeur->clique(boutons[std::size_t(alea_entre(0, 3))].center());
        } else if (tirage < 40) {
            joueRangee();
        } else if (tirage < 625) {
            const Qt::MouseButton b = boutonAuHasard(tirage >= 325);
            if (b == Qt::NoButton)
                pointeur->deplace(cibleAuHasard());
            else if (tirage < 325)
                pointeur->presse(b,
                                 fenetre->glisseEnCours() ? cibleAuHasard() : pointAuHasard(false));
            else
                pointeur->relache(b, cibleAuHasard());
        } else {
            for (int n = alea_entre(1, 3); n > 0 && !arret; --n)
                pointeur->deplace(cibleAuHasard());
        }
    }

    // Everything that must hold after one event; the first fault stops the run.
    void verifie(const MonkeyEvenement& e) {
        ++evenements;
        recents.push_back(e.texte());
        if (recents.size() > 12)
            recents.pop_front();
        std::optional<std::string> defaut = verifieInvariants(jeu());
        if (!defaut)
            defaut = miroir->ecart();
        const std::string photo = photoPlateau(jeu());
        const bool finGlisse =
            e.genre == MonkeyEvenement::Genre::Relache && e.bouton == Qt::LeftButton;
        if (!defaut && glissaitAvant && !finGlisse) {
            if (!fenetre->glisseEnCours())
                defaut = "the drag ended without the left button coming up";
            else if (photo != photoAvant)
                defaut = "the board changed during a drag";
        }
        if (!defaut && e.genre == MonkeyEvenement::Genre::Deplace && photo != photoAvant)
            defaut = "a move changed the board";
        if (!defaut && !(pointeur->enfonces() & Qt::LeftButton) && fenetre->glisseEnCours())
            defaut = "a drag outlives the left button";
        if (!defaut && !fenetre->glisseEnCours() && QApplication::overrideCursor())
            defaut = "the drag pointer stays after the drag";
        if (!defaut && !boitesInattendues.empty())
            defaut = "an unexpected modal box: " + boitesInattendues;
        if (!defaut)
            return;
        arret = true;
        std::ostringstream o;
        o << "after event " << evenements << " (" << e.texte() << "): " << *defaut
          << "\nlast events:";
        for (const auto& r : recents)
            o << "\n  " << r;
        o << "\nboard before: " << photoAvant << "\nboard after:  " << photo;
        ADD_FAILURE() << o.str();
    }

    std::uint64_t graineMonkey = 0;
    std::mt19937 alea;
    QTimer garde;
    std::string boitesInattendues;
    std::unique_ptr<MonkeyMiroir> miroir;
    std::unique_ptr<MonkeyPointeur> pointeur;
    std::vector<QRect> boutons; // BtNouvelle, BtFacile, BtNormal, BtDifficile, then the others
    std::vector<QRect> pions;
    bool glissaitAvant = false;
    std::string photoAvant;
    std::deque<std::string> recents;
    long evenements = 0;
    bool arret = false;
    int ligneGagnante = 1;
};

TEST_F(MonkeyTest, randomPointerEventsKeepTheRulesAndTheWindowInStepWithTheBoard) {
    SCOPED_TRACE("TAVREL_MONKEY_SEED=" + std::to_string(graineMonkey));
    const auto total = long(entierEnv("TAVREL_MONKEY_EVENTS", 20000));
    ASSERT_EQ(miroir->ecart(), std::nullopt);
    for (long gestes = 1; evenements < total && !arret; ++gestes) {
        geste();
        if (gestes % 100 == 0) // let the window paint what it now shows
            QCoreApplication::processEvents();
    }
    pointeur->relacheTout(pointeur->position());
    ASSERT_FALSE(arret);

    // The run went through the whole game: rows scored, wins with their record, losses.
    const auto vus = [&](const std::string& debut) {
        return std::count_if(effets.journal.begin(), effets.journal.end(),
                             [&](const std::string& s) { return s.rfind(debut, 0) == 0; });
    };
    if (total >= 10000) {
        EXPECT_GT(vus("message:"), 0) << "no game was won";
        EXPECT_GT(vus("champion"), 0) << "no record was beaten";
    }
}

// The comparison finds a control that no longer shows the board state, whichever it is.
class MonkeyMiroirTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
    }
};

TEST_F(MonkeyMiroirTest, aStartedWindowShowsItsBoardExactly) {
    const MonkeyMiroir miroir(*fenetre);
    ASSERT_TRUE(miroir.complet()) << miroir.manquant();
    EXPECT_EQ(miroir.ecart(), std::nullopt);
}

TEST_F(MonkeyMiroirTest, namesTheFirstControlThatDiffersFromTheBoard) {
    struct Cas {
        const char* nom;
        std::function<void()> derange;
    };
    const Cas cas[] = {
        {"Shape13", [this] { ctrl<Forme>("Shape13")->setCouleur(Qt::red); }},
        {"Shape15", [this] { ctrl("Shape15")->hide(); }},
        {"Shape22", [this] { ctrl("Shape22")->show(); }},
        {"Shape14", [this] { ctrl("Shape14")->setEnabled(false); }},
        {"BP7", [this] { ctrl("BP7")->show(); }},
        {"MP1", [this] { ctrl<Etiquette>("MP1")->setCaption("3"); }},
        {"Shape6", [this] { ctrl<Forme>("Shape6")->setCouleur(Qt::white); }},
        {"Shape2", [this] { ctrl("Shape2")->show(); }},
        {"Lab3", [this] { ctrl("Lab3")->hide(); }},
        {"LabPts50", [this] { ctrl<Etiquette>("LabPts50")->setCouleur(Qt::red); }},
        {"LabChampion", [this] { ctrl<DRLabel>("LabChampion")->setCaption("X"); }},
        {"FondPions", [this] { ctrl("FondPions")->resize(148, 353); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh window for each case: only the one control differs.
        fenetre = std::make_unique<TTavrel>(ServicesTavrel{effets, *fichier, [] { return 7u; }});
        demarre();
        const MonkeyMiroir miroir(*fenetre);
        ASSERT_EQ(miroir.ecart(), std::nullopt);
        c.derange();
        const auto ecart = miroir.ecart();
        ASSERT_TRUE(ecart.has_value());
        EXPECT_EQ(ecart->rfind(c.nom, 0), 0u) << *ecart;
    }
}

} // namespace
