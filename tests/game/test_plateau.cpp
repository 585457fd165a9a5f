/*
 * Checks the board model: what it shows when new, which indexes it refuses, which changes it
 * reports, and how its elements map to names. The observer test rests on that mapping, since each
 * reported Element is turned into its name by nomElement before being compared. The name tests
 * then check the mapping itself in both directions, including names that must match nothing.
 */
#include "NomElement.h"
#include "Plateau.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace tavrel {
namespace {

TEST(PlateauNeuf, ShowsNoHoleNoCodePegAndNoCounter) {
    const Plateau p;
    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c) {
            EXPECT_EQ(p.trou(r, c).couleur, clSilver) << r << c;
            EXPECT_FALSE(p.trou(r, c).visible) << r << c;
            EXPECT_TRUE(p.trou(r, c).actif) << r << c;
        }
        EXPECT_EQ(p.bienPlaces(r).nombre, 0);
        EXPECT_EQ(p.malPlaces(r).nombre, 0);
        EXPECT_FALSE(p.bienPlaces(r).visible);
        EXPECT_FALSE(p.malPlaces(r).visible);
        // Points labels are keyed by their value, not by their row: row 1 has (13 - 1) * 10 = 120
        // and row 12 has 10.
        EXPECT_EQ(p.couleurPoints((13 - r) * 10), clWhite);
    }
    for (int k = 1; k <= NbColonnes; ++k) {
        EXPECT_EQ(p.pionCode(k).couleur, clMaroon);
        EXPECT_FALSE(p.pionCode(k).visible);
        // On a new board covers 1 to 5 show and cover 6 does not, hence the comparison with k <=
        // 5.
        EXPECT_EQ(p.cacheVisible(k), k <= 5) << "Lab" << k;
    }
    EXPECT_EQ(p.champion(), "CHAMPION EN TITRE: ...");
    EXPECT_EQ(p.largeurFonds(), 178);
}

TEST(PlateauBornes, EveryIndexOffTheBoardThrowsOutOfRange) {
    Plateau p;
    // Each call is wrapped so that it can be run and judged alone. The values sit mostly just past
    // a limit, such as row 13 or column 7; 55 and 5 lie between or below the points values, which
    // go by tens from 10 to 120.
    const std::vector<std::function<void()>> appels{
        [&] { (void)p.trou(0, 1); },
        [&] { (void)p.trou(13, 1); },
        [&] { (void)p.trou(1, 0); },
        [&] { (void)p.trou(1, 7); },
        [&] { p.setCouleurTrou(-1, 1, clRed); },
        [&] { p.setTrouVisible(1, 7, true); },
        [&] { p.setTrouActif(13, 6, false); },
        [&] { (void)p.pionCode(0); },
        [&] { p.setCouleurPionCode(7, clRed); },
        [&] { p.setPionCodeVisible(0, true); },
        [&] { (void)p.cacheVisible(7); },
        [&] { p.setCacheVisible(0, true); },
        [&] { (void)p.bienPlaces(0); },
        [&] { (void)p.malPlaces(13); },
        [&] { p.setBienPlaces(13, 1, true); },
        [&] { p.setMalPlaces(0, 1, true); },
        [&] { p.setBienPlacesVisible(13, true); },
        [&] { p.setMalPlacesVisible(-5, true); },
        [&] { (void)p.couleurPoints(0); },
        [&] { (void)p.couleurPoints(130); },
        [&] { (void)p.couleurPoints(55); },
        [&] { p.setCouleurPoints(5, clRed); },
        [&] { p.setLargeurFonds(-1); },
    };
    // The number in the message counts from 0, so "call #20" is couleurPoints(55).
    for (std::size_t i = 0; i < appels.size(); ++i)
        EXPECT_THROW(appels[i](), std::out_of_range) << "call #" << i;
}

