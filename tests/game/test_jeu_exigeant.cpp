// "Mode exigeant" in the rules: a full row that cannot be the code, given every count so far, is
// not scored; it stays open with its pegs, said once by its event and a message box with the
// reason. At the three levels and at forms that are only a row of the forms' table; with
// "Valider chaque rangée"; with the hint's suggestion; with moves taken back and done again.
#include "Banc.h"
#include "CodesALaMain.h"
#include "EspaceCodes.h"
#include "JournalEvenements.h"
#include "ModeExigeant.h"
#include "Mots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// A form that is only a row: `longueur` pegs of `couleurs` colours, eight rows, no record.
constexpr FormePartie formeFaite(std::string_view niveau, int longueur, int couleurs,
                                 bool repetitions) {
    return FormePartie{
        niveau,  longueur, couleurs,     8,     repetitions, 118,           nullptr,
        nullptr, nullptr,  std::nullopt, false, "Faite",     "Forme faite", "forme faite"};
}
constexpr FormePartie DeuxSurDeux = formeFaite("DEUX", 2, 2, true);
constexpr FormePartie TroisSurSeptSansRepetition = formeFaite("TROIS", 3, 7, false);
constexpr FormePartie QuatreSurSixSansRepetition = formeFaite("QUATRE", 4, 6, false);

Pions codeDuPlateau(const Plateau& p, int longueur) {
    Pions code;
    for (int k = 1; k <= longueur; ++k)
        code.push_back(IndexCouleur(p.pionCode(k).couleur));
    return code;
}

Pions rangeeDuPlateau(const Plateau& p, int ligne, int longueur) {
    Pions r;
    for (int k = 1; k <= longueur; ++k)
        r.push_back(IndexCouleur(p.trou(ligne, k).couleur));
    return r;
}

std::optional<RangeeImpossible> refusAlaMain(const FormePartie& f,
                                             const std::vector<std::pair<Pions, Comptage>>& rangs,
                                             const Pions& candidate) {
    return RefusAlaMain(f.repetitions, rangs, candidate);
}

// A game in the demanding mode at a form, its events and effects written down.
struct Partie {
    Banc b;
    JournalEvenements evenements{b.journal, ""};
    const FormePartie& forme;

    explicit Partie(const FormePartie& f, std::uint64_t graine = 1000) : forme(f) {
        b.graine = graine;
        b.jeu.ecoute(evenements);
        if (&f == &FormeFacile)
            b.jeu.BtFacileClick();
        else if (&f == &FormeNormale)
            b.jeu.BtNormalClick();
        else if (&f == &FormeDifficile)
            b.jeu.BtDifficileClick();
        else
            b.jeu.JoueForme(f);
        b.jeu.setExigeant(true);
        b.journal.clear();
    }
    Pions code() const { return codeDuPlateau(b.jeu.plateau(), forme.longueur); }
    int ouverte() const { return b.jeu.plateau().ligneOuverte(); }
    void joue(const Pions& r) {
        const int ligne = ouverte();
        for (int c = 1; c <= forme.longueur; ++c)
            b.jeu.Depose(ligne, c, r[std::size_t(c - 1)]);
    }
    std::vector<std::pair<Pions, Comptage>> rangs() const {
        std::vector<std::pair<Pions, Comptage>> r;
        for (const Essai& e : b.jeu.essais())
            r.emplace_back(PionsDe(e.rangee), e.comptage);
        return r;
    }
    long compte(const std::string& ligne) const {
        return std::count(b.journal.begin(), b.journal.end(), ligne);
    }
    long messages() const {
        return std::count_if(b.journal.begin(), b.journal.end(),
                             [](const std::string& s) { return s.rfind("message ", 0) == 0; });
    }
};

std::string journalRefus(int ligne, const RangeeImpossible& r) {
    std::vector<std::string> j;
    JournalEvenements e(j, "");
    e.rangeeRefusee(ligne, r);
    return j.front();
}

struct FormeEssayee {
    const char* nom;
    const FormePartie* forme;
};
const FormeEssayee FormesEssayees[] = {
    {"Facile", &FormeFacile},
    {"Normal", &FormeNormale},
    {"Difficile", &FormeDifficile},
    {"2 pegs of 2 colours", &DeuxSurDeux},
    {"3 pegs of 7 colours without repeats", &TroisSurSeptSansRepetition},
    {"4 pegs of 6 colours without repeats", &QuatreSurSixSansRepetition},
};

