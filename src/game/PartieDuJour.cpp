/*
 * Turns a calendar day into a game number, and into its ten-character text and back. The number
 * depends on the day count alone and no state is kept, so calls may come in any order. LitJour
 * reads back what JourEnTexte writes for the years 0 to 9999.
 */
#include "PartieDuJour.h"

#include "NumeroPartie.h"

#include <charconv>
#include <cstdio>

namespace tavrel {

namespace {

// Mixed into the day's count so that the days' numbers are not the first numbers themselves.
constexpr std::uint64_t GrainDesJours = 0x5441'5652'454C'4A52; // "TAVRELJR"

} // namespace

std::uint64_t NumeroDuJour(Jour jour) {
    // A day before 1970 has a negative count, which wraps to a large unsigned value and stays
    // distinct from the others.
    const auto jours = static_cast<std::uint64_t>(jour.time_since_epoch().count());
    TirageNumero tirage(GrainDesJours ^ jours);
    return NumeroMin + tirage.dans(NumeroMax - NumeroMin + 1);
}

std::string JourEnTexte(Jour jour) {
    const std::chrono::year_month_day d{jour};
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return texte;
}

std::optional<Jour> LitJour(std::string_view texte) {
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-')
        return std::nullopt;
    const auto nombre = [&](std::size_t debut, std::size_t n) -> std::optional<unsigned> {
        unsigned v = 0;
        const char* premier = texte.data() + debut;
        const auto [fin, erreur] = std::from_chars(premier, premier + n, v);
        // from_chars stops without error at the first non-digit, so "1-" would read as 1; the end
        // check refuses it.
        if (erreur != std::errc{} || fin != premier + n)
            return std::nullopt;
        return v;
    };
    const auto a = nombre(0, 4), m = nombre(5, 2), j = nombre(8, 2);
    if (!a || !m || !j)
        return std::nullopt;
    const std::chrono::year_month_day d{std::chrono::year(static_cast<int>(*a)),
                                        std::chrono::month(*m), std::chrono::day(*j)};
    // Without this test 2027-02-30 would roll over to 2 March in the conversion below.
    if (!d.ok())
        return std::nullopt;
    return Jour(d);
}

} // namespace tavrel
