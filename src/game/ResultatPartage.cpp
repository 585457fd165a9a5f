/*
 * Writes a finished game as text, in words or in symbols. Both public functions ask partagable
 * first, and must, because quellePartie reads the game's number without testing it. They then
 * share the helpers that name the game and tell a win, and add one line for each scored row from
 * its counts.
 */
#include "ResultatPartage.h"

#include "Mots.h"

namespace tavrel {

namespace {

bool partagable(const Jeu& jeu) {
    return jeu.PartieFinie && jeu.numero() && !jeu.Niveau.empty();
}

bool gagnee(const Jeu& jeu) {
    // The empty test must come first, as back() needs at least one row. The game is won when the
    // last row has as many well placed pegs as the code is long.
    return !jeu.essais().empty() && !jeu.abandonnee() &&
           jeu.essais().back().comptage.bienPlaces == jeu.forme().longueur;
}

// "partie du jour du 2 janvier 2027" or "partie n° 5 837".
std::string quellePartie(const Jeu& jeu) {
    const OriginePartie& o = jeu.origine();
    // Without a day the game is named by its number instead.
    if (o.genre == OriginePartie::Genre::Jour && o.jour)
        return "partie du jour du " + dateEcrite(*o.jour) +
               (o.compte ? "" : " (entra\u00eenement)");
    return "partie " + numeroEcrit(*jeu.numero());
}

// "gagnée en 4 rangées sur 12", "perdue en 12 rangées", "abandonnée après 3 rangées".
std::string issue(const Jeu& jeu) {
    const int n = static_cast<int>(jeu.essais().size());
    if (gagnee(jeu))
        return "gagn\u00e9e en " + rangeesEcrites(n) + " sur " + std::to_string(jeu.forme().lignes);
    if (jeu.abandonnee())
        return "abandonn\u00e9e apr\u00e8s " + rangeesEcrites(n);
    // Neither won nor given up, the game ran out of rows.
    return "perdue en " + rangeesEcrites(n);
}

} // namespace

std::optional<std::string> TexteResultat(const Jeu& jeu) {
    if (!partagable(jeu))
        return std::nullopt;
    std::string texte = "Tavrel, " + quellePartie(jeu) + ", " + std::string(jeu.forme().enPhrase) +
                        " : " + issue(jeu) + '.';
    int ligne = 0;
    for (const Essai& e : jeu.essais())
        texte += "\nRang\u00e9e " + std::to_string(++ligne) + " : " +
                 comptesEcrits(e.comptage.bienPlaces, e.comptage.malPlaces, ", ");
    return texte;
}

std::optional<std::string> TexteResultatSymboles(const Jeu& jeu) {
    if (!partagable(jeu))
        return std::nullopt;
    const int n = static_cast<int>(jeu.essais().size());
    // A win in row 4 of 12 gives "4/12"; a lost game and an abandoned one both give "X/12".
    const std::string score = gagnee(jeu)
                                  ? std::to_string(n) + '/' + std::to_string(jeu.forme().lignes)
                                  : "X/" + std::to_string(jeu.forme().lignes);
    std::string texte = "Tavrel " + quellePartie(jeu) + " \u00b7 " + std::string(jeu.forme().nom) +
                        " \u00b7 " + score;
    for (const Essai& e : jeu.essais()) {
        texte += '\n';
        // Symbols are grouped by kind, not set at the pegs' positions, so they don't tell which
        // peg is right. With 2 well placed and 1 misplaced out of 4, k = 0 and 1 draw the full
        // circle, 2 the open one and 3 the dot.
        for (int k = 0; k < jeu.forme().longueur; ++k)
            texte += k < e.comptage.bienPlaces                          ? "\u25cf"
                     : k < e.comptage.bienPlaces + e.comptage.malPlaces ? "\u25cb"
                                                                        : "\u00b7";
    }
    return texte;
}

} // namespace tavrel
