/*
 * Translates board elements into control names and back. The reading direction tries the fixed
 * names, then the prefixes, and accepts what follows a prefix only if it is a plain number within
 * the board's range. Elements on the board survive the round trip, but "ShapeFond" comes back as
 * "FondPions".
 */
#include "NomElement.h"

#include <charconv>

namespace tavrel {

std::string nomElement(const Element& e) {
    switch (e.genre) {
    case Genre::Trou:
        return "Shape" + std::to_string(e.ligne) + std::to_string(e.colonne);
    case Genre::PionCode:
        return "Shape" + std::to_string(e.colonne);
    case Genre::Cache:
        return "Lab" + std::to_string(e.colonne);
    case Genre::BienPlace:
        return "BP" + std::to_string(e.ligne);
    case Genre::MalPlace:
        return "MP" + std::to_string(e.ligne);
    case Genre::Points:
        // Labels are named by points, not by row: row 1 gives 120 and row 12 gives 10.
        return "LabPts" + std::to_string((13 - e.ligne) * 10);
    case Genre::Champion:
        return "LabChampion";
    case Genre::Fonds:
        return "FondPions";
    }
    return {};
}

namespace {

// The decimal number that makes up all of `s`, if any.
std::optional<int> nombre(std::string_view s) {
    int v = 0;
    // Refusing a leading zero leaves one spelling per element, so "BP03" is not BP3. A minus sign
    // does get through here and is stopped by the callers' range checks.
    if (s.empty() || s.front() == '0')
        return std::nullopt;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size())
        return std::nullopt;
    return v;
}

bool commencePar(std::string_view s, std::string_view prefixe) {
    return s.substr(0, prefixe.size()) == prefixe;
}

} // namespace

std::optional<Element> elementNomme(std::string_view n) {
    if (n == "LabChampion")
        return Element{Genre::Champion};
    if (n == "FondPions" || n == "ShapeFond")
        return Element{Genre::Fonds};
    // Must come before the "Lab" test, which would otherwise take "LabPts120" and fail on
    // "Pts120".
    if (commencePar(n, "LabPts")) {
        auto p = nombre(n.substr(6));
        if (p && *p % 10 == 0 && *p >= 10 && *p <= 120)
            return Element{Genre::Points, 13 - *p / 10};
        return std::nullopt;
    }
    if (commencePar(n, "Lab")) {
        auto k = nombre(n.substr(3));
        if (k && *k >= 1 && *k <= 6)
            return Element{Genre::Cache, 0, *k};
        return std::nullopt;
    }
    if (commencePar(n, "BP") || commencePar(n, "MP")) {
        auto r = nombre(n.substr(2));
        if (r && *r >= 1 && *r <= 12)
            return Element{n[0] == 'B' ? Genre::BienPlace : Genre::MalPlace, *r};
        return std::nullopt;
    }
    if (commencePar(n, "Shape")) {
        auto v = nombre(n.substr(5));
        if (!v)
            return std::nullopt;
        if (*v >= 1 && *v <= 6)
            return Element{Genre::PionCode, 0, *v};
        // The last digit is the column and the rest the row: 123 is row 12, column 3. A lone 7
        // gives row 0 and is refused.
        const int r = *v / 10, c = *v % 10;
        if (r >= 1 && r <= 12 && c >= 1 && c <= 6)
            return Element{Genre::Trou, r, c};
    }
    return std::nullopt;
}

} // namespace tavrel
