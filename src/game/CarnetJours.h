#pragma once
// The games of the day a player has played, level by level: for each day, the row its counting
// game was won in, or that it was lost. A day's result is set once, by the first game of that day
// that ended, and never changes; the series follow from the days alone.

#include "EvenementsPartie.h"
#include "PartieDuJour.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tavrel {

// Every level's days, by level text ("FACILE"…).
using ResultatsJours = std::map<std::string, std::map<Jour, int>, std::less<>>;

// Adds to `dans` each day of `autres` it does not hold yet; the days it holds keep their result.
void AjouteJours(ResultatsJours& dans, const ResultatsJours& autres);

// It follows the games by listening to their events.
class CarnetJours : public EvenementsPartie {
public:
    void partieDuJourFinie(std::string_view niveau, Jour jour, int ligne) override {
        ajoute(niveau, jour, ligne);
    }

    // Sets a day's result unless it has one; false when it had.
    bool ajoute(std::string_view niveau, Jour jour, int ligne);

    const ResultatsJours& resultats() const { return jours_; }
    // The level's days; empty when it has none.
    const std::map<Jour, int>& jours(std::string_view niveau) const;
    bool joue(std::string_view niveau, Jour jour) const;

    // The days won in a row up to `aujourdhui`: today's game not played yet leaves yesterday's
    // series running; a day lost or missed ends it.
    int serie(std::string_view niveau, Jour aujourdhui) const;
    // The longest such run ever.
    int meilleureSerie(std::string_view niveau) const;
    // [r]: the days won in row r (1..12).
    std::array<int, 13> repartition(std::string_view niveau) const;

    // The days the file holds: those this run has not set yet join it; where both have a day,
    // the file's result, set first, stands.
    void charge(const ResultatsJours& fichier);

private:
    ResultatsJours jours_;
};

} // namespace tavrel
