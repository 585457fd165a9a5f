#pragma once
// The game of the day: one code a day at each level, the same for every player on that date. A
// day's game is a game number drawn from the date alone, so it can be played again on any later
// day, and the number of a day to come cannot be guessed from today's.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// A day of the calendar (the player's local date).
using Jour = std::chrono::sys_days;

// A day's result: the row its game was won in, 1..12, or JourPerdu (lost or given up).
inline constexpr int JourPerdu = 0;

// The number of the game of day `jour`: the first draw of the game numbers' generator started on
// the day's count since 1970-01-01 mixed with a constant of its own, reduced to NumeroMin..
// NumeroMax as a new game's number is.
std::uint64_t NumeroDuJour(Jour jour);

// "2027-01-02", as TAVREL.INI writes a day; none for anything else.
std::string JourEnTexte(Jour jour);
std::optional<Jour> LitJour(std::string_view texte);

// How a game came to be, which tells whether its code may be known before it is played: a
// number drawn at random keeps it secret; a number typed or replayed does not; the game of a day
// keeps it secret only the first time it is played that day, and only that game counts for the
// day's series.
struct OriginePartie {
    enum class Genre { Hasard, Numero, Jour };
    Genre genre = Genre::Hasard;
    std::optional<Jour> jour; // the day of a game of the day
    bool compte = false;      // a game of the day that counts for its day

    static OriginePartie hasard() { return {}; }
    static OriginePartie numero() { return {Genre::Numero, std::nullopt, false}; }
    static OriginePartie duJour(Jour j, bool compte) { return {Genre::Jour, j, compte}; }

    // Whether a win may set a record.
    bool recordPossible() const { return genre == Genre::Hasard || compte; }
    // The same game again: a replay, its code known.
    OriginePartie rejouee() const {
        return {genre == Genre::Hasard ? Genre::Numero : genre, jour, false};
    }

    friend bool operator==(const OriginePartie&, const OriginePartie&) = default;
};

} // namespace tavrel
