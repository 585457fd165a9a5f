/*
 * Draws game numbers, reads them from text and derives each game's code from its number.
 * CodeDuNumero starts a generator on the number and makes one draw for each peg, so the constants,
 * the reduction and the order of the draws all fix which code a number gives: changing one would
 * change the codes of existing numbers.
 */
#include "NumeroPartie.h"

#include <charconv>
#include <chrono>
#include <random>
#include <vector>

namespace tavrel {

// The sum and products wrap modulo 2^64, as unsigned arithmetic does.
std::uint64_t TirageNumero::suivant() {
    etat_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = etat_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t TirageNumero::dans(std::uint64_t n) {
    // The 2^64 mod n lowest outputs are drawn again: what is left is a whole number of runs of
    // 0..n-1.
    const std::uint64_t reste = (0 - n) % n;
    // For n = 10, `reste` is 6: outputs 0 to 5 are drawn again and the number of those left is a
    // multiple of 10.
    for (;;) {
        const std::uint64_t x = suivant();
        if (x >= reste)
            return x % n;
    }
}

Combinaison CodeDuNumero(std::uint64_t numero, const FormePartie& forme) {
    return CodeDuNumero(numero, forme.longueur, forme.couleurs, forme.repetitions);
}

Combinaison CodeDuNumero(std::uint64_t numero, int longueur, int couleurs, bool repetitions) {
    TirageNumero tirage(numero);
    Combinaison code{longueur, {}};
    std::vector<std::uint8_t> libres(static_cast<std::size_t>(couleurs));
    for (std::size_t c = 0; c < libres.size(); ++c)
        libres[c] = static_cast<std::uint8_t>(c);
    int restantes = couleurs;
    for (int k = 0; k < longueur; ++k) {
        const auto pos = static_cast<std::size_t>(k);
        if (repetitions) {
            code.pions[pos] =
                static_cast<std::uint8_t>(tirage.dans(static_cast<std::uint64_t>(couleurs)));
            continue;
        }
        // Without repeats: one of the colours left, which then leaves the list.
        const auto choisie =
            static_cast<std::size_t>(tirage.dans(static_cast<std::uint64_t>(restantes)));
        code.pions[pos] = libres[choisie];
        // The last colour left fills the gap: with six colours and choice 2, colour 5 moves to
        // place 2 and five remain.
        --restantes;
        libres[choisie] = libres[static_cast<std::size_t>(restantes)];
    }
    return code;
}

std::uint64_t NumeroAuHasard() {
    std::uint64_t hasard = 0;
    try {
        std::random_device rd;
        hasard = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    } catch (const std::exception&) {
        using namespace std::chrono;
        hasard = static_cast<std::uint64_t>(
            duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    }
    // Spread over the range through the same reduction as the codes: every number as likely.
    TirageNumero tirage(hasard);
    return NumeroMin + tirage.dans(NumeroMax - NumeroMin + 1);
}

std::optional<std::uint64_t> LitNumero(std::string_view texte) {
    std::uint64_t n = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, n);
    // A sign, a space, trailing text as in "12a" or a number past 64 bits is refused.
    if (texte.empty() || erreur != std::errc{} || ptr != fin)
        return std::nullopt;
    return n;
}

} // namespace tavrel
