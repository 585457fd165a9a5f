#pragma once
// The NORMAL and DIFFICILE book, built by playing games out: from the empty board down, at each
// position of the book, each candidate row (those the game's search ranks first, by most parts
// and by fewest codes left on average, the book's row so far and the search's own) is played to
// the end of every game it leads to, by the book above and the game's search below, and the one
// that takes the fewest rows in all is kept. A game longer than the level's worst counts as a
// great many rows. Run offline by livre_ouvertures and the tests, never by the game.

#include "EspaceCodes.h"
#include "RechercheExacte.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrel {

// The games from a position on: rows in all, by row, and those longer than the worst allowed.
struct CoutParties {
    long total = 0;
    long tropLongues = 0;
    int pire = 0;
    std::array<long, 13> parLigne{}; // [r]: games won in row r (12: row 12 or later)
    long valeur() const { return total + 1'000'000 * tropLongues; }
};

class ConstructionLivre {
public:
    // Games of more than `pireVoulu` rows count as a great many rows.
    ConstructionLivre(const EspaceCodes& espace, int pireVoulu)
        : espace_(espace), pireVoulu_(pireVoulu) {}

    // Every game from `essais` on, for the codes `codes` still possible there (all of them reach
    // it: the games are those of every code).
    CoutParties joue(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes);

    // The book's row at `essais` chosen among the best `nbCandidates` rows by most parts and
    // half as many by fewest codes left, then the positions below, down to `lignes` rows played,
    // and further down where a game is longer than the worst. Once chosen, a row is only
    // replaced by a better one.
    void ameliore(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes, int lignes,
                  int nbCandidates);

    // The book from `essais` down, as a tree (the position must be in the book).
    NoeudStrategie arbre(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes) const;

    std::size_t parcours() const { return parcours_; }

private:
    IndiceCode decide(const std::vector<Essai>& essais, const std::vector<IndiceCode>& codes);
    void joue(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes, CoutParties& c);
    void compte(int ligne, std::size_t n, CoutParties& cout) const;
    std::vector<IndiceCode> candidates(const std::vector<Essai>& essais,
                                       const std::vector<IndiceCode>& codes, int nombre) const;
    std::string cle(const std::vector<Essai>& essais) const;

    const EspaceCodes& espace_;
    int pireVoulu_;
    std::unordered_map<std::string, IndiceCode> livre_;
    std::unordered_map<std::string, IndiceCode> recherche_; // the search's rows met so far
    std::size_t parcours_ = 0;
};

} // namespace tavrel
