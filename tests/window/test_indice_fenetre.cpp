// The hint key F5 in the window: the codes left on the first press in a row, the solver's row shown
// as a suggestion in the open row's empty holes on the second (computed away from the window's
// thread and dropped if the row or the game is gone when it arrives), placed and scored on the
// third; a game won with it counts, but sets no record.

#include "Annonces.h"
#include "ClavierTest.h"
#include "EspaceCodes.h"
#include "EssaisLus.h"
#include "FichierStatistiques.h"
#include "Solveur.h"
#include "Souffleur.h"
#include "SystemColors.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <map>
#include <string>

namespace tavrel::test {
namespace {

constexpr std::size_t IdxNormal = 1;
constexpr int Delai = 10'000; // ms: a proposal takes milliseconds, a loaded machine longer

class IndiceFenetre : public ClavierTest {
protected:
    Souffleur& souffleur() { return fenetre->souffleur(); }

    // The solver's row for the board as it stands, as initials.
    std::string rangeeDuSolveur() {
        const auto essais = EssaisLus(jeu().plateau(), jeu().Niveau);
        const auto p = ProposeLigne(EspaceDuNiveau(jeu().Niveau), essais);
        EXPECT_TRUE(p.has_value());
        if (!p)
            return {};
        std::string s;
        for (int k = 0; k < p->rangee.longueur; ++k)
            s += Initiales[p->rangee.pions[std::size_t(k)]];
        return s;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const std::string& e : effets.journal)
            if (e.rfind("message:", 0) == 0)
                m.push_back(e);
        return m;
    }
    static bool pleine(const std::string& rangee) { return rangee.find('.') == std::string::npos; }
    // The suggestion the rules show, as initials; empty when none.
    std::string suggestion() {
        const auto s = jeu().suggestion();
        std::string r;
        for (int k = 0; s && k < s->longueur; ++k)
            r += Initiales[s->pions[std::size_t(k)]];
        return r;
    }
};

TEST_F(IndiceFenetre, ThreePressesShowThenPlayTheSolversRowAndAGameWonSoCountsWithoutARecord) {
    const Records avant = jeu().records;
    int r = 1;
    for (; r <= 12 && !jeu().PartieFinie; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        ASSERT_EQ(ligneCurseur(), r);
        effets.journal.clear();
        tape(Qt::Key_F5);
        const auto m = messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].rfind("message:Il reste ", 0), 0u) << m[0];
        if (r == 1) {
            EXPECT_EQ(m[0].rfind("message:Il reste 7\u00a0776 codes possibles.", 0), 0u) << m[0];
        }
        EXPECT_EQ(ligne(r), ".....") << "the first press places nothing";

        const std::string attendue = rangeeDuSolveur();
        tape(Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!suggestion().empty(), Delai);
        EXPECT_EQ(suggestion(), attendue);
        EXPECT_EQ(ligne(r), std::string(attendue.size(), '.')) << "shown, not placed";
        EXPECT_EQ(messages().size(), 1u) << "the second press shows no box";

        // The third press places it, and the row, full, is scored at once.
        tape(Qt::Key_F5);
        ASSERT_TRUE(jeu().plateau().bienPlaces(r).visible);
        EXPECT_EQ(ligne(r), attendue);
    }
    const int gagnante = r - 1;
    ASSERT_TRUE(jeu().PartieFinie);
    ASSERT_EQ(jeu().plateau().bienPlaces(gagnante).nombre, 5) << "the solver lost a game";

    // Won as any game, but no champion dialog and the records as they were.
    EXPECT_EQ(std::count(effets.journal.begin(), effets.journal.end(), "champion"), 0);
    EXPECT_EQ(messages().back(),
              gagnante <= 8 ? "message:Vous \xc3\xaates excellent !!!" : "message:Bravo...");
    EXPECT_EQ(jeu().records, avant);
    const StatsNiveau s = fenetre->statistiques().totaux()[IdxNormal];
    EXPECT_EQ(s.commencees, 1u);
    EXPECT_EQ(Gagnees(s), 1u);
    EXPECT_EQ(s.victoires[std::size_t(gagnante - 1)], 1u);

    // TAVREL.INI keeps no record of it; the win is in its statistics.
    fenetre->BtQuitterClick();
    Records lus;
    FichierRecords(cheminRecords).Charge_Records(lus);
    EXPECT_EQ(lus, avant);
    CarnetStatistiques carnet;
    FichierStatistiques(cheminRecords).charge(carnet);
    EXPECT_EQ(Gagnees(carnet.totaux()[IdxNormal]), 1u);
}

TEST_F(IndiceFenetre, TheFirstStepAloneLeavesTheRecordToBeWon) {
    tape(Qt::Key_F5);
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(effets.journal.back(), "champion");
    EXPECT_EQ(jeu().records.ScoreNormal, "120");
}

