/*
 * Builds the tables that make scoring fast, and hands out shared code spaces. The constructor
 * lists the colour count vectors, tables the common pegs of each pair, then gives every code its
 * packed pegs and its row in that table. combinaison and indice convert between an index and its
 * pegs. The steps depend on each other: the count vectors must be sorted for the later search, and
 * numeros_ filled before combinaison is called.
 */
#include "EspaceCodes.h"

#include "FormesDePartie.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>

namespace tavrel {

namespace {

using Compte = std::array<int, NbCouleursMax>;

// Every colour count vector over `nbCouleurs` colours that sums to `reste`, from colour
// `couleur` on, in increasing order.
void Multisets(int reste, std::size_t couleur, std::size_t nbCouleurs, Compte& courant,
               std::vector<Compte>& tous) {
    // The last colour takes whatever remains, so each vector has the full sum. Two pegs over three
    // colours give 002, 011, 020, 101, 110, 200, already in the order std::lower_bound needs.
    if (couleur + 1 == nbCouleurs) {
        courant[couleur] = reste;
        tous.push_back(courant);
        return;
    }
    for (int n = 0; n <= reste; ++n) {
        courant[couleur] = n;
        Multisets(reste - n, couleur + 1, nbCouleurs, courant, tous);
    }
}

// The pegs of the code numbered `i` among every code of `longueur` pegs over `couleurs`.
Combinaison DuNumero(std::uint32_t i, int longueur, int couleurs) {
    Combinaison c{longueur, {}};
    const auto base = static_cast<std::uint32_t>(couleurs);
    // Digits come out last peg first. For 4 pegs over 6 colours, number 8 gives 8 % 6 = 2, then 1,
    // then zeros: pegs 0, 0, 1, 2.
    for (int k = longueur - 1; k >= 0; --k) {
        c.pions[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(i % base);
        i /= base;
    }
    return c;
}

bool SansRepetition(const Combinaison& c) {
    unsigned vues = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(c.longueur); ++k) {
        const unsigned bit = 1u << c.pions[k];
        if (vues & bit)
            return false;
        vues |= bit;
    }
    return true;
}

} // namespace

EspaceCodes::EspaceCodes(int longueur, int couleurs, bool repetitions)
    : longueur_(longueur), couleurs_(couleurs), repetitions_(repetitions) {
    if (longueur < 1 || longueur > LongueurMax)
        throw std::invalid_argument("longueur de code " + std::to_string(longueur));
    if (couleurs < 2 || couleurs > NbCouleursMax || (!repetitions && longueur > couleurs))
        throw std::invalid_argument("codes de " + std::to_string(longueur) + " pions sur " +
                                    std::to_string(couleurs) + " couleurs");
    masqueDifferents_ = 0;
    // One 0x80 for each peg: length 4 gives 0x80808080, so reponse ignores the bytes past the
    // code's end.
    for (int k = 0; k < longueur; ++k)
        masqueDifferents_ |= std::uint64_t{0x80} << (8 * k);

    const auto nbCouleurs = static_cast<std::size_t>(couleurs);
    std::vector<Compte> multisets;
    Compte courant{};
    Multisets(longueur, 0, nbCouleurs, courant, multisets);
    nbMultisets_ = multisets.size();
    communs_.resize(nbMultisets_ * nbMultisets_);
    for (std::size_t a = 0; a < nbMultisets_; ++a)
        for (std::size_t b = 0; b < nbMultisets_; ++b) {
            int n = 0;
            // The pegs two codes share, wherever they stand, are the smaller count of each colour:
            // counts 2, 2, 0 and 1, 0, 3 share 1.
            for (std::size_t c = 0; c < nbCouleurs; ++c)
                n += std::min(multisets[a][c], multisets[b][c]);
            communs_[a * nbMultisets_ + b] = static_cast<std::uint8_t>(n);
        }

    // At most 8^6 = 262144, so the product and the signed entries of codeDuNumero_ cannot
    // overflow.
    std::uint32_t tous = 1;
    for (int k = 0; k < longueur; ++k)
        tous *= static_cast<std::uint32_t>(couleurs);
    if (!repetitions) {
        // The two tables are inverses. Two pegs over three colours keep numbers 1, 2, 3, 5, 6, 7
        // as codes 0 to 5, while 0, 4 and 8 stay at -1.
        codeDuNumero_.assign(tous, -1);
        for (std::uint32_t i = 0; i < tous; ++i)
            if (SansRepetition(DuNumero(i, longueur, couleurs))) {
                codeDuNumero_[i] = static_cast<std::int32_t>(numeros_.size());
                numeros_.push_back(i);
            }
    }
    empreintes_.resize(repetitions ? tous : numeros_.size());
    for (std::size_t i = 0; i < empreintes_.size(); ++i) {
        const Combinaison c = combinaison(static_cast<IndiceCode>(i));
        Compte compte{};
        Empreinte& e = empreintes_[i];
        for (std::size_t k = 0; k < static_cast<std::size_t>(longueur); ++k) {
            e.pions |= std::uint64_t{c.pions[k]} << (8 * k);
            ++compte[c.pions[k]];
        }
        // An exact match is certain: the counts sum to the length over the same colours, and
        // Multisets listed each such vector.
        const auto ligne = std::lower_bound(multisets.begin(), multisets.end(), compte);
        e.multiset = static_cast<std::uint16_t>(ligne - multisets.begin());
    }
}

Combinaison EspaceCodes::combinaison(IndiceCode i) const {
    // The index is not checked: it must be below taille().
    return DuNumero(repetitions_ ? i : numeros_[i], longueur_, couleurs_);
}

std::optional<IndiceCode> EspaceCodes::indice(const Combinaison& c) const {
    if (c.longueur != longueur_)
        return std::nullopt;
    IndiceCode i = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(longueur_); ++k) {
        // Refusing a colour out of range before it enters the sum keeps the number below c^n, and
        // so inside codeDuNumero_.
        if (c.pions[k] >= couleurs_)
            return std::nullopt;
        i = i * static_cast<IndiceCode>(couleurs_) + c.pions[k];
    }
    if (repetitions_)
        return i;
    if (codeDuNumero_[i] < 0)
        return std::nullopt;
    return static_cast<IndiceCode>(codeDuNumero_[i]);
}

