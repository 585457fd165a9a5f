#pragma once
// Where the window's controls stand: positions and sizes in pixels from the client area's
// top-left corner (from the group box's, for a group box's children).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace tavrel::disposition {

// The client area shows the whole layout (it reaches x = 620 and y = 459).
inline constexpr QSize TailleClient{634, 459};

inline constexpr QSize TailleTrou{22, 25};
// Hole of row r (1 at the bottom .. 12) and column c (1 .. 6).
constexpr QPoint positionTrou(int ligne, int colonne) {
    return {72 + 32 * (colonne - 1), 374 - 28 * (ligne - 1)};
}

inline constexpr QPoint PositionFondPions{60, 56};
inline constexpr int HauteurFondPions = 353;
inline constexpr QPoint PositionShapeFond{56, 8};
inline constexpr int HauteurShapeFond = 34;

// Code peg and cover of code column k (1 .. 6).
inline constexpr QSize TaillePionCode{30, 41};
constexpr QPoint positionPionCode(int k) {
    return {64 + 32 * (k - 1), 5};
}
inline constexpr QSize TailleCache{12, 26};
constexpr QPoint positionCache(int k) {
    return {73 + 32 * (k - 1), 14};
}

// The palette and its pegs.
inline constexpr QRect GroupBox1{56, 409, 206, 50};
inline constexpr QSize TaillePionPalette{28, 35};
constexpr QPoint positionPionPalette(int k) {
    return {8 + 32 * (k - 1), 13};
}

// The two count columns; BP<r> and MP<r> share their y, unevenly spaced.
inline constexpr QRect GroupPlaces{260, 40, 100, 378};
inline constexpr QRect GroupCouleurs{368, 40, 100, 378};
inline constexpr int XBienPlaces = 45;
inline constexpr int XMalPlaces = 42;
inline constexpr QSize TailleCompte{11, 23};
inline constexpr std::array<int, 12> YCompte{334, 306, 278, 250, 222, 196,
                                             168, 140, 112, 82,  54,  26};
constexpr int yCompte(int ligne) {
    return YCompte[std::size_t(ligne - 1)];
}

// The points column: LabPts<p> faces row (130 - p) / 10.
inline constexpr QRect GroupBox2{8, 40, 50, 378};
inline constexpr std::array<int, 12> YPoints{28,  54,  84,  112, 140, 168,
                                             196, 224, 252, 280, 308, 336}; // p = 10 .. 120
constexpr QPoint positionPoints(int points) {
    return {points >= 100 ? 12 : 18, YPoints[std::size_t(points / 10 - 1)]};
}
constexpr QSize taillePoints(int points) {
    return points >= 100 ? QSize{27, 21} : QSize{18, 21};
}

inline constexpr QRect LabChampion{264, 8, 211, 21};
inline constexpr QRect Image1{480, 192, 140, 185};

inline constexpr QSize TailleBouton{121, 25};
inline constexpr QRect BtApropos{266, 424, 201, 25};

} // namespace tavrel::disposition
