#pragma once
// A game in progress set aside: what "Reprendre la partie" brings back, and what the records
// file keeps between two runs. Everything the board shows of it follows from these values and
// the records: the level's covers and widths, the scored rows, the open row, the points column
// and the champion's caption.

#include "Combinaison.h"
#include "FormesDePartie.h"
#include "PartieDuJour.h"
#include "Plateau.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

inline constexpr int TrouVide = -1;

struct PartieGardee {
    std::string niveau; // "FACILE", "NORMAL", "DIFFICILE" or "PERSONNALISEE"
    // The form of a game of the player's own ("PERSONNALISEE"), which its text alone does not
    // name; none at a level.
    std::optional<MesuresForme> mesures;
    Combinaison code;
    // The game's number, its code drawn from it; none for a game a version that kept no
    // number left.
    std::optional<std::uint64_t> numero;
    // How it came to be: drawn at random, chosen by its number or replayed, a game of the day.
    OriginePartie origine;
    std::vector<Essai> essais; // the scored rows, from row 1 up
    // The open row's holes: palette numbers 0..7 (of the form's colours), TrouVide for an empty
    // hole; positions past the code's length stay empty.
    std::array<int, NbColonnes> ouverte{TrouVide, TrouVide, TrouVide, TrouVide, TrouVide, TrouVide};
    bool indiceDemande = false; // the hint's first step was taken in the open row
    // The solver's row the hint shows in the open row's empty holes, not placed yet.
    std::optional<Combinaison> suggestion;
    bool aidee = false; // a suggestion was shown: a win sets no record
    // The keyboard cursor's ring: the column of the open row it is shown on; none while it is
    // hidden, the cursor then standing on the row's first empty hole.
    std::optional<int> anneau;
    // Every hole of the open row holds a peg: the row waits to be scored ("Valider chaque
    // rangée").
    bool attente = false;

    int ligneOuverte() const { return static_cast<int>(essais.size()) + 1; }

    friend bool operator==(const PartieGardee&, const PartieGardee&) = default;
};

// The form of the game `p`: the level its text names, or for "PERSONNALISEE" the row of its
// measures; none for another text, a level with measures, or measures that are not playable.
const FormePartie* FormeDeLaPartie(const PartieGardee& p);

// Whether `p` is a game the rules could have left in progress: a known form, a code of it (its
// length, its colours, none twice without repeats) and rows of its length in its colours, each
// row's counts those the code gives it, no row that wins, fewer rows scored than the form has
// (its last ends the game), a peg placed somewhere and a hole of the open row still empty (a full
// row is scored at once) unless the row is said to wait, full, to be scored, a suggestion only in
// a helped game, the ring on a hole of the row, a number, when there is one, that gives the code
// at the form, and for a game of the day the number of its day (only such a game counts for its
// day, and only a numbered game is one chosen by its number).
bool PartieCoherente(const PartieGardee& p);

} // namespace tavrel
