/*
 * Prepares, for one code length, the tables that let two codes be scored without comparing pegs
 * one by one. The constructor lists the colour count vectors, tables the common pegs of each pair,
 * then gives each code its packed pegs and the row of its counts. Numbers turn into pegs and back
 * through combinaison and indice, and the constructor itself uses the first to fill its table. The
 * free functions hand out one shared instance per length.
 */
#include "EspaceCodes.h"

#include "Niveaux.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tavrel {

namespace {

using Compte = std::array<int, NbCouleurs>;

// Colour counts as one base-7 number, to find a multiset's row from a code.
int Cle(const Compte& c) {
    // A count is at most 6, so two different vectors never share a key. The largest, six pegs of
    // the first colour, is 6 × 7^5 = 100842, within the 117649 entries of ligneDeCle.
    int cle = 0;
    for (int n : c)
        cle = cle * 7 + n;
    return cle;
}

// Every colour count vector that sums to `reste`, from colour `couleur` on.
void Multisets(int reste, std::size_t couleur, Compte& courant, std::vector<Compte>& tous) {
    // The last colour takes whatever remains, so each vector sums to the length and comes out
    // once: 21 vectors for two pegs, 462 for six.
    if (couleur + 1 == courant.size()) {
        courant[couleur] = reste;
        tous.push_back(courant);
        return;
    }
    for (int n = 0; n <= reste; ++n) {
        courant[couleur] = n;
        Multisets(reste - n, couleur + 1, courant, tous);
    }
}

} // namespace

EspaceCodes::EspaceCodes(int longueur) : longueur_(longueur) {
    if (longueur < 1 || longueur > LongueurMax)
        throw std::invalid_argument("longueur de code " + std::to_string(longueur));
    masqueDifferents_ = 0;
    for (int k = 0; k < longueur; ++k)
        masqueDifferents_ |= std::uint64_t{0x80} << (8 * k);

    std::vector<Compte> multisets;
    Compte courant{};
    Multisets(longueur, 0, courant, multisets);
    nbMultisets_ = multisets.size();
    std::vector<std::uint16_t> ligneDeCle(117649, 0); // 7^6 keys
    for (std::size_t i = 0; i < multisets.size(); ++i)
        ligneDeCle[static_cast<std::size_t>(Cle(multisets[i]))] = static_cast<std::uint16_t>(i);
    communs_.resize(nbMultisets_ * nbMultisets_);
    for (std::size_t a = 0; a < nbMultisets_; ++a)
        for (std::size_t b = 0; b < nbMultisets_; ++b) {
            int n = 0;
            // Counts 2,2 and 1,3 on the first two colours share 1 + 2 = 3 pegs.
            for (std::size_t c = 0; c < NbCouleurs; ++c)
                n += std::min(multisets[a][c], multisets[b][c]);
            communs_[a * nbMultisets_ + b] = static_cast<std::uint8_t>(n);
        }

    std::size_t taille = 1;
    for (int k = 0; k < longueur; ++k)
        taille *= NbCouleurs;
    empreintes_.resize(taille);
    for (std::size_t i = 0; i < taille; ++i) {
        // Needs only longueur_, so it can be called while empreintes_ is still being filled.
        const Combinaison c = combinaison(static_cast<IndiceCode>(i));
        Compte compte{};
        Empreinte& e = empreintes_[i];
        for (std::size_t k = 0; k < static_cast<std::size_t>(longueur); ++k) {
            e.pions |= std::uint64_t{c.pions[k]} << (8 * k);
            ++compte[c.pions[k]];
        }
        e.multiset = ligneDeCle[static_cast<std::size_t>(Cle(compte))];
    }
}

Combinaison EspaceCodes::combinaison(IndiceCode i) const {
    Combinaison c{longueur_, {}};
    // The last peg is the lowest digit, so pegs are filled from the end: with four pegs, 8 gives
    // 0,0,1,2.
    for (int k = longueur_ - 1; k >= 0; --k) {
        c.pions[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(i % NbCouleurs);
        i /= NbCouleurs;
    }
    return c;
}

std::optional<IndiceCode> EspaceCodes::indice(const Combinaison& c) const {
    if (c.longueur != longueur_)
        return std::nullopt;
    IndiceCode i = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(longueur_); ++k) {
        // Without this test a 6 would carry into the next digit, and 0,6 would get the number of
        // 1,0.
        if (c.pions[k] >= NbCouleurs)
            return std::nullopt;
        i = i * NbCouleurs + c.pions[k];
    }
    return i;
}

const EspaceCodes& EspaceDeLongueur(int longueur) {
    // Built on first use; C++ makes that first use safe from any thread.
    static const std::array<EspaceCodes, 6> espaces{EspaceCodes(1), EspaceCodes(2), EspaceCodes(3),
                                                    EspaceCodes(4), EspaceCodes(5), EspaceCodes(6)};
    if (longueur < 1 || longueur > LongueurMax)
        throw std::invalid_argument("longueur de code " + std::to_string(longueur));
    return espaces[static_cast<std::size_t>(longueur - 1)];
}

const EspaceCodes& EspaceDuNiveau(std::string_view niveau) {
    return EspaceDeLongueur(LongueurCode(niveau));
}

} // namespace tavrel
