#pragma once
// The game's French words, in one home: numbers as every text writes them, the agreement of a
// count with its noun, the colours' names, the counts of a row, the codes left, the rows and the
// points. Counts stay numbers until they are written here. No Qt: the rules, the screen
// reader's names, the announcements and the dialogs all write through it.

#include "Combinaison.h"
#include "Couleurs.h"
#include "ModeExigeant.h"
#include "PartieDuJour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrel {

// The no-break space between two groups of digits, in UTF-8. French's own separator is a narrow
// no-break space, which some screen readers spell out; a plain no-break space reads and shows
// the same.
inline constexpr const char* SeparateurMilliers = "\u00a0";

// `n` in decimal, in UTF-8, its digits grouped by three from the right from 1 000 on: "46 656".
std::string nombreEcrit(std::size_t n);

// `x` with `decimales` (0 to 100) digits after a decimal comma, rounded to the nearest, a half
// away from zero: "52,3", "4,13" for 4.125. Without digit grouping: for the figures of the
// statistics, which stay below 1 000.
std::string decimalEcrit(double x, int decimales);

// `n` and its noun, which French puts in the singular below 2: "0 mal placé", "3 bien placés",
// "1 296 codes possibles".
std::string compteEcrit(std::size_t n, std::string_view singulier, std::string_view pluriel);

std::string bienPlacesEcrits(int n);             // "2 bien placés"
std::string malPlacesEcrits(int n);              // "1 mal placé"
std::string codesPossiblesEcrits(std::size_t n); // "14 codes possibles"
std::string rangeesEcrites(int n);               // "4 rangées"
std::string pointsEcrits(int n);                 // "70 points"

// A form of the player's own choosing as a sentence says it: "partie personnalisée de 5 pions et
// 8 couleurs en 10 rangées", then ", sans répétition" when no colour comes twice in its code.
std::string formePersonnaliseeEcrite(int longueur, int couleurs, int lignes, bool repetitions);

// A row's two counts joined by `lien`: "2 bien placés, 1 mal placé" with ", ".
std::string comptesEcrits(int bienPlaces, int malPlaces, std::string_view lien);

// The complete palette's colours by index, 0 to 7: "blanc", "jaune", "vert", "rouge",
// "bleu marine", "noir", then "indigo" and "bleu ciel" of the forms of seven and eight colours.
// Any other index throws std::out_of_range.
std::string_view couleurNumeroEcrite(std::size_t index);
// The name of a colour of the complete palette; empty for any other colour.
std::string_view couleurEcrite(PegColor c);

// The colours of a row or a code, in order: "rouge, vert, bleu marine, noir".
std::string pionsEcrits(const Combinaison& c);

// A day as a sentence writes it: "2 janvier 2027", "1er mai 2027".
std::string dateEcrite(Jour jour);
// A game's number as the player reads and types it: "n° 123 456 789".
std::string numeroEcrit(std::uint64_t numero);
// What the player is told when a game that sets no record starts: one chosen by its number or
// played again, or a game of the day that does not count for its day.
std::string_view partieSansRecordEcrite(const OriginePartie& origine);
// What the player is told who asks for the day's game while it is on the board.
std::string partieDuJourEnCoursEcrite(Jour jour);
// Why the demanding mode refuses a row, for the player: « Cette rangée ne peut pas être le
// code : la rangée 2 a eu 1 bien placé, ce code lui en donnerait 2. »
std::string rangeeImpossibleEcrite(const RangeeImpossible& r);

} // namespace tavrel