// At each form: row 1 a code that is not the secret; then the first code of the form (in the
// order of their pegs) that contradicts it is refused with the reason worked out by hand, its
// pegs left in the open row; then the first code that does not is scored.
TEST(JeuExigeant, RefusesARowThatContradictsAnEarlierOneAndScoresOneThatDoesNotAtEveryForm) {
    constexpr std::uint64_t Graine = 20270102;
    std::printf("seeds from %llu\n", static_cast<unsigned long long>(Graine));
    for (const FormeEssayee& fe : FormesEssayees) {
        for (std::uint64_t partie = 0; partie < 4; ++partie) {
            SCOPED_TRACE(std::string(fe.nom) + ", game " + std::to_string(partie));
            ASSERT_TRUE(FormeJouable(*fe.forme));
            Partie p(*fe.forme, Graine + partie * 1000);
            const Pions code = p.code();
            const EspaceCodes& espace = EspaceDeForme(*fe.forme);
            std::vector<Pions> codes;
            for (IndiceCode i = 0; i < espace.taille(); ++i)
                codes.push_back(PionsDe(espace.combinaison(i)));
            const Pions premiere = codes[0] == code ? codes[1] : codes[0];
            p.joue(premiere);
            ASSERT_EQ(p.b.jeu.essais().size(), 1u);
            ASSERT_EQ(p.b.jeu.essais()[0].comptage, CompteAlaMain(premiere, code));
            ASSERT_EQ(p.ouverte(), 2);

            const auto contredit = std::find_if(codes.begin(), codes.end(), [&](const Pions& c) {
                return refusAlaMain(*fe.forme, p.rangs(), c).has_value();
            });
            ASSERT_NE(contredit, codes.end()) << "row 1 itself contradicts row 1";
            const RangeeImpossible pourquoi = *refusAlaMain(*fe.forme, p.rangs(), *contredit);
            p.b.journal.clear();
            p.joue(*contredit);
            EXPECT_EQ(p.b.jeu.essais().size(), 1u) << "not scored";
            EXPECT_EQ(p.ouverte(), 2) << "the row stays open";
            EXPECT_EQ(rangeeDuPlateau(p.b.jeu.plateau(), 2, fe.forme->longueur), *contredit)
                << "with its pegs";
            for (int c = 1; c <= fe.forme->longueur; ++c)
                EXPECT_TRUE(p.b.jeu.plateau().trou(2, c).actif) << "hole " << c;
            EXPECT_FALSE(p.b.jeu.plateau().bienPlaces(2).visible) << "no counts shown";
            ASSERT_GE(p.b.journal.size(), 2u);
            EXPECT_EQ(p.b.journal[p.b.journal.size() - 2], journalRefus(2, pourquoi));
            EXPECT_EQ(p.b.journal.back(), "message " + rangeeImpossibleEcrite(pourquoi))
                << "the event, then the reason's box";
            EXPECT_EQ(p.messages(), 1);

            const auto admis = std::find_if(codes.begin(), codes.end(), [&](const Pions& c) {
                return !refusAlaMain(*fe.forme, p.rangs(), c).has_value();
            });
            ASSERT_NE(admis, codes.end()) << "the code itself fits";
            // Emptied first: each peg changed in the full row would make another row to judge.
            for (int c = 1; c <= fe.forme->longueur; ++c)
                p.b.jeu.Vide(2, c);
            p.b.journal.clear();
            p.joue(*admis);
            ASSERT_EQ(p.b.jeu.essais().size(), 2u) << "a row that fits is scored";
            EXPECT_EQ(p.b.jeu.essais()[1].comptage, CompteAlaMain(*admis, code));
            EXPECT_EQ(p.messages(), *admis == code ? 1 : 0) << "only a win's box follows";
        }
    }
}

// Without repeats, a colour twice can never be the code: the rules play such a row as any other
// when the mode is off, and refuse it when it is on.
TEST(JeuExigeant, RefusesAColourTwiceAtAFormWithoutRepeatsAndOnlyThere) {
    struct Cas {
        const FormePartie* forme;
        Pions rangee;
        bool exigeant;
        bool refusee;
    };
    const Cas cas[] = {
        {&TroisSurSeptSansRepetition, {6, 6, 2}, true, true},
        {&TroisSurSeptSansRepetition, {6, 6, 2}, false, false},
        {&QuatreSurSixSansRepetition, {0, 1, 2, 0}, true, true},
        {&FormeFacile, {0, 1, 2, 0}, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.forme->niveau) + (c.exigeant ? " demanding" : " plain"));
        Partie p(*c.forme);
        p.b.jeu.setExigeant(c.exigeant);
        ASSERT_NE(p.code(), c.rangee);
        p.joue(c.rangee);
        EXPECT_EQ(p.b.jeu.essais().size(), c.refusee ? 0u : 1u);
        EXPECT_EQ(p.compte("refusee 1 repetee"), c.refusee ? 1 : 0);
        EXPECT_EQ(p.compte("message Cette rang\u00e9e ne peut pas \u00eatre le code : le code "
                           "n'a jamais deux fois la m\u00eame couleur."),
                  c.refusee ? 1 : 0);
    }
}

