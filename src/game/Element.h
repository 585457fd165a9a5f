#pragma once
// Names every element of the board state, the way the window names the control that shows it.

#include <optional>
#include <string>
#include <string_view>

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

    // The control's name: "Shape11", "Shape5", "Lab6", "BP3", "MP12", "LabPts120", "LabChampion",
    // "FondPions" (for Fonds).
    std::string nom() const;
    // The element named so, if any ("ShapeFond" gives Fonds too).
    static std::optional<Element> parNom(std::string_view nom);

    friend bool operator==(const Element&, const Element&) = default;
};

} // namespace tavrel
