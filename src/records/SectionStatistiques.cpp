/*
 * Moves the per-level figures between a Statistiques and the profile's keys, and merges a run's
 * counts into them when saving. One template, champs, lists each stored figure as a name and a
 * pointer; reading, writing and the presence test all walk that list, so they agree on the keys.
 * When the file exists, a save reads the section before rewriting it, because the rewrite starts
 * by erasing it.
 */
#include "SectionStatistiques.h"

#include "FormesDePartie.h"

#include <array>
#include <charconv>
#include <string>

namespace tavrel {

namespace {

// Each stored figure of a level: its key after the level's prefix, and where it lives.
template <typename Stats> auto champs(Stats& s) {
    std::array<std::pair<std::string, decltype(&s.commencees)>, 5 + NbLignesStat> liste{{
        {"Commencees", &s.commencees},
        {"Perdues", &s.perdues},
        {"Abandonnees", &s.abandonnees},
        {"SerieCourante", &s.serieCourante},
        {"MeilleureSerie", &s.meilleureSerie},
    }};
    // Row keys count from 1 and indices from 0: i = 6 gives "Ligne7", stored in liste[11] and
    // pointing at victoires[6].
    for (std::size_t i = 0; i < NbLignesStat; ++i)
        liste[5 + i] = {"Ligne" + std::to_string(i + 1), &s.victoires[i]};
    return liste;
}

std::string cle(std::size_t niveau, const std::string& nom) {
    // A level's figures are filed under its rules' text.
    return std::string(FormesDePartie[niveau].niveau) + "." + nom;
}

std::uint64_t compte(const std::optional<std::string>& texte) {
    if (!texte)
        return 0;
    std::uint64_t valeur = 0;
    const char* fin = texte->data() + texte->size();
    // For an unsigned type from_chars takes neither a sign nor leading blanks, and it stops at the
    // first character that is not a digit: "12x" leaves ptr short of fin, so the value counts as 0
    // and not as 12.
    const auto [ptr, erreur] = std::from_chars(texte->data(), fin, valeur);
    if (texte->empty() || erreur != std::errc{} || ptr != fin || valeur > MaxCompte)
        return 0;
    return valeur;
}

} // namespace

Statistiques litStatistiques(const ProfilIni& profil) {
    Statistiques s;
    for (std::size_t n = 0; n < NbNiveaux; ++n) {
        // valeur points into s[n], so assigning through it fills the result.
        for (const auto& [nom, valeur] : champs(s[n]))
            *valeur = compte(profil.lit(SectionStatistiques, cle(n, nom).c_str()));
    }
    return s;
}

bool contientStatistiques(const ProfilIni& profil) {
    // Only the names are used here; the pointers into modele are never followed.
    StatsNiveau modele;
    for (std::size_t n = 0; n < NbNiveaux; ++n) {
        for (const auto& champ : champs(modele)) {
            if (profil.lit(SectionStatistiques, cle(n, champ.first).c_str()))
                return true;
        }
    }
    return false;
}

void ecritStatistiques(ProfilIni& profil, const Statistiques& s) {
    profil.efface(SectionStatistiques);
    for (std::size_t n = 0; n < NbNiveaux; ++n) {
        for (const auto& [nom, valeur] : champs(s[n]))
            profil.ecrit(SectionStatistiques, cle(n, nom).c_str(), std::to_string(*valeur));
    }
}

Statistiques ajouteStatistiques(ProfilIni& profil, const CarnetStatistiques& carnet,
                                bool fichierExiste) {
    const Statistiques s =
        fichierExiste ? carnet.aEcrire(litStatistiques(profil)) : carnet.totaux();
    if (contientStatistiques(profil) || s != Statistiques{})
        ecritStatistiques(profil, s);
    return s;
}

Statistiques ajouteStatistiques(ProfilIni& profil, const ComptesStatistiques& compte,
                                const Statistiques& totaux, bool fichierExiste) {
    const Statistiques s = fichierExiste ? Ajoute(litStatistiques(profil), compte) : totaux;
    if (contientStatistiques(profil) || s != Statistiques{})
        ecritStatistiques(profil, s);
    return s;
}

} // namespace tavrel