const EspaceCodes& EspaceDeLongueur(int longueur) {
    // Built on first use; C++ makes that first use safe from any thread.
    static const std::array<EspaceCodes, 6> espaces{EspaceCodes(1), EspaceCodes(2), EspaceCodes(3),
                                                    EspaceCodes(4), EspaceCodes(5), EspaceCodes(6)};
    if (longueur < 1 || longueur > LongueurMax)
        throw std::invalid_argument("longueur de code " + std::to_string(longueur));
    return espaces[static_cast<std::size_t>(longueur - 1)];
}

const EspaceCodes& EspaceDeForme(const FormePartie& forme) {
    // Such a form gets the same instance as EspaceDeLongueur, not a second copy.
    if (forme.couleurs == NbCouleurs && forme.repetitions)
        return EspaceDeLongueur(forme.longueur);
    // Any other form's space is built once, on its first use, and kept to the end.
    static std::mutex garde;
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<const EspaceCodes>> espaces;
    // Held while a space is built, so two threads cannot build the same one. The reference stays
    // usable after the lock is released, as entries are not erased or replaced and a built space
    // does not change. If the constructor throws, the entry stays null and the next call tries
    // again.
    const std::lock_guard<std::mutex> verrou(garde);
    auto& espace = espaces[{forme.longueur, forme.couleurs, forme.repetitions}];
    if (!espace)
        espace =
            std::make_unique<const EspaceCodes>(forme.longueur, forme.couleurs, forme.repetitions);
    return *espace;
}

const EspaceCodes& EspaceDuNiveau(std::string_view niveau) {
    return EspaceDeForme(FormeDe(niveau));
}

} // namespace tavrel
