#pragma once
// The elements of the board state by the names of the window's controls that show them, so that
// tests and their failure messages speak of "Shape11" or "BP3".

#include "Element.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// The control's name: "Shape11", "Shape5", "Lab6", "BP3", "MP12", "LabPts120", "LabChampion",
// "FondPions" (for Fonds).
std::string nomElement(const Element& e);

// The element named so, if any ("ShapeFond" gives Fonds too).
std::optional<Element> elementNomme(std::string_view nom);

} // namespace tavrel
