// "Partie du jour" from the window: the day's first game counts; asked again while it is set
// aside it comes back, while it is on the board the player is told so and nothing changes, and
// once the day has its result it is played for practice. The days' results reach the file and
// the next run.
#include "FenetreTest.h"
#include "Mots.h"
#include "NomsJours.h"
#include "NumeroPartie.h"
#include "SectionJours.h"

namespace tavrel::test {
namespace {

class PartieDuJourTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        fenetre->show();
        demarre();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const std::string& l : effets.journal)
            if (l.rfind("message:", 0) == 0)
                m.push_back(l.substr(8));
        return m;
    }
};

TEST_F(PartieDuJourTest, TheDaysGameComesBackWhenAskedForAgainAndIsPracticeOnceDecided) {
    const Jour jour = aujourdhui();
    fenetre->partieDuJour();
    EXPECT_EQ(jeu().origine(), OriginePartie::duJour(jour, true));
    EXPECT_EQ(jeu().numero(), NumeroDuJour(jour));
    EXPECT_TRUE(messages().empty());
    const std::vector<int> codeDuJour = code();

    // On the board: said, nothing changes.
    joueLigne(1, {(codeDuJour[0] + 1) % 6, 0, 0, 0, 0});
    fenetre->partieDuJour();
    EXPECT_EQ(messages(), std::vector<std::string>{partieDuJourEnCoursEcrite(jour)});
    EXPECT_EQ(jeu().essais().size(), 1u);

    // Set aside by another game: it comes back as it was.
    glisse(1, 2, 1);
    fenetre->BtNouvelleClick();
    EXPECT_EQ(jeu().origine(), OriginePartie::hasard());
    fenetre->partieDuJour();
    EXPECT_EQ(jeu().origine(), OriginePartie::duJour(jour, true));
    EXPECT_EQ(jeu().essais().size(), 1u);
    EXPECT_NE(jeu().plateau().trou(2, 1).couleur, clSilver) << "the peg of row 2 kept";

    // Won: the day has its result, kept in the file; the next one is practice.
    jeu().Vide(2, 1);
    joueLigne(2, codeDuJour);
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(fenetre->jours().jours("NORMAL").at(jour), 2);
    enregistre();
    fenetre->partieDuJour();
    EXPECT_EQ(jeu().origine(), OriginePartie::duJour(jour, false));
    EXPECT_EQ(messages().back(), partieSansRecordEcrite(jeu().origine()));
    EXPECT_EQ(code(), codeDuJour);

    // The next run knows the day from the file.
    recree();
    fenetre->show();
    demarre();
    EXPECT_EQ(fenetre->jours().jours("NORMAL").at(jour), 2);
    fenetre->partieDuJour();
    EXPECT_EQ(jeu().origine(), OriginePartie::duJour(jour, false));
}

} // namespace
} // namespace tavrel::test
