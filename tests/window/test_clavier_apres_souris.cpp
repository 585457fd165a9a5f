// A colour key never costs a row: before the cursor's ring is shown in a game, a key fills the
// first empty hole the mouse left; a placed peg is only replaced under the ring, shown; and the
// cursor, its hole and whether it is shown, comes back with a game set aside and taken back,
// also by the next run from the records file.
#include "ClavierTest.h"
#include "FichierPartie.h"
#include "ProfilIni.h"

#include <QFile>

#include <iostream>
#include <random>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Palette indices by initial, to write rows as the board shows them.
int couleurDe(char initiale) {
    return int(std::find(Initiales.begin(), Initiales.end(), initiale) - Initiales.begin());
}

class ClavierApresSouris : public ClavierTest {
protected:
    // Drags each peg of `rangee` ("R.V..": red in hole 1, green in hole 3) into row r.
    void glisseRangee(int r, const std::string& rangee) {
        for (std::size_t c = 0; c < rangee.size(); ++c)
            if (rangee[c] != '.')
                glisse(couleurDe(rangee[c]) + 1, r, int(c) + 1);
    }
    // The window closed by "Quitter" and a new one started on the same records file.
    void relance() {
        fenetre->BtQuitterClick();
        fenetre.reset();
        ClavierTest::SetUp();
    }
    std::optional<std::string> cleGardee(const char* cle) {
        QFile f(cheminRecords);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return ProfilIni(f.readAll()).lit(SectionPartie, cle);
    }
};

struct CasSouris {
    const char* nom;
    const char* glissees; // row 1 as the mouse leaves it
    char touche;          // then one colour key
    const char* apres;    // row 1 afterwards
    int curseur;          // the ring's column afterwards
};

TEST_F(ClavierApresSouris, aColourKeyAfterPegsDroppedWithTheMouseFillsTheFirstEmptyHole) {
    const CasSouris table[] = {
        {"hole 1", "R....", '1', "RB...", 3},
        {"holes 1 and 2", "RJ...", 'v', "RJV..", 4},
        {"hole 2 only", ".J...", '6', "NJ...", 3},
        {"holes 1 and 3", "R.V..", 'b', "RBV..", 4},
        {"holes 1 to 3 and 5", "RJV.N", '5', "RJVMN", 1}, // full: scored, row 2 opens
        {"the last hole", "....N", 'm', "M...N", 2},
    };
    for (const CasSouris& c : table) {
        SCOPED_TRACE(c.nom);
        fenetre->BtNouvelleClick();
        // A row that fills must not win: its case is about the next row opening.
        std::vector<int> pleine;
        for (const char* i = c.apres; *i; ++i)
            pleine.push_back(couleurDe(*i));
        while (code() == pleine)
            fenetre->BtNouvelleClick();
        glisseRangee(1, c.glissees);
        ASSERT_EQ(ligne(1), c.glissees);
        ASSERT_FALSE(clavier().curseur().visible);
        tapeScript(std::string(1, c.touche).c_str());
        EXPECT_EQ(ligne(1), c.apres);
        EXPECT_TRUE(clavier().curseur().visible);
        EXPECT_EQ(colonneCurseur(), c.curseur);
    }
}

TEST_F(ClavierApresSouris, aPegDroppedUnderTheShownRingIsTheOneTheNextKeyReplaces) {
    tapeScript("11"); // the ring shown, on hole 3
    ASSERT_TRUE(clavier().curseur().visible);
    ASSERT_EQ(colonneCurseur(), 3);
    glisseRangee(1, "..R..");
    tapeScript("2"); // the ring is on the red peg: the key replaces it, in sight
    EXPECT_EQ(ligne(1), "BBJ..");
    EXPECT_EQ(colonneCurseur(), 4);
    // The ring moved back onto a placed peg replaces it too.
    tapeScript("^3");
    EXPECT_EQ(ligne(1), "VBJ..");
    EXPECT_EQ(colonneCurseur(), 4);
}

