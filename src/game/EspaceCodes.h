#pragma once
// Every code of one form: of one length over its first colours, with or without repeats (c^n of
// them with repeats, numbered in the order of their pegs read as base-c digits, position 1
// first; without, those of them whose colours differ, in the same order) with what makes scoring
// one against another a few instructions: the pegs packed one a byte, and the number of pegs of
// each colour as one of the few colour multisets, whose common pegs are tabled.
//
// Immutable once built: one instance may be read from any number of threads.

#include "Combinaison.h"
#include "Comptage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrel {

using IndiceCode = std::uint32_t;

// A pair of counts as one number, 7 × well placed + misplaced: 0..48.
inline constexpr int NbReponses = 49;
inline constexpr int ReponseDe(Comptage c) {
    return 7 * c.bienPlaces + c.malPlaces;
}
inline constexpr Comptage ComptageDe(int reponse) {
    return {reponse / 7, reponse % 7};
}

class EspaceCodes {
public:
    // What scoring needs of one code.
    struct Empreinte {
        std::uint64_t pions = 0;    // peg k in byte k
        std::uint16_t multiset = 0; // its colour counts, as a row of the common-pegs table
    };

    // `longueur` 1..6 over `couleurs` 2..8 colours, without repeats no more pegs than colours;
    // any other throws std::invalid_argument.
    explicit EspaceCodes(int longueur, int couleurs = NbCouleurs, bool repetitions = true);

    int longueur() const { return longueur_; }
    int couleurs() const { return couleurs_; }
    bool repetitions() const { return repetitions_; }
    std::size_t taille() const { return empreintes_.size(); }

    Combinaison combinaison(IndiceCode i) const;
    // Empty when `c` is not a code of this space (other length, a colour beyond its colours, a
    // colour twice without repeats).
    std::optional<IndiceCode> indice(const Combinaison& c) const;

    const Empreinte& empreinte(IndiceCode i) const { return empreintes_[i]; }
    // The common pegs (well placed + misplaced) of a code of multiset `m` with each multiset.
    const std::uint8_t* communs(std::uint16_t m) const { return &communs_[m * nbMultisets_]; }

    // The counts of `essai` played against the code `code`, as ReponseDe would give them.
    int reponse(const Empreinte& essai, const std::uint8_t* communsEssai,
                const Empreinte& code) const {
        const std::uint64_t x = essai.pions ^ code.pions;
        // A byte of x is at most 7 ^ 0 = 7: adding 0x7F sets its top bit exactly when it differs.
        // Those bits brought down to ones, one a byte, are summed into the top byte by a product
        // (std::popcount is a library call on the baseline x86-64 that Debian builds for).
        const std::uint64_t uns = ((x + 0x7F7F7F7F7F7F7F7FULL) & masqueDifferents_) >> 7;
        const int differents = static_cast<int>((uns * 0x0101010101010101ULL) >> 56);
        const int bien = longueur_ - differents;
        return 6 * bien + communsEssai[code.multiset]; // = 7 × bien + (communs - bien)
    }
    int reponse(IndiceCode essai, IndiceCode code) const {
        const Empreinte& e = empreintes_[essai];
        return reponse(e, communs(e.multiset), empreintes_[code]);
    }

private:
    int longueur_;
    int couleurs_;
    bool repetitions_;
    // Without repeats: each code's number among every c^n, and the code of each of those numbers
    // (-1 for one with a colour twice). Empty with repeats, where the two numbers are one.
    std::vector<std::uint32_t> numeros_;
    std::vector<std::int32_t> codeDuNumero_;
    std::uint64_t masqueDifferents_;
    std::size_t nbMultisets_ = 0;
    std::vector<Empreinte> empreintes_;
    std::vector<std::uint8_t> communs_;
};

struct FormePartie;

// The space of the form `forme`, built once per form's length, colours and repeats, and shared.
const EspaceCodes& EspaceDeForme(const FormePartie& forme);
// The space of the level `niveau` (4, 5 or 6 pegs), as its row of the forms' table gives it.
const EspaceCodes& EspaceDuNiveau(std::string_view niveau);
// Six colours, repeats allowed: `longueur` 1..6, else std::invalid_argument.
const EspaceCodes& EspaceDeLongueur(int longueur);

} // namespace tavrel
