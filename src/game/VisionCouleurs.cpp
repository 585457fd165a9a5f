/*
 * Turns packed 8-bit colours into numbers that say how different they look to a given eye. A
 * colour is decoded to linear light, multiplied by the matrix of the chosen vision, converted to
 * CIELAB, and two such results are then compared. The matrices apply to linear values, so decoding
 * must come before simulation. The functions share only constant tables, so the result depends on
 * the arguments alone.
 */
#include "VisionCouleurs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrel {

namespace {

// Machado et al. 2009, table 1, severity 1.0.
const std::array<MatriceVision, 4> Matrices{{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

double versLineaire(unsigned octet) {
    const double s = octet / 255.0;
    // Bytes 0 to 10 take the straight segment (10 / 255 = 0.0392); from 11 (0.0431) the power
    // curve applies.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

unsigned versOctet(double lineaire) {
    // Without the clamp a result could leave 0..255 and spill into the neighbouring channel when
    // couleurSrgb shifts and ORs the bytes.
    const double v = std::clamp(lineaire, 0.0, 1.0);
    const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return unsigned(std::lround(s * 255));
}

double borne(double x) {
    return std::clamp(x, 0.0, 1.0);
}

double degres(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degres) {
    return degres * std::numbers::pi / 180;
}

} // namespace

const MatriceVision& matriceVision(Vision v) {
    // The enumerator is the index, unchecked: the table's order must follow that of Vision.
    return Matrices[std::size_t(v)];
}

std::string_view nomVision(Vision v) {
    switch (v) {
    case Vision::Normale:
        return "normale";
    case Vision::Protanopie:
        return "protanopie";
    case Vision::Deuteranopie:
        return "deutéranopie";
    case Vision::Tritanopie:
        return "tritanopie";
    }
    return {};
}

RvbLineaire rvbLineaire(PegColor c) {
    return {versLineaire(c & 0xFF), versLineaire((c >> 8) & 0xFF), versLineaire((c >> 16) & 0xFF)};
}

PegColor couleurSrgb(const RvbLineaire& c) {
    return PegColor(versOctet(c.r) | versOctet(c.v) << 8 | versOctet(c.b) << 16);
}

RvbLineaire simule(const RvbLineaire& c, Vision v) {
    const MatriceVision& m = matriceVision(v);
    const auto ligne = [&](std::size_t i) {
        // Negative coefficients and rows can push a channel out of range: pure red under
        // Protanopie gives -0.003882 in blue, which becomes 0.
        return borne(m[i][0] * c.r + m[i][1] * c.v + m[i][2] * c.b);
    };
    return {ligne(0), ligne(1), ligne(2)};
}

CouleurLab labDe(const RvbLineaire& c) {
    // D65 white: the XYZ of linear (1, 1, 1) through the same matrix, so white is L* 100 exactly.
    const double x = 0.4124564 * c.r + 0.3575761 * c.v + 0.1804375 * c.b;
    const double y = 0.2126729 * c.r + 0.7151522 * c.v + 0.0721750 * c.b;
    const double z = 0.0193339 * c.r + 0.1191920 * c.v + 0.9503041 * c.b;
    constexpr double Xn = 0.4124564 + 0.3575761 + 0.1804375;
    constexpr double Yn = 0.2126729 + 0.7151522 + 0.0721750;
    constexpr double Zn = 0.0193339 + 0.1191920 + 0.9503041;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        // Both branches give 6/29 at t = (6/29)³, so the curve has no jump; t = 0 gives 4/29,
        // hence L* = 0 for black.
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    const double fx = f(x / Xn), fy = f(y / Yn), fz = f(z / Zn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

CouleurLab labVu(PegColor c, Vision v) {
    return labDe(simule(rvbLineaire(c), v));
}

double ecartCiede2000(const CouleurLab& x, const CouleurLab& y) {
    // Sharma, Wu and Dalal 2005, equations (1) to (24).
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMoyen = (c1 + c2) / 2;
    const double c7 = std::pow(cMoyen, 7);
    // Near grey, g approaches 0.5 and stretches a* by up to half; at high chroma it fades to 0.
    // The 25^7 term also keeps the divisor nonzero for two greys.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    const auto teinte = [](double b, double a) {
        // A grey has no hue; 0 lets the sum in hMoyen reduce to the other colour's hue.
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degres(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = teinte(x.b, a1), h2 = teinte(y.b, a2);

    const double dL = y.l - x.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10, -340 becomes 20. The mean hue
        // below wraps likewise, giving 0 rather than 180.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // Keeps the sign of dh, which the cross term in the final sum depends on.
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMoyen = (x.l + y.l) / 2;
    const double cpMoyen = (cp1 + cp2) / 2;
    double hMoyen = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hMoyen = (h1 + h2) / 2;
        else if (h1 + h2 < 360)
            hMoyen = (h1 + h2 + 360) / 2;
        else
            hMoyen = (h1 + h2 - 360) / 2;
    }
    const double t =
        1 - 0.17 * std::cos(radians(hMoyen - 30)) + 0.24 * std::cos(radians(2 * hMoyen)) +
        0.32 * std::cos(radians(3 * hMoyen + 6)) - 0.20 * std::cos(radians(4 * hMoyen - 63));
    // Peaks at 30 for a mean hue of 275 and dies away quickly on both sides, so rT matters only
    // around blue.
    const double dTheta = 30 * std::exp(-std::pow((hMoyen - 275) / 25, 2));
    const double cp7 = std::pow(cpMoyen, 7);
    const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double l50 = (lMoyen - 50) * (lMoyen - 50);
    // Lightness differences count fully at a mean L* of 50 and less towards the ends: at 0 or 100,
    // sL is about 1.75.
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMoyen;
    const double sH = 1 + 0.015 * cpMoyen * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double tL = dL / sL, tC = dC / sC, tH = dH / sH;
    return std::sqrt(tL * tL + tC * tC + tH * tH + rT * tC * tH);
}

double ecartCie76(const CouleurLab& x, const CouleurLab& y) {
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) +
                     (x.b - y.b) * (x.b - y.b));
}

double ecartVu(PegColor c1, PegColor c2, Vision v) {
    return ecartCiede2000(labVu(c1, v), labVu(c2, v));
}

} // namespace tavrel
