#pragma once
// How far apart two colours look, for a player of normal vision and for one with each common
// colour-vision deficiency: colours in CIELAB (D65, from sRGB decoded to linear light), the
// deficiencies simulated by Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009 (their matrices at severity 1.0,
// applied to linear RGB), and the difference measured by CIEDE2000 (Sharma, Wu and Dalal, "The
// CIEDE2000 color-difference formula", Color Research & Application 30(1), 2005). No Qt.

#include "Couleurs.h"

#include <array>
#include <string_view>

namespace tavrel {

enum class Vision { Normale, Protanopie, Deuteranopie, Tritanopie };

inline constexpr std::array<Vision, 4> Visions{Vision::Normale, Vision::Protanopie,
                                               Vision::Deuteranopie, Vision::Tritanopie};

using MatriceVision = std::array<std::array<double, 3>, 3>;

// The matrix that turns linear RGB as a normal eye sees it into linear RGB as `v` sees it; the
// identity for Vision::Normale.
const MatriceVision& matriceVision(Vision v);
// "normale", "protanopie", "deutéranopie", "tritanopie".
std::string_view nomVision(Vision v);

// Linear-light red, green and blue, 0..1.
struct RvbLineaire {
    double r = 0, v = 0, b = 0;
};

struct CouleurLab {
    double l = 0, a = 0, b = 0;
};

// The 8-bit sRGB colour `c` (0x00BBGGRR) decoded to linear light, and back, rounded, each
// channel clamped to 0..1 first.
RvbLineaire rvbLineaire(PegColor c);
PegColor couleurSrgb(const RvbLineaire& c);

// `c` as `v` sees it, each channel clamped to 0..1.
RvbLineaire simule(const RvbLineaire& c, Vision v);

// `c` in CIELAB under D65, through CIE XYZ (IEC 61966-2-1's matrix).
CouleurLab labDe(const RvbLineaire& c);
// The colour `c` as `v` sees it, in CIELAB.
CouleurLab labVu(PegColor c, Vision v);

// The CIEDE2000 difference of two colours (kL = kC = kH = 1), and the CIE76 one (the Euclidean
// distance in CIELAB).
double ecartCiede2000(const CouleurLab& x, const CouleurLab& y);
double ecartCie76(const CouleurLab& x, const CouleurLab& y);

// How far apart `c1` and `c2` look to `v`, in CIEDE2000.
double ecartVu(PegColor c1, PegColor c2, Vision v);

} // namespace tavrel
