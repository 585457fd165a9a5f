/*
 * Checks a game's board in passes and returns a text for the first fault found, or nothing. Each
 * pass relies on the ones before it: colours are checked first, then which rows are shown, which
 * yields the number of the last shown row. The scores, enabled holes and end of the game are
 * judged from that number, and the code's pegs and covers come last.
 */
#include "Invariants.h"

#include "Comptage.h"
#include "FormesDePartie.h"
#include "NomElement.h"

#include <algorithm>

namespace tavrel {

namespace {

using Defaut = std::optional<std::string>;

// Code pegs and covers belong to no row, so callers pass 0 for the row and the position as the
// column.
std::string nom(Genre g, int ligne, int colonne = 0) {
    return nomElement(Element{g, ligne, colonne});
}

// Whether `c` is one of the form's colours, the first of the complete palette.
bool dansPalette(PegColor c, const FormePartie& f) {
    const int i = IndexCouleur(c);
    return i >= 0 && i < f.couleurs;
}

// One counter showing is enough, since before a game neither may be.
bool compteurVisible(const Plateau& p, int r) {
    return p.bienPlaces(r).visible || p.malPlaces(r).visible;
}

// Before any game: no hole, code peg or counter is shown.
Defaut avantPartie(const Plateau& p) {
    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            if (p.trou(r, c).visible)
                return nom(Genre::Trou, r, c) + " is shown before any game";
        if (compteurVisible(p, r))
            return "a counter of row " + std::to_string(r) + " is shown before any game";
    }
    for (int k = 1; k <= NbColonnes; ++k)
        if (p.pionCode(k).visible)
            return nom(Genre::PionCode, 0, k) + " is shown before any game";
    return std::nullopt;
}

// A hole may be clSilver, which stands for empty, but a code peg within the length must have a
// colour of the form. Visibility plays no part here: hidden holes and pegs are checked too.
Defaut couleurs(const Plateau& p, const FormePartie& f) {
    const int n = f.longueur;
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            if (const PegColor x = p.trou(r, c).couleur; x != clSilver && !dansPalette(x, f))
                return nom(Genre::Trou, r, c) + " holds a colour outside the palette";
    for (int k = 1; k <= NbColonnes; ++k) {
        const PegColor x = p.pionCode(k).couleur;
        if (k <= n && !dansPalette(x, f))
            return nom(Genre::PionCode, 0, k) + " holds no palette colour";
        if (k > n && x != clMaroon)
            return nom(Genre::PionCode, 0, k) + " is beyond the code and not clMaroon";
        // Compares the peg with those before it, so a repeat is reported at its second place. Pegs
        // beyond the code are left out because they all share clMaroon.
        for (int j = 1; j < k && k <= n && !f.repetitions; ++j)
            if (p.pionCode(j).couleur == x)
                return nom(Genre::PionCode, 0, k) + " repeats a colour of a code without repeats";
    }
    return std::nullopt;
}

// Rows 1..k shown on columns 1..n, k within the form's rows, nothing else; returns k through `k`.
Defaut lignesVisibles(const Plateau& p, const FormePartie& f, int& k) {
    const int n = f.longueur;
    k = 0;
    for (int r = 1; r <= NbLignes; ++r) {
        // Column 1 speaks for the whole row; the loop below holds the other columns to it.
        const bool montree = p.trou(r, 1).visible;
        if (montree && r > f.lignes)
            return "row " + std::to_string(r) + " is shown beyond the form's rows";
        // `k` is still the last shown row met so far. With rows 1 and 2 shown, 3 hidden and 4
        // shown, `k` is 2 when `r` is 4, and 2 differs from 3.
        if (montree && k != r - 1)
            return "row " + std::to_string(r) + " is shown above a hidden row";
        if (montree)
            k = r;
        for (int c = 1; c <= NbColonnes; ++c) {
            const Trou& t = p.trou(r, c);
            if (c > n && t.visible)
                return nom(Genre::Trou, r, c) + " is shown beyond the code length";
            if (c <= n && t.visible != montree)
                return "row " + std::to_string(r) + " is partly shown";
            // A colour left in a hidden hole would otherwise go unnoticed until the row opened.
            if (!t.visible && t.couleur != clSilver)
                return nom(Genre::Trou, r, c) + " is hidden but not empty";
        }
    }
    if (k == 0)
        return std::string("no row is shown during a game");
    return std::nullopt;
}

// Needs `k` from lignesVisibles: rows before it are scored, row `k` is open or ended the game, and
// rows after it must show no counters.
Defaut lignes(const Jeu& jeu, const FormePartie& f, int k) {
    const int n = f.longueur;
    const Plateau& p = jeu.plateau();
    std::array<PegColor, 6> code{};
    for (int j = 1; j <= NbColonnes; ++j)
        code[static_cast<std::size_t>(j - 1)] = p.pionCode(j).couleur;

    for (int r = 1; r <= NbLignes; ++r) {
        // A game given up ends with its last row as the player left it, unscored.
        const bool notee = r < k || (r == k && jeu.PartieFinie && !jeu.abandonnee());
        // Once the game is finished no row is open, so even the last one must have its holes
        // disabled, scored or given up.
        const bool active = r == k && !jeu.PartieFinie;
        for (int c = 1; c <= NbColonnes; ++c) {
            // Columns beyond the code length are held to the same state as the rest of the row.
            // Rows not yet shown are not checked.
            if (r <= k && p.trou(r, c).actif != active)
                return nom(Genre::Trou, r, c) + (active ? " is in the open row but not enabled"
                                                        : " is in a scored row but enabled");
        }
        // Both counters must agree with `notee`, so a row showing just one of them fails either
        // way.
        if (p.bienPlaces(r).visible != notee || p.malPlaces(r).visible != notee)
            return std::string("the counters of row ") + std::to_string(r) +
                   (notee ? " are not both shown though it was scored"
                          : " are shown though it was not scored");
        // The last row of a game given up also leaves here, so it may have empty holes and need
        // not be the form's last row.
        if (!notee)
            continue;
        std::array<PegColor, 6> rangee{};
        for (int c = 1; c <= NbColonnes; ++c) {
            rangee[static_cast<std::size_t>(c - 1)] = p.trou(r, c).couleur;
            if (c <= n && rangee[static_cast<std::size_t>(c - 1)] == clSilver)
                return nom(Genre::Trou, r, c) + " is empty in a scored row";
        }
        // The score is counted again from the colours on the board, so counters that were set
        // wrongly or not refreshed are caught.
        const Comptage attendu = CompteCouleurs(rangee, code, n);
        if (p.bienPlaces(r).nombre != attendu.bienPlaces ||
            p.malPlaces(r).nombre != attendu.malPlaces)
            return "the counters of row " + std::to_string(r) + " do not hold its score";
        // All `n` pegs in place is a win, which must close the game: with `n` at 5, a 5-0 in row 3
        // is a fault if row 4 is shown.
        const bool gagnee = attendu.bienPlaces == n;
        if (gagnee && r < k)
            return "row " + std::to_string(r) + " was won but the game went on";
        // A finished game that was not given up ends either on a win or in the form's last row.
        if (r == k && !gagnee && k != f.lignes)
            return "the game ended in row " + std::to_string(r) + " without a win";
    }
    return std::nullopt;
}

// Pegs and covers swap when the game finishes. Pegs beyond the length stay hidden throughout,
// while covers beyond it are only checked at the end, when none may show.
Defaut codeEtCaches(const Jeu& jeu, int n) {
    const Plateau& p = jeu.plateau();
    for (int k = 1; k <= NbColonnes; ++k) {
        const bool pionAttendu = jeu.PartieFinie && k <= n;
        if (p.pionCode(k).visible != pionAttendu)
            return nom(Genre::PionCode, 0, k) + (pionAttendu
                                                     ? " is hidden though the code is revealed"
                                                     : " is shown though the code is hidden");
        if (jeu.PartieFinie && p.cacheVisible(k))
            return nom(Genre::Cache, 0, k) + " is shown though the code is revealed";
        if (!jeu.PartieFinie && k <= n && !p.cacheVisible(k))
            return nom(Genre::Cache, 0, k) + " is hidden though the code is hidden";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> verifieInvariants(const Jeu& jeu) {
    const Plateau& p = jeu.plateau();
    if (jeu.Niveau.empty())
        return avantPartie(p);
    // A level, or the form the last level command chose, whatever its text.
    const FormePartie& f = jeu.forme();
    // The rest is measured against the form, so it must be the one the game's level names.
    if (f.niveau != jeu.Niveau)
        return "unknown level '" + jeu.Niveau + "'";
    if (jeu.BienPlaces < 0 || jeu.MalPlaces < 0 || jeu.BienPlaces + jeu.MalPlaces > NbColonnes)
        return std::string("BienPlaces and MalPlaces are not counts of one row");

    // Filled by lignesVisibles and read by lignes, so these calls must keep their order.
    int k = 0;
    if (auto d = couleurs(p, f))
        return d;
    if (auto d = lignesVisibles(p, f, k))
        return d;
    if (auto d = lignes(jeu, f, k))
        return d;
    return codeEtCaches(jeu, f.longueur);
}

} // namespace tavrel
