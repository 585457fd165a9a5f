// The colour arithmetic that the palette's colours were chosen by, checked against published
// values, and the distances it gives between every two colours a board shows: the eight of the
// complete palette, the board's teal and the empty hole's silver, for normal vision and under
// simulated protanopia, deuteranopia and tritanopia.
#include "VisionCouleurs.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace tavrel;

namespace {

struct CasCiede2000 {
    int paire; // its number in Sharma, Wu and Dalal's table 1
    CouleurLab x, y;
    double ecart;
};

// Sharma, Wu and Dalal 2005, table 1, its 34 pairs: the hue's wrap-around, the mean hue on
// either side of 180 degrees, greys, the blue region's rotation term and dark colours.
const CasCiede2000 CasSharma[] = {
    {1, {50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {2, {50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {3, {50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {4, {50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {5, {50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {6, {50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {7, {50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {8, {50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {9, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {10, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {11, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {12, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {13, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {14, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {15, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {16, {50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {17, {50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {18, {50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {19, {50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {20, {50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {21, {50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {22, {50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {23, {50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {24, {50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {25, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {26, {63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {27, {61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {28, {35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {29, {22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {30, {36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {31, {90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {32, {90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {33, {6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(VisionCouleurs, ciede2000GivesSharmasPublishedDifferencesBothWays) {
    for (const CasCiede2000& c : CasSharma) {
        EXPECT_NEAR(ecartCiede2000(c.x, c.y), c.ecart, 5e-5) << "pair " << c.paire;
        EXPECT_NEAR(ecartCiede2000(c.y, c.x), c.ecart, 5e-5) << "pair " << c.paire << " reversed";
    }
}

struct CasLab {
    const char* nom;
    PegColor couleur;
    CouleurLab lab;
};

TEST(VisionCouleurs, srgbColoursHaveTheirPublishedCielabValues) {
    // The sRGB primaries under D65, as Lindbloom's calculator and every colour library give them.
    const CasLab cas[] = {
        {"white", clWhite, {100.0, 0.0, 0.0}},
        {"black", clBlack, {0.0, 0.0, 0.0}},
        {"red", clRed, {53.2408, 80.0925, 67.2032}},
        {"lime", clLime, {87.7347, -86.1827, 83.1793}},
        {"blue", clBlue, {32.2970, 79.1875, -107.8602}},
        {"silver", clSilver, {77.7044, 0.0, 0.0}},
    };
    for (const CasLab& c : cas) {
        const CouleurLab lab = labDe(rvbLineaire(c.couleur));
        EXPECT_NEAR(lab.l, c.lab.l, 2e-3) << c.nom;
        EXPECT_NEAR(lab.a, c.lab.a, 2e-3) << c.nom;
        EXPECT_NEAR(lab.b, c.lab.b, 2e-3) << c.nom;
        EXPECT_NEAR(ecartCie76(lab, c.lab), 0.0, 3e-3) << c.nom;
    }
}

TEST(VisionCouleurs, decodingToLinearLightAndBackGivesEveryByteAgain) {
    for (unsigned octet = 0; octet < 256; ++octet) {
        const PegColor c = PegColor(octet | (255 - octet) << 8 | (octet * 7 % 256) << 16);
        EXPECT_EQ(couleurSrgb(rvbLineaire(c)), c) << octet;
    }
    // 0.5 in linear light is 188 in sRGB, not 128.
    EXPECT_EQ(couleurSrgb({0.5, 0.5, 0.5}), 0x00BCBCBCu);
}

TEST(VisionCouleurs, everySimulationLeavesGreysGreyAndTheIdentityChangesNothing) {
    for (const Vision v : Visions)
        for (const PegColor gris : {clWhite, clSilver, PegColor(0x00808080), clBlack})
            EXPECT_EQ(couleurSrgb(simule(rvbLineaire(gris), v)), gris)
                << nomVision(v) << " " << std::hex << gris;
    for (const PegColor c : PaletteComplete)
        EXPECT_EQ(couleurSrgb(simule(rvbLineaire(c), Vision::Normale)), c) << std::hex << c;
}

TEST(VisionCouleurs, eachDeficiencyBringsTogetherTheColoursItIsKnownToConfuse) {
    // Red and green for the two red-green deficiencies; green and teal, yellow and white for
    // tritanopia (the blue-yellow one): each simulation brings its pairs to less than half the
    // difference normal vision sees, and closer than a deficiency of the other kind does.
    struct Cas {
        Vision v;
        PegColor c1, c2;
    };
    const Cas cas[] = {
        {Vision::Protanopie, clRed, clGreen},  {Vision::Deuteranopie, clRed, clGreen},
        {Vision::Tritanopie, clGreen, clTeal}, {Vision::Tritanopie, clYellow, clWhite},
        {Vision::Protanopie, clRed, clLime},   {Vision::Deuteranopie, clRed, clLime},
    };
    const auto rougeVert = [](Vision v) {
        return v == Vision::Protanopie || v == Vision::Deuteranopie;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(nomVision(c.v)) + " " + std::to_string(c.c1) + "/" +
                     std::to_string(c.c2));
        const double vu = ecartVu(c.c1, c.c2, c.v);
        EXPECT_LT(vu, ecartVu(c.c1, c.c2, Vision::Normale) / 2);
        for (const Vision autre : Visions) {
            if (autre != Vision::Normale && rougeVert(autre) != rougeVert(c.v)) {
                EXPECT_LT(vu, ecartVu(c.c1, c.c2, autre)) << nomVision(autre);
            }
        }
    }
}

// What the new colours must keep from every colour of the board, in CIEDE2000, under every
// vision: 15, above the 14.1 between white and the empty hole's silver that every player of the
// three levels tells apart at a glance (the closest two colours of the board for normal vision),
// and ten to fifteen times the difference of about 1 to 1.5 that two patches side by side just
// show.
constexpr double EcartMinimal = 15;

struct CouleurNommee {
    const char* nom;
    PegColor couleur;
};

std::vector<CouleurNommee> couleursDuPlateau() {
    const char* const noms[] = {"white", "yellow", "green",  "red",
                                "navy",  "black",  "indigo", "sky blue"};
    std::vector<CouleurNommee> c;
    for (std::size_t i = 0; i < PaletteComplete.size(); ++i)
        c.push_back({noms[i], PaletteComplete[i]});
    c.push_back({"teal", clTeal});
    c.push_back({"silver", clSilver});
    return c;
}

TEST(VisionCouleurs, theTwoNewColoursStandApartFromEveryColourOfTheBoardUnderEveryVision) {
    const std::vector<CouleurNommee> couleurs = couleursDuPlateau();
    const auto nouvelle = [](PegColor c) { return c == CouleurIndigo || c == CouleurBleuCiel; };
    ASSERT_EQ(PaletteComplete[6], CouleurIndigo);
    ASSERT_EQ(PaletteComplete[7], CouleurBleuCiel);
    std::cout << std::fixed << std::setprecision(1)
              << "CIEDE2000, closest pair:  among all ten / with a new colour / among the six,"
                 " teal and silver\n";
    double plancherNormal = 1e9;
    for (const Vision v : Visions) {
        struct Minimum {
            double ecart = 1e9;
            std::string paire;
        } tous, nouvelles, anciennes;
        std::string proches; // the six's pairs, teal and silver included, within the threshold
        for (std::size_t i = 0; i < couleurs.size(); ++i)
            for (std::size_t j = i + 1; j < couleurs.size(); ++j) {
                const double e = ecartVu(couleurs[i].couleur, couleurs[j].couleur, v);
                const std::string paire = std::string(couleurs[i].nom) + "/" + couleurs[j].nom;
                const bool neuve = nouvelle(couleurs[i].couleur) || nouvelle(couleurs[j].couleur);
                Minimum& m = neuve ? nouvelles : anciennes;
                if (neuve) {
                    EXPECT_GT(e, EcartMinimal) << nomVision(v) << ": " << paire;
                } else if (e <= EcartMinimal) {
                    std::ostringstream o;
                    o << std::fixed << std::setprecision(1) << " " << paire << " " << e;
                    proches += o.str();
                }
                for (Minimum* n : {&m, &tous})
                    if (e < n->ecart)
                        *n = {e, paire};
            }
        if (v == Vision::Normale)
            plancherNormal = anciennes.ecart;
        std::cout << "  " << nomVision(v) << ": " << tous.ecart << " (" << tous.paire << ") / "
                  << nouvelles.ecart << " (" << nouvelles.paire << ") / " << anciennes.ecart << " ("
                  << anciennes.paire << ")\n";
        if (!proches.empty())
            std::cout << "    pairs of the six, teal and silver within " << EcartMinimal << ":"
                      << proches << "\n";
    }
    // The threshold keeps above what the board already asks of normal vision.
    EXPECT_GT(EcartMinimal, plancherNormal);
}

} // namespace
