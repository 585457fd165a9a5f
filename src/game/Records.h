#pragma once
// The records as the game keeps them: the six texts of the records file, and the error of a
// stored score that is not a number.

#include <stdexcept>
#include <string>

namespace tavrel {

// The six record texts; "ERROR" means nothing is recorded. Empty until loaded.
struct Records {
    std::string ScoreFacile, ScoreNormal, ScoreDifficile;
    std::string ChampionFacile, ChampionNormal, ChampionDifficile;
    friend bool operator==(const Records&, const Records&) = default;
};

// A stored score that is not a decimal integer:
// what() is "'<texte>' n'est pas une valeur entière correcte".
class ErreurConversion : public std::runtime_error {
public:
    explicit ErreurConversion(const std::string& texte);
};

} // namespace tavrel