TEST_F(IndiceFenetre, TheSuggestionIsDrawnOnlyInEmptyHolesNamedForScreenReadersThenPlacedAround) {
    tapeScript("3>>6");
    ASSERT_EQ(ligne(1), "V..N.");
    const QImage avant = fenetre->grab().toImage();
    tape(Qt::Key_F5);
    tape(Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(!suggestion().empty(), Delai);
    const std::string solveur = rangeeDuSolveur();
    ASSERT_EQ(suggestion(), solveur);
    EXPECT_EQ(ligne(1), "V..N.") << "nothing placed";
    EXPECT_TRUE(jeu().aidee());

    // Drawn in the empty holes only: the placed pegs and the rest of the window are unchanged.
    const QImage apres = fenetre->grab().toImage();
    for (int c = 1; c <= 5; ++c) {
        const QRect trou = rectTrou(1, c);
        bool change = false;
        for (int y = trou.top(); y <= trou.bottom() && !change; ++y)
            for (int x = trou.left(); x <= trou.right() && !change; ++x)
                change = apres.pixel(x, y) != avant.pixel(x, y);
        EXPECT_EQ(change, c == 2 || c == 3 || c == 5) << "hole " << c;
        // The hole keeps its grey centre ring: a suggestion never fills it like a peg.
        const QColor centre = apres.pixelColor(trou.center());
        EXPECT_EQ(centre,
                  c == 2 || c == 3 || c == 5
                      ? fromBgr(Palette[std::size_t(std::find(Initiales.begin(), Initiales.end(),
                                                              solveur[std::size_t(c - 1)]) -
                                                    Initiales.begin())])
                      : avant.pixelColor(trou.center()));
        const QColor bord = apres.pixelColor(trou.left() + 3, trou.center().y());
        if (c == 2 || c == 3 || c == 5) {
            EXPECT_EQ(bord, avant.pixelColor(trou.left() + 3, trou.center().y()))
                << "between the small disc and the ring, the hole stays grey";
        }
    }

    // A screen reader hears the suggestion and finds it on the empty holes.
    const std::map<char, std::string> noms{{'B', "blanc"}, {'J', "jaune"},       {'V', "vert"},
                                           {'R', "rouge"}, {'M', "bleu marine"}, {'N', "noir"}};
    std::string dit = "Suggestion pour la rang\xc3\xa9"
                      "e 1 : ";
    for (std::size_t k = 0; k < solveur.size(); ++k)
        dit += (k ? ", " : "") + noms.at(solveur[k]);
    dit += ". Un indice de plus la pose dans les trous vides.";
    EXPECT_EQ(fenetre->annonces().derniere().toStdString(), dit);
    EXPECT_EQ(ctrl("Shape12")->accessibleName().toStdString(), "Rang\xc3\xa9"
                                                               "e 1, trou 2 : vide, suggestion : " +
                                                                   noms.at(solveur[1]));
    EXPECT_EQ(ctrl("Shape11")->accessibleName().toStdString(), "Rang\xc3\xa9"
                                                               "e 1, trou 1 : vert");

    // The third press places it around the player's pegs and scores the row.
    tape(Qt::Key_F5);
    std::string attendue = solveur;
    attendue[0] = 'V';
    attendue[3] = 'N';
    EXPECT_EQ(ligne(1), attendue);
    EXPECT_TRUE(jeu().plateau().bienPlaces(1).visible);
}

TEST_F(IndiceFenetre, AProposalThatArrivesAfterItsRowOrGameIsGoneIsDropped) {
    const std::vector<std::pair<const char*, std::function<void()>>> gestes{
        {"a new game", [&] { fenetre->BtNouvelleClick(); }},
        {"a level command", [&] { fenetre->BtDifficileClick(); }},
        {"the row played", [&] { tapeCouleurs(perdante()); }},
    };
    for (const auto& [nom, geste] : gestes) {
        SCOPED_TRACE(nom);
        fenetre->BtNormalClick();
        const int ligneAvant = ligneCurseur();
        QSignalSpy rendues(&souffleur(), &Souffleur::propositionRendue);
        tape(Qt::Key_F5);
        tape(Qt::Key_F5);
        // No event has run since the second press: the proposal cannot have arrived yet.
        ASSERT_EQ(rendues.count(), 0);
        ASSERT_EQ(ligne(ligneAvant), ".....");
        geste();
        const std::string etatApres = etat(jeu().plateau());
        QTRY_VERIFY_WITH_TIMEOUT(!souffleur().calcule(), Delai);
        ASSERT_EQ(rendues.count(), 1);
        EXPECT_FALSE(rendues.at(0).at(0).toBool());
        EXPECT_EQ(etat(jeu().plateau()), etatApres) << "the late proposal changed the board";
        EXPECT_FALSE(jeu().aidee());
        EXPECT_TRUE(suggestion().empty());
    }
}

TEST_F(IndiceFenetre, TheWindowMayGoWhileTheRowIsComputed) {
    tape(Qt::Key_F5);
    tape(Qt::Key_F5);
    ASSERT_TRUE(souffleur().calcule());
    fenetre.reset();
    // The computation ends on its own thread and reaches nothing of the window.
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
}

TEST_F(IndiceFenetre, OnceTheGameIsOverThePressOnlySaysSo) {
    tapeCouleurs(code());
    ASSERT_TRUE(jeu().PartieFinie);
    effets.journal.clear();
    const std::string avant = etat(jeu().plateau());
    tape(Qt::Key_F5);
    tape(Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_FALSE(souffleur().calcule());
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"message:La partie est termin\xc3\xa9"
                                                        "e.",
                                                        "message:La partie est termin\xc3\xa9"
                                                        "e."}));
    EXPECT_EQ(etat(jeu().plateau()), avant);
}

} // namespace
} // namespace tavrel::test
