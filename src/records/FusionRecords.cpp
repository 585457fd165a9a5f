/*
 * Chooses, level by level, between the pair in memory and the pair in the file, always score and
 * champion together so that no score lands beside another record's champion. Scores are texts,
 * compared as numbers; a file score that is no number never wins that comparison.
 */
#include "FusionRecords.h"

#include "NiveauxRecords.h"

#include <charconv>
#include <string>

namespace tavrel {

namespace {

std::optional<long long> entier(const std::string& texte) {
    long long valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    // The whole text must be the number: "12a" stops short of the end and a value beyond long long
    // is an error, so neither is a score.
    if (erreur != std::errc{} || ptr != fin)
        return std::nullopt;
    return valeur;
}

bool fichierPlusHaut(const std::string& scoreFichier, const std::string& scoreMemoire) {
    const auto fichier = entier(scoreFichier);
    if (!fichier)
        return false;
    const auto memoire = entier(scoreMemoire);
    // At the same score the record already there stays: a record needs strictly more points.
    return !memoire || *fichier >= *memoire;
}

} // namespace

Records fusionne(const std::optional<Records>& charge, const Records& memoire,
                 const Records& fichier) {
    Records resultat = memoire;
    for (const NiveauRecord& niveau : NiveauxRecords) {
        // With nothing loaded, every level counts as beaten here. Example: loaded 120, held 150; a
        // file at 140 loses to 150, a file at 150 or 160 wins.
        const bool battuIci = !charge || memoire.*niveau.score != (*charge).*niveau.score ||
                              memoire.*niveau.champion != (*charge).*niveau.champion;
        const bool prendFichier =
            !battuIci || fichierPlusHaut(fichier.*niveau.score, memoire.*niveau.score);
        if (prendFichier) {
            resultat.*niveau.score = fichier.*niveau.score;
            resultat.*niveau.champion = fichier.*niveau.champion;
        }
    }
    return resultat;
}

Records tenants(const Records& memoire, const Records& fichier) {
    Records resultat = memoire;
    for (const NiveauRecord& niveau : NiveauxRecords) {
        if (fichierPlusHaut(fichier.*niveau.score, memoire.*niveau.score)) {
            resultat.*niveau.score = fichier.*niveau.score;
            resultat.*niveau.champion = fichier.*niveau.champion;
        }
    }
    return resultat;
}

} // namespace tavrel