// Mouse drops and presses, keys, new games, levels and take-backs in a random order: a colour
// key changes one hole at most, the first empty one while the ring is hidden, and a placed peg
// only under the shown ring.
TEST_F(ClavierApresSouris, noColourKeyEverCoversAPegOutsideTheShownRing) {
    const std::uint32_t graineAleatoire = 20270117;
    std::cout << "random seed " << graineAleatoire << std::endl;
    SCOPED_TRACE("random seed " + std::to_string(graineAleatoire));
    std::mt19937 hasard(graineAleatoire);
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard); };
    int touchesSurUnPion = 0, touchesAnneauCache = 0;
    for (int pas = 0; pas < 800; ++pas) {
        const int r = jeu().plateau().ligneOuverte();
        if (r == 0) {
            fenetre->BtNouvelleClick(); // won or lost: a new game
            continue;
        }
        const int n = jeu().plateau().trousEnJeu(r);
        const int action = tire(20);
        if (action < 6) {
            // Mostly the first holes, the ones a key used to cover.
            glisse(tire(6) + 1, r, std::min(tire(n), tire(n)) + 1);
        } else if (action < 7) {
            presse(rectTrou(r, tire(n) + 1).center(), Qt::RightButton);
        } else if (action < 13) {
            const std::string avant = ligne(r);
            const bool visible = clavier().curseur().visible;
            const int colonne = colonneCurseur();
            const std::size_t premierVide = avant.find('.');
            ASSERT_NE(premierVide, std::string::npos) << "an open row is never full";
            touchesSurUnPion += visible && avant[std::size_t(colonne - 1)] != '.';
            touchesAnneauCache += !visible && premierVide > 0;
            QTest::keyClick(focus(), char('1' + tire(6)));
            const std::string apres = ligne(r);
            int changes = 0;
            for (std::size_t c = 0; c < avant.size(); ++c) {
                if (avant[c] == apres[c])
                    continue;
                ++changes;
                SCOPED_TRACE("step " + std::to_string(pas) + ": " + avant + " -> " + apres);
                if (visible)
                    EXPECT_EQ(int(c) + 1, colonne) << "a key filled a hole away from the ring";
                else
                    EXPECT_EQ(c, premierVide) << "a key passed the first empty hole";
            }
            EXPECT_LE(changes, 1);
        } else if (action < 15) {
            const Qt::Key touches[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_Backspace};
            tape(touches[tire(5)]);
        } else if (action < 18) {
            const char* boutons[] = {"BtNouvelle", "BtFacile", "BtNormal", "BtDifficile"};
            ctrl(QString::fromLatin1(boutons[tire(4)]))->setFocus();
            tape(Qt::Key_Space);
            ctrl("BtNouvelle")->setFocus();
        } else {
            tape(Qt::Key_Z, Qt::ControlModifier);
        }
    }
    std::cout << touchesSurUnPion << " keys with the ring on a peg, " << touchesAnneauCache
              << " with the ring hidden after pegs from the mouse" << std::endl;
    // The walk went through both cases the rule is about.
    EXPECT_GT(touchesSurUnPion, 10);
    EXPECT_GT(touchesAnneauCache, 10);
}

struct CasReprise {
    const char* nom;
    const char* glissees; // row 1 from the mouse
    const char* touches;  // then these keys
    const char* laissee;  // row 1 as the game is left
    bool anneau;          // the ring shown then
    int curseur;          // the cursor's column then
    const char* apres;    // row 1 once a "4" is typed in the game taken back
};

const CasReprise CasReprises[] = {
    {"pegs from the mouse, the ring never shown", "RJ...", "", "RJ...", false, 3, "RJR.."},
    {"the ring shown on an empty hole", "", "12>", "BJ...", true, 4, "BJ.R."},
    {"the ring shown on a placed peg", "", "12<", "BJ...", true, 2, "BR..."},
};

TEST_F(ClavierApresSouris, aGameSetAsideAndTakenBackKeepsItsCursorHiddenOrShown) {
    for (const CasReprise& c : CasReprises) {
        SCOPED_TRACE(c.nom);
        fenetre->BtNormalClick();
        glisseRangee(1, c.glissees);
        tapeScript(c.touches);
        ASSERT_EQ(ligne(1), c.laissee);
        ASSERT_EQ(clavier().curseur().visible, c.anneau);
        ASSERT_EQ(colonneCurseur(), c.curseur);
        fenetre->BtDifficileClick(); // sets it aside
        tapeScript("^");             // the DIFFICILE game's ring shown
        ASSERT_TRUE(clavier().curseur().visible);
        tape(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(jeu().Niveau, "NORMAL");
        ASSERT_EQ(ligne(1), c.laissee);
        EXPECT_EQ(clavier().curseur().visible, c.anneau);
        EXPECT_EQ(colonneCurseur(), c.curseur);
        tapeScript("4");
        EXPECT_EQ(ligne(1), c.apres);
    }
}

TEST_F(ClavierApresSouris, aGameTakenBackByTheNextRunKeepsItsCursorHiddenOrShown) {
    for (const CasReprise& c : CasReprises) {
        SCOPED_TRACE(c.nom);
        fenetre->BtNouvelleClick();
        glisseRangee(1, c.glissees);
        tapeScript(c.touches);
        ASSERT_EQ(ligne(1), c.laissee);
        relance();
        // A hidden ring writes nothing of it: the section is what an older version wrote.
        EXPECT_EQ(cleGardee("Curseur"),
                  c.anneau ? std::optional(std::to_string(c.curseur)) : std::nullopt);
        EXPECT_FALSE(clavier().curseur().visible) << "a new game, as always";
        tape(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(ligne(1), c.laissee);
        EXPECT_EQ(clavier().curseur().visible, c.anneau);
        EXPECT_EQ(colonneCurseur(), c.curseur);
        tapeScript("4");
        EXPECT_EQ(ligne(1), c.apres);
    }
}

} // namespace
