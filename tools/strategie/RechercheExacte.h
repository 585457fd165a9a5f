#pragma once
// The exact search for the strategy that finds every code of a set in the fewest rows in all,
// within a given number of rows: a depth-first search over every row worth trying, cut by lower
// bounds, one row per class of rows that a renaming of colours and positions fixing the set
// tells apart, and the subproblems met again answered from memory by the canonical form of their
// set. Made for 4 pegs (1 296 codes); 5 pegs fit, with a table of 60 MB. Run offline by
// strategie_facile and the tests, never by the game.

#include "EspaceCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tavrel {

// A strategy as a tree: the row played, then the node after each answer that leaves two codes
// or more (after an answer that leaves one, that code is played).
struct NoeudStrategie {
    struct Suite;
    IndiceCode rangee = 0;
    std::vector<Suite> suites; // by ReponseDe, increasing
};
// A struct of its own rather than a std::pair: a pair of a type not yet complete does not
// compile with clang over GCC's standard library.
struct NoeudStrategie::Suite {
    int reponse = 0;
    NoeudStrategie noeud;
};

// The rows a strategy needs in all and at worst over the codes `codes` it is played against;
// std::invalid_argument if it leaves two codes or more without a row.
struct CoutStrategie {
    long total = 0;
    int pire = 0;
};
CoutStrategie CoutDeLArbre(const EspaceCodes& espace, const NoeudStrategie& racine,
                           const std::vector<IndiceCode>& codes);

class RechercheExacte {
public:
    static constexpr int Infini = std::numeric_limits<int>::max() / 2;

    // `espace` of 1 to 5 pegs (more throws std::invalid_argument).
    explicit RechercheExacte(const EspaceCodes& espace);

    // The fewest rows in all that find each code of `codes` (sorted, distinct) within `lignes`
    // rows; empty when no strategy finds them all so soon.
    std::optional<long> cout(const std::vector<IndiceCode>& codes, int lignes);
    // A strategy that does it: the first of the best in the search's order, so the same set and
    // number of rows always give the same tree.
    std::optional<NoeudStrategie> strategie(const std::vector<IndiceCode>& codes, int lignes);

    struct Compteurs {
        std::size_t noeuds = 0;      // sets searched (not answered from memory)
        std::size_t memoire = 0;     // sets answered from memory
        std::size_t canoniques = 0;  // canonical forms computed
        std::size_t rangees = 0;     // rows whose split was worked out
        std::size_t rangeesVues = 0; // rows searched below (after the cuts)
        std::size_t enMemoire = 0;   // entries kept
    };
    const Compteurs& compteurs() const { return compteurs_; }

private:
    using Code = std::uint16_t;
    using Ensemble = std::vector<Code>;

    // A renaming: colours first (couleur), then positions (position).
    struct Renommage {
        std::uint16_t couleur = 0;
        std::uint8_t position = 0;
    };
    struct Entree {
        int cout = 0; // exact when `exact`, else a lower bound
        bool exact = false;
        Code meilleure = 0; // in the canonical set's names
    };
    struct Cle {
        int lignes;
        std::vector<std::uint64_t> bits;
        friend bool operator==(const Cle&, const Cle&) = default;
    };
    struct HachageCle {
        std::size_t operator()(const Cle& c) const;
    };

    int resout(const Ensemble& s, int lignes, int limite, Code& meilleure);
    int resoutADeuxLignes(const Ensemble& s, Code& meilleure) const;
    bool separeTout(Code rangee, const Ensemble& s) const;
    int borne(std::size_t n, int lignes) const;
    Code applique(const Renommage& r, Code c) const {
        return parPosition_[r.position * nbCodes_ + parCouleur_[r.couleur * nbCodes_ + c]];
    }
    Code inverse(const Renommage& r, Code c) const;
    // The set's canonical form (its least image under the renamings that sort its colour and
    // position signatures) and one renaming that gives it.
    std::vector<std::uint64_t> canonique(const Ensemble& s, Renommage& renommage);
    std::vector<Renommage> renommagesTries(const Ensemble& s) const;
    std::optional<NoeudStrategie> arbre(const Ensemble& s, int lignes);

    const EspaceCodes& espace_;
    int longueur_;
    std::size_t nbCodes_;
    int nbReponses_;                    // answers that can occur, the win included
    int gagne_;                         // the win's answer number
    std::vector<std::uint8_t> reponse_; // [rangee * nbCodes_ + code]: answer number
    std::vector<int> reponseDe_;        // answer number -> ReponseDe
    std::vector<std::array<std::uint8_t, 6>> permCouleurs_;
    std::vector<std::array<std::uint8_t, 6>> permPositions_;
    std::vector<Code> parCouleur_;        // [couleur * nbCodes_ + code]
    std::vector<Code> parPosition_;       // [position * nbCodes_ + code]
    std::vector<int> indicePermCouleurs_; // colour images as a base-6 number -> permutation
    std::vector<int> indicePermPositions_;
    std::vector<long long> capacite_; // [lignes]: most codes found within that many rows
    std::unordered_map<Cle, Entree, HachageCle> memoire_;
    Compteurs compteurs_;
};

} // namespace tavrel