// Row 2 the same as row 1 (never the code unless row 1 won): refused once, then the player
// changes their mind hole by hole.
TEST(JeuExigeant, ARefusedRowStaysOpenForUndoRedoAndAChangedPegAndIsToldOncePerFullRow) {
    Partie p(FormeNormale);
    const Pions code = p.code();
    Pions une = code;
    une[0] = (code[0] + 1) % 6;
    p.joue(une);
    ASSERT_EQ(p.ouverte(), 2);
    p.b.journal.clear();
    p.joue(une);
    const auto pourquoi = refusAlaMain(FormeNormale, p.rangs(), une);
    ASSERT_TRUE(pourquoi);
    ASSERT_EQ(pourquoi->rangee, 1);
    EXPECT_EQ(p.compte(journalRefus(2, *pourquoi)), 1);
    EXPECT_EQ(p.messages(), 1);

    // Nothing more is said of it until it changes: not when the other option is set again, nor
    // by a request to score it, since it does not wait.
    p.b.jeu.setValideChaqueRangee(false);
    EXPECT_FALSE(p.b.jeu.rangeeEnAttente());
    EXPECT_FALSE(p.b.jeu.ValideRangee());
    EXPECT_EQ(p.messages(), 1);
    EXPECT_EQ(p.b.jeu.essais().size(), 1u);

    // The last peg taken back, then done again: the row is full again, and refused again.
    EXPECT_TRUE(p.b.jeu.peutAnnuler());
    EXPECT_EQ(p.b.jeu.Annule(), Jeu::Annulation::Coup);
    EXPECT_EQ(p.b.jeu.plateau().trou(2, 5).couleur, clSilver);
    EXPECT_EQ(p.b.journal.back(), "annule 2 5 -1");
    EXPECT_TRUE(p.b.jeu.Retablit());
    EXPECT_EQ(p.b.journal[p.b.journal.size() - 3], "retabli 2 5 " + std::to_string(une[4]));
    EXPECT_EQ(p.b.journal[p.b.journal.size() - 2], journalRefus(2, *pourquoi));
    EXPECT_EQ(p.messages(), 2);
    EXPECT_EQ(p.b.jeu.essais().size(), 1u);

    // The first peg changed to the code's: the row is the code, which fits every count.
    p.b.jeu.Depose(2, 1, code[0]);
    EXPECT_EQ(p.b.jeu.essais().size(), 2u);
    EXPECT_TRUE(p.b.jeu.PartieFinie);
    EXPECT_EQ(p.compte("message Vous \u00eates excellent !!!"), 1);
}

// With "Valider chaque rangée", the refusal comes when the waiting row is asked to be scored, and
// each time it is asked.
TEST(JeuExigeant, WithEachRowConfirmedTheRefusalComesWhenTheWaitingRowIsAskedToBeScored) {
    Partie p(FormeFacile);
    p.b.jeu.setValideChaqueRangee(true);
    const Pions code = p.code();
    Pions une = code;
    une[3] = (code[3] + 2) % 6;
    p.joue(une);
    ASSERT_TRUE(p.b.jeu.ValideRangee());
    ASSERT_EQ(p.ouverte(), 2);
    p.b.journal.clear();
    p.joue(une);
    EXPECT_EQ(p.b.journal.back(), "complete 2") << "it waits, refused only when asked";
    EXPECT_EQ(p.messages(), 0);
    const auto pourquoi = refusAlaMain(FormeFacile, p.rangs(), une);
    ASSERT_TRUE(pourquoi);
    for (int fois = 1; fois <= 2; ++fois) {
        EXPECT_FALSE(p.b.jeu.ValideRangee()) << "asked " << fois << " times";
        EXPECT_EQ(p.compte(journalRefus(2, *pourquoi)), fois);
        EXPECT_EQ(p.b.journal.back(), "message " + rangeeImpossibleEcrite(*pourquoi));
        EXPECT_TRUE(p.b.jeu.rangeeEnAttente()) << "the row still waits";
        EXPECT_EQ(p.b.jeu.essais().size(), 1u);
    }
    p.b.jeu.Depose(2, 4, code[3]);
    EXPECT_EQ(p.b.journal.back(), "complete 2");
    EXPECT_TRUE(p.b.jeu.ValideRangee()) << "the code fits";
    EXPECT_TRUE(p.b.jeu.PartieFinie);
}