TEST(PlateauObservateur, IsToldOfEachRealChangeWithTheElementThatChanged) {
    Plateau p;
    std::vector<std::string> vus;
    // The observer writes to vus by reference, so clearing vus before a change leaves just what
    // that change reported.
    p.setObservateur([&](const Element& e) { vus.push_back(nomElement(e)); });

    struct Cas {
        std::function<void()> change;
        std::vector<std::string> attendu;
    };
    // The cases share one board and must stay in this order, as each starts from the state the
    // earlier ones left. The second red on hole (11, 1) is silent because the first already set
    // it, and setMalPlacesVisible(12, true) is silent because setMalPlaces(12, 0, true) already
    // showed the counter. A count that changes while hidden is still reported, as with BP3.
    const std::vector<Cas> cas{
        {[&] { p.setCouleurTrou(11, 1, clRed); }, {"Shape111"}},
        {[&] { p.setCouleurTrou(11, 1, clRed); }, {}},
        {[&] { p.setTrouVisible(1, 1, true); }, {"Shape11"}},
        {[&] { p.setTrouActif(12, 6, true); }, {}},
        {[&] { p.setTrouActif(12, 6, false); }, {"Shape126"}},
        {[&] { p.setCouleurPionCode(6, clMaroon); }, {}},
        {[&] { p.setCouleurPionCode(6, clBlack); }, {"Shape6"}},
        {[&] { p.setPionCodeVisible(3, true); }, {"Shape3"}},
        {[&] { p.setCacheVisible(5, true); }, {}},
        {[&] { p.setCacheVisible(6, true); }, {"Lab6"}},
        {[&] { p.setBienPlaces(3, 0, false); }, {}},
        {[&] { p.setBienPlaces(3, 2, false); }, {"BP3"}},
        {[&] { p.setMalPlaces(12, 0, true); }, {"MP12"}},
        {[&] { p.setMalPlacesVisible(12, true); }, {}},
        {[&] { p.setBienPlacesVisible(3, true); }, {"BP3"}},
        {[&] { p.setCouleurPoints(120, clWhite); }, {}},
        {[&] { p.setCouleurPoints(120, clRed); }, {"LabPts120"}},
        {[&] { p.setCouleurPoints(10, clRed); }, {"LabPts10"}},
        {[&] { p.setChampion("CHAMPION EN TITRE: ..."); }, {}},
        {[&] { p.setChampion("CHAMPION EN TITRE: "); }, {"LabChampion"}},
        {[&] { p.setLargeurFonds(178); }, {}},
        {[&] { p.setLargeurFonds(148); }, {"FondPions"}},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        vus.clear();
        cas[i].change();
        EXPECT_EQ(vus, cas[i].attendu) << "change #" << i;
    }
    // Reads the values back, since a report alone does not prove that anything was stored. Points
    // 110 must still be white after 120 and 10 were painted.
    EXPECT_EQ(p.trou(11, 1).couleur, clRed);
    EXPECT_EQ(p.bienPlaces(3).nombre, 2);
    EXPECT_TRUE(p.bienPlaces(3).visible);
    EXPECT_EQ(p.couleurPoints(120), clRed);
    EXPECT_EQ(p.couleurPoints(110), clWhite);
    EXPECT_EQ(p.largeurFonds(), 148);
}

// For a hole the element holds row and column; code pegs and covers use row 0 with their position
// as column, and counters and points hold a row alone.
struct NomCas {
    const char* nom;
    Element element;
};

class ElementNom : public testing::TestWithParam<NomCas> {};

// Goes from element to name and back, so a name that two elements shared would fail in one
// direction.
TEST_P(ElementNom, NamesTheElementAndIsFoundBackByThatName) {
    const auto& [nom, element] = GetParam();
    EXPECT_EQ(nomElement(element), nom);
    EXPECT_EQ(elementNomme(nom), element);
}

// In a hole's name the last digit is the column and what precedes it is the row: Shape111 is row
// 11, column 1. Points names carry the value, so LabPts50 is row 13 - 50 / 10 = 8.
INSTANTIATE_TEST_SUITE_P(
    Noms, ElementNom,
    testing::Values(NomCas{"Shape11", {Genre::Trou, 1, 1}}, NomCas{"Shape16", {Genre::Trou, 1, 6}},
                    NomCas{"Shape101", {Genre::Trou, 10, 1}},
                    NomCas{"Shape111", {Genre::Trou, 11, 1}},
                    NomCas{"Shape126", {Genre::Trou, 12, 6}},
                    NomCas{"Shape1", {Genre::PionCode, 0, 1}},
                    NomCas{"Shape6", {Genre::PionCode, 0, 6}}, NomCas{"Lab1", {Genre::Cache, 0, 1}},
                    NomCas{"Lab6", {Genre::Cache, 0, 6}}, NomCas{"BP1", {Genre::BienPlace, 1}},
                    NomCas{"BP12", {Genre::BienPlace, 12}}, NomCas{"MP7", {Genre::MalPlace, 7}},
                    NomCas{"LabPts120", {Genre::Points, 1}}, NomCas{"LabPts50", {Genre::Points, 8}},
                    NomCas{"LabPts40", {Genre::Points, 9}}, NomCas{"LabPts10", {Genre::Points, 12}},
                    NomCas{"LabChampion", {Genre::Champion}}, NomCas{"FondPions", {Genre::Fonds}}));

// Kept out of the round trip above because Genre::Fonds is named FondPions, so ShapeFond is
// understood but not given back.
TEST(ElementParNom, KnowsShapeFondAsTheSecondBackground) {
    EXPECT_EQ(elementNomme("ShapeFond"), Element{Genre::Fonds});
}

// A name must match whole, in its exact case and without a leading zero. Shape10 and Shape17 fail
// on the column, Shape131 on the row, and Shape011 on the zero.
TEST(ElementParNom, RejectsNamesOfNoElement) {
    for (const char* nom :
         {"",         "Shape",     "Shape0",   "Shape7",    "Shape10", "Shape17", "Shape131",
          "Shape127", "Shape011",  "Lab0",     "Lab7",      "BP0",     "BP13",    "MP",
          "LabPts0",  "LabPts130", "LabPts55", "LabPts010", "Coul1",   "Shape1x", "shape11"})
        EXPECT_EQ(elementNomme(nom), std::nullopt) << nom;
}

} // namespace
} // namespace tavrel
