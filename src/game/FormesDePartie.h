#pragma once
// The forms a game can take, one row each holding all that is known of it: what the rules play
// (code length, colours, rows, repeats), what the board shows of it, where its record and its
// figures are kept, and its French names. The three levels are the first three rows; any other
// form is one more row, and every part of the program follows the row rather than the level.

#include "Niveaux.h"
#include "Records.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavrel {

// What the rules and the board take of a form: the code's length (the holes in play in each row
// and the covers over the code), 2..6; the colours drawn from, the first of the pegs' palette,
// 2..8; the rows of a game, 6..12; whether a colour may come twice in the code.
struct FormePartie {
    std::string_view niveau; // the rules' text: "FACILE", "NORMAL", "DIFFICILE", "PERSONNALISEE"
    int longueur;
    int couleurs;
    int lignes;
    bool repetitions;
    int largeurFonds; // the width of the code's background and of the pegs' below it
    // The record: its section of TAVREL.INI and its two texts in memory; no section, no record.
    const char* sectionRecords;
    std::string Records::*score;
    std::string Records::*champion;
    // The place of its figures in the statistics; none for a form that keeps none.
    std::optional<std::size_t> indexStatistiques;
    // Whether a win at this form is greeted with the cue that a harder form awaits.
    bool formeSuperieure;
    std::string_view nom;      // "Difficile", as the dialogs name it
    std::string_view intitule; // "Niveau Difficile", as its command reads
    std::string_view enPhrase; // "niveau difficile", as a sentence says it

    // What a win in row `ligne` (1..lignes) is worth: 10 for the last row, 10 more for each row
    // below it, 120 for row 1 of a game of twelve rows.
    constexpr int points(int ligne) const { return (lignes + 1 - ligne) * 10; }
    // The row whose win is worth `points`.
    constexpr int ligneDesPoints(int points) const { return lignes + 1 - points / 10; }
    // What the best win is worth, the points of row 1.
    constexpr int pointsMax() const { return points(1); }

    friend bool operator==(const FormePartie&, const FormePartie&) = default;
};

inline constexpr std::array<FormePartie, 3> FormesDePartie{{
    {Facile, 4, 6, 12, true, 148, "FACILE", &Records::ScoreFacile, &Records::ChampionFacile, 0,
     true, "Facile", "Niveau Facile", "niveau facile"},
    {Normal, 5, 6, 12, true, 178, "NORMAL", &Records::ScoreNormal, &Records::ChampionNormal, 1,
     true, "Normal", "Niveau Normal", "niveau normal"},
    {Difficile, 6, 6, 12, true, 198, "HARD", &Records::ScoreDifficile, &Records::ChampionDifficile,
     2, false, "Difficile", "Niveau Difficile", "niveau difficile"},
}};

inline constexpr const FormePartie& FormeFacile = FormesDePartie[0];
inline constexpr const FormePartie& FormeNormale = FormesDePartie[1];
inline constexpr const FormePartie& FormeDifficile = FormesDePartie[2];

// The row of the level whose rules' text is `niveau`; none for another text, "PERSONNALISEE"
// included: a form of the player's own is never read from a level text.
const FormePartie* FormeDuNiveau(std::string_view niveau);
// The same, the rows of "DIFFICILE" standing for any other text (an empty one before the first
// game included), as the rules always took it.
const FormePartie& FormeDe(std::string_view niveau);

// Whether `forme` keeps within what the rules and the solver can play: 2..6 pegs, 2..8 colours,
// 6..12 rows, and without repeats no more pegs than colours.
bool FormeJouable(const FormePartie& forme);

// The width of the code's background and of the pegs' below it for a code of `longueur` pegs,
// 2..6: the level's of that length from 4 pegs on, 30 pixels less a peg below 4, as from Normal
// to Facile.
int LargeurFondsDeLongueur(int longueur);

// What tells one form from another apart from its words: its four numbers.
struct MesuresForme {
    int longueur;
    int couleurs;
    int lignes;
    bool repetitions;
    friend bool operator==(const MesuresForme&, const MesuresForme&) = default;
};
MesuresForme MesuresDe(const FormePartie& forme);
// Whether a form of these numbers is playable, as FormeJouable says of a row.
bool MesuresJouables(const MesuresForme& mesures);

// The row of a form of the player's own choosing: `longueur` pegs of `couleurs` colours, in
// `lignes` rows, colours repeated in the code or not. One row for each playable combination
// (FormeJouable; any other throws std::invalid_argument), the same row at every call, kept to the
// program's end: rules' text "PERSONNALISEE", no record, no figures kept for now, no "NIVSUP"
// cue, its backgrounds as wide as LargeurFondsDeLongueur says, named "Personnalisée", "Partie
// personnalisée" and, in a sentence, "partie personnalisée de 5 pions et 8 couleurs en 10
// rangées" (Mots.h). The three levels' numbers have such a row too, apart from the levels.
const FormePartie& FormePersonnalisee(int longueur, int couleurs, int lignes, bool repetitions);
const FormePartie& FormePersonnalisee(const MesuresForme& mesures);
// Whether `forme` is one of those rows, not a level.
bool EstPersonnalisee(const FormePartie& forme);

} // namespace tavrel