// The hint's suggestion is the solver's row, chosen to split the codes left, which need not be
// one of them: shown in the open row, it is scored all the same, placed by the third request or
// by hand. Another row of the same pegs' colours is not.
TEST(JeuExigeant, NeverRefusesTheSuggestionShownInTheRow) {
    for (const bool parIndice : {true, false}) {
        SCOPED_TRACE(parIndice ? "placed by the hint" : "placed by hand");
        Partie p(FormeNormale);
        const Pions code = p.code();
        Pions une = code;
        une[0] = (code[0] + 1) % 6;
        p.joue(une);
        ASSERT_FALSE(p.b.jeu.Indice());
        const auto position = p.b.jeu.Indice();
        ASSERT_TRUE(position);
        // Row 1 again: it cannot be the code.
        ASSERT_TRUE(refusAlaMain(FormeNormale, p.rangs(), une));
        ASSERT_TRUE(p.b.jeu.MontreSuggestion(position->repere, VersCombinaison(une)));
        p.b.journal.clear();
        if (parIndice) {
            EXPECT_FALSE(p.b.jeu.Indice());
        } else {
            p.joue(une);
        }
        EXPECT_EQ(p.b.jeu.essais().size(), 2u) << "scored";
        EXPECT_EQ(std::count_if(p.b.journal.begin(), p.b.journal.end(),
                                [](const std::string& s) { return s.rfind("refusee", 0) == 0; }),
                  0);
        // Row 3 the same again is not the suggestion of its row: refused.
        p.joue(une);
        EXPECT_EQ(p.b.jeu.essais().size(), 2u);
        EXPECT_EQ(p.messages(), 1);
    }
}

// Turned on or off between rows, the mode applies from the next full row; a row refused while it
// was on is scored at the next move once it is off.
TEST(JeuExigeant, TurnedOnOrOffMidGameItAppliesFromTheNextFullRow) {
    Partie p(FormeDifficile);
    p.b.jeu.setExigeant(false);
    const Pions code = p.code();
    Pions une = code;
    une[5] = (code[5] + 1) % 6;
    p.joue(une);
    p.joue(une);
    EXPECT_EQ(p.b.jeu.essais().size(), 2u) << "off: row 1 again is scored as always";
    p.b.jeu.setExigeant(true);
    EXPECT_TRUE(p.b.jeu.exigeant());
    p.joue(une);
    EXPECT_EQ(p.b.jeu.essais().size(), 2u) << "on: refused";
    EXPECT_EQ(p.messages(), 1);
    p.b.jeu.setExigeant(false);
    EXPECT_EQ(p.b.jeu.essais().size(), 2u) << "off: nothing scored until the next move";
    p.b.jeu.Vide(3, 6);
    p.b.jeu.Depose(3, 6, une[5]);
    EXPECT_EQ(p.b.jeu.essais().size(), 3u);
    EXPECT_EQ(p.messages(), 1);
}

// The mode leaves the records as they are: a win at a level in it is a record like any other.
TEST(JeuExigeant, AWinInTheDemandingModeSetsTheLevelsRecord) {
    for (const FormePartie* f : {&FormeFacile, &FormeNormale, &FormeDifficile}) {
        SCOPED_TRACE(std::string(f->nom));
        Partie p(*f);
        const Pions code = p.code();
        Pions une = code;
        une[0] = (code[0] + 1) % 6;
        p.joue(une);
        p.joue(code);
        ASSERT_TRUE(p.b.jeu.PartieFinie);
        EXPECT_EQ(p.compte("champion"), 1);
        EXPECT_EQ(p.b.jeu.records.*f->score, std::to_string(f->points(2)));
        EXPECT_EQ(p.compte("record " + std::string(f->niveau) + ' ' + std::to_string(f->points(2)) +
                           " ALPHA"),
                  1);
    }
}

} // namespace
} // namespace tavrel::test
