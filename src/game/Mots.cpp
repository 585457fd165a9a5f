/*
 * Turns counts, colours, dates and refusals into French text. Whole counts pass through
 * nombreEcrit for their grouping, and compteEcrit adds the noun in the right number; the longer
 * sentences are put together from these pieces, so a change to either shows in all of them. The
 * functions share only constant tables and keep no state.
 */
#include "Mots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tavrel {

namespace {

// The order is that of the palette's indexes, since both colour functions look a name up by index.
// A list shorter than NbCouleursMax would still compile and leave empty names at the end.
const std::array<std::string_view, NbCouleursMax> NomsCouleurs{
    "blanc", "jaune", "vert", "rouge", "bleu marine", "noir", "indigo", "bleu ciel"};

} // namespace

std::string nombreEcrit(std::size_t n) {
    const std::string chiffres = std::to_string(n);
    std::string texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        // A separator goes in where a multiple of three digits is left to write: for 46656 that is
        // at i = 2, with three left. The test on i keeps one from leading a number such as 123456.
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += SeparateurMilliers;
        texte += chiffres[i];
    }
    return texte;
}

std::string decimalEcrit(double x, int decimales) {
    // Every digit of `x`'s exact binary value (no double has more than 1 074 after the point),
    // then rounded at `decimales` half away from zero, as the statistics always wrote them.
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : x < 0 ? "-inf" : "inf";
    const bool negatif = x < 0; // -0.04 is "-0" at no decimal, -0.0 is "0"
    // The largest double has 309 digits before the point; with the point and 1100 decimals that
    // makes 1410 characters, which fit.
    std::string exact(1500, '\0');
    const int n = std::snprintf(exact.data(), exact.size(), "%.1100f", std::fabs(x));
    exact.resize(std::size_t(std::max(n, 0)));
    const std::size_t point = exact.find('.');
    std::string chiffres = exact.substr(0, point) + exact.substr(point + 1, std::size_t(decimales));
    // As the digits are exact, the first one dropped settles the rounding: 4.125 at two decimals
    // gives 412 and a dropped 5, hence 413. A carry runs left through the nines and may add a
    // digit: 9.96 at one decimal goes from 99 to 100.
    if (exact[point + 1 + std::size_t(decimales)] >= '5') {
        std::size_t i = chiffres.size();
        while (i > 0 && chiffres[i - 1] == '9')
            chiffres[--i] = '0';
        if (i == 0)
            chiffres.insert(chiffres.begin(), '1');
        else
            ++chiffres[i - 1];
    }
    // Counted from the end, after the carry, because the carry may have added a whole digit: 100
    // with one decimal is cut into 10 and 0, giving "10,0".
    const std::size_t entiers = chiffres.size() - std::size_t(decimales);
    std::string texte = chiffres.substr(0, entiers);
    if (decimales > 0)
        texte += ',' + chiffres.substr(entiers);
    return negatif ? '-' + texte : texte;
}

std::string compteEcrit(std::size_t n, std::string_view singulier, std::string_view pluriel) {
    return nombreEcrit(n) + ' ' + std::string(n >= 2 ? pluriel : singulier);
}

// `n` must not be negative: the conversion to an unsigned type would write a huge count.
std::string bienPlacesEcrits(int n) {
    return compteEcrit(std::size_t(n), "bien placé", "bien placés");
}

std::string malPlacesEcrits(int n) {
    return compteEcrit(std::size_t(n), "mal placé", "mal placés");
}

std::string codesPossiblesEcrits(std::size_t n) {
    return compteEcrit(n, "code possible", "codes possibles");
}

std::string rangeesEcrites(int n) {
    return compteEcrit(std::size_t(n), "rangée", "rangées");
}

std::string pointsEcrits(int n) {
    return compteEcrit(std::size_t(n), "point", "points");
}

std::string formePersonnaliseeEcrite(int longueur, int couleurs, int lignes, bool repetitions) {
    return "partie personnalis\u00e9e de " + compteEcrit(std::size_t(longueur), "pion", "pions") +
           " et " + compteEcrit(std::size_t(couleurs), "couleur", "couleurs") + " en " +
           rangeesEcrites(lignes) + (repetitions ? "" : ", sans r\u00e9p\u00e9tition");
}

std::string comptesEcrits(int bienPlaces, int malPlaces, std::string_view lien) {
    return bienPlacesEcrits(bienPlaces) + std::string(lien) + malPlacesEcrits(malPlaces);
}

std::string_view couleurNumeroEcrite(std::size_t index) {
    return NomsCouleurs.at(index);
}

std::string_view couleurEcrite(PegColor c) {
    const int i = IndexCouleur(c);
    return i < 0 ? std::string_view() : NomsCouleurs[std::size_t(i)];
}

// Only the first `longueur` pegs are read; one beyond the palette throws through
// couleurNumeroEcrite.
std::string pionsEcrits(const Combinaison& c) {
    std::string texte;
    for (int k = 0; k < c.longueur; ++k) {
        if (k > 0)
            texte += ", ";
        texte += couleurNumeroEcrite(c.pions[std::size_t(k)]);
    }
    return texte;
}

std::string dateEcrite(Jour jour) {
    static constexpr std::array<std::string_view, 12> Mois{
        "janvier", "f\u00e9vrier", "mars",      "avril",   "mai",      "juin",
        "juillet", "ao\u00fbt",    "septembre", "octobre", "novembre", "d\u00e9cembre"};
    const std::chrono::year_month_day d{jour};
    const unsigned j = static_cast<unsigned>(d.day());
    // Only the first of the month is an ordinal. Months count from 1 and the table from 0, so May,
    // 5, is read at 4. The year avoids nombreEcrit, which would group its digits.
    return (j == 1 ? std::string("1er") : std::to_string(j)) + ' ' +
           std::string(Mois[static_cast<unsigned>(d.month()) - 1]) + ' ' +
           std::to_string(static_cast<int>(d.year()));
}

std::string numeroEcrit(std::uint64_t numero) {
    return "n\u00b0 " + nombreEcrit(static_cast<std::size_t>(numero));
}

std::string partieDuJourEnCoursEcrite(Jour jour) {
    return "La partie du jour du " + dateEcrite(jour) + " est d\u00e9j\u00e0 sur le plateau.";
}

std::string_view partieSansRecordEcrite(const OriginePartie& origine) {
    if (origine.genre == OriginePartie::Genre::Jour)
        return "Cette partie du jour est un entra\u00eenement : elle ne compte ni pour la "
               "s\u00e9rie ni pour les records.";
    return "Cette partie n'\u00e9tablira pas de record : son code a pu \u00eatre connu "
           "d'avance.";
}

std::string rangeeImpossibleEcrite(const RangeeImpossible& r) {
    std::string texte = "Cette rangée ne peut pas être le code : ";
    if (r.raison == RangeeImpossible::Raison::CouleurRepetee)
        return texte + "le code n'a jamais deux fois la même couleur.";
    const bool bien = r.compte == CompteDUneRangee::BienPlaces;
    texte += "la rangée " + nombreEcrit(std::size_t(r.rangee)) + " a eu " +
             (bien ? bienPlacesEcrits(r.eu) : malPlacesEcrits(r.eu)) + ", ce code ";
    // Zero has its own wording: a third row given 2 misplaced pegs reads "la rangée 3 a eu 2 mal
    // placés, ce code ne lui en donnerait aucun."
    if (r.aurait == 0)
        return texte + "ne lui en donnerait aucun.";
    return texte + "lui en donnerait " + nombreEcrit(std::size_t(r.aurait)) + '.';
}

} // namespace tavrel
