#pragma once
// Every element of the board state; the window shows each in the control named after it.

namespace tavrel {

enum class Genre {
    Trou,      // Shape<r><c>: ligne 1..12, colonne 1..6
    PionCode,  // Shape<k>: colonne 1..6
    Cache,     // Lab<k>: colonne 1..6
    BienPlace, // BP<r>: ligne 1..12
    MalPlace,  // MP<r>: ligne 1..12
    Points,    // LabPts<p>: ligne 1..12 (LabPts120 is row 1)
    Champion,  // LabChampion
    Fonds,     // FondPions and ShapeFond (one width for both)
};

struct Element {
    Genre genre;
    int ligne = 0;
    int colonne = 0;

    friend bool operator==(const Element&, const Element&) = default;
};

} // namespace tavrel
