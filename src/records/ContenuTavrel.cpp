/*
 * Translates between the key-and-text sections of a ProfilIni and the typed records, options,
 * help-window place and kept games. Nothing here opens a file: the caller builds the profile from
 * bytes, reads or changes it through these functions, then writes its bytes back. Readers do not
 * fail; a bad or missing value becomes a default, an empty result or a skipped game. Kept games
 * are known by section name, but their order comes from the moment stored in each, so sections are
 * renumbered at each write.
 */
#include "ContenuTavrel.h"

#include "FichierPartie.h"
#include "NiveauxRecords.h"
#include "ValeurIni.h"

#include <algorithm>
#include <charconv>

namespace tavrel {

namespace {

constexpr const char* CleCopie = "Copie";
constexpr const char* CleMoment = "Moment";

std::string lue(const ProfilIni& profil, const char* section, const char* cle) {
    const auto brut = profil.lit(section, cle);
    return brut ? valeurLue(*brut) : std::string(PasDeRecord);
}

// "1" is on and "0" off; anything else, or no key, is the option's default.
bool active(const ProfilIni& profil, const char* cle, bool parDefaut) {
    const auto valeur = profil.lit(SectionOptions, cle);
    return valeur == "1" || (parDefaut && valeur != "0");
}

// "PARTIE", "PARTIE2", "PARTIE3"…, in any letter case, as the profile matches names.
bool sectionDePartie(const std::string& nom) {
    const std::string prefixe = SectionPartie;
    // Clearing bit 0x20 turns a lowercase ASCII letter into its capital ('p', 0x70, becomes 'P',
    // 0x50), so only the profile's side is folded and the prefix must be in capitals. The length
    // test comes first because `equal` reads that many characters of `nom`.
    if (nom.size() < prefixe.size() || !std::equal(prefixe.begin(), prefixe.end(), nom.begin(),
                                                   [](char a, char b) { return a == (b & ~0x20); }))
        return false;
    const std::string_view reste(nom.data() + prefixe.size(), nom.size() - prefixe.size());
    // An empty rest passes, which is how the bare "PARTIE" is accepted; "PARTIE2x" is not.
    return std::all_of(reste.begin(), reste.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Rank 0 has no number and rank 1 gives "PARTIE2": there is no "PARTIE1".
std::string nomSection(std::size_t rang) {
    return rang == 0 ? std::string(SectionPartie) : SectionPartie + std::to_string(rang + 1);
}

std::int64_t moment(const std::optional<std::string>& texte) {
    std::int64_t valeur = 0;
    if (!texte)
        return 0;
    const char* fin = texte->data() + texte->size();
    const auto [ptr, erreur] = std::from_chars(texte->data(), fin, valeur);
    // The whole text must be a number: "12x" stops at the x and gives 0, as do an empty text and
    // one too big for 64 bits. A game with moment 0 sorts after those with a real time.
    return erreur == std::errc{} && ptr == fin ? valeur : 0;
}

void plusRecentesDabord(std::vector<PartieDeCopie>& parties) {
    // Stable, so games of equal moment, such as several without a readable one, keep the order
    // they came in.
    std::stable_sort(parties.begin(), parties.end(),
                     [](const auto& a, const auto& b) { return a.moment > b.moment; });
}

// A whole number between `min` and `max`, written in decimal; nothing otherwise.
std::optional<int> entierLu(const ProfilIni& profil, const char* section, const char* cle, int min,
                            int max) {
    const auto texte = profil.lit(section, cle);
    if (!texte)
        return std::nullopt;
    int n = 0;
    const char* fin = texte->data() + texte->size();
    const auto [ptr, erreur] = std::from_chars(texte->data(), fin, n);
    // `from_chars` takes neither a leading space nor a plus sign, so " 150" and "+150" are
    // refused, as is "150%" for its unread end.
    if (erreur != std::errc{} || ptr != fin || texte->empty() || n < min || n > max)
        return std::nullopt;
    return n;
}

} // namespace

Records litRecords(const ProfilIni& profil) {
    Records r;
    for (const NiveauRecord& niveau : NiveauxRecords) {
        r.*niveau.score = lue(profil, niveau.sectionRecords, CleScore);
        r.*niveau.champion = lue(profil, niveau.sectionRecords, CleChampion);
    }
    return r;
}

Records enUneLigne(Records r) {
    for (const NiveauRecord& niveau : NiveauxRecords) {
        // The same conversion as in ecritRecords, so that records in memory compare equal to those
        // read back from the file.
        r.*niveau.score = valeurEnUneLigne(r.*niveau.score);
        r.*niveau.champion = valeurEnUneLigne(r.*niveau.champion);
    }
    return r;
}

void ecritRecords(ProfilIni& profil, const Records& r) {
    for (const NiveauRecord& niveau : NiveauxRecords)
        profil.efface(niveau.sectionRecords);
    for (const NiveauRecord& niveau : NiveauxRecords) {
        profil.ecrit(niveau.sectionRecords, CleScore,
                     valeurEcrite(valeurEnUneLigne(r.*niveau.score)));
        profil.ecrit(niveau.sectionRecords, CleChampion,
                     valeurEcrite(valeurEnUneLigne(r.*niveau.champion)));
    }
}

Options litOptions(const ProfilIni& profil) {
    Options o;
    o.lettres = active(profil, CleLettres, false);
    o.son = active(profil, CleSon, true);
    o.valider = active(profil, CleValider, false);
    o.exigeant = active(profil, CleExigeant, false);
    // Text that is no number from 0 to 1000 leaves the default size; a number in range still goes
    // through tailleAdmise.
    if (const auto taille = entierLu(profil, SectionOptions, CleTaille, 0, 1000))
        o.taille = tailleAdmise(*taille);
    return o;
}

void ecritOption(ProfilIni& profil, const char* cle, bool valeur) {
    profil.remplace(SectionOptions, cle, valeur ? "1" : "0");
}

void ecritTaille(ProfilIni& profil, int pourcent) {
    pourcent = tailleAdmise(pourcent);
    // A key already there must be overwritten even with the first size, or the old one would be
    // read back at the next start.
    if (pourcent != TaillesFenetre[0] || profil.lit(SectionOptions, CleTaille))
        profil.remplace(SectionOptions, CleTaille, std::to_string(pourcent));
}

std::optional<PlaceAide> litPlaceAide(const ProfilIni& profil) {
    const auto largeur = entierLu(profil, SectionAide, CleLargeur, TailleAideMin, TailleAideMax);
    const auto hauteur = entierLu(profil, SectionAide, CleHauteur, TailleAideMin, TailleAideMax);
    const auto x = entierLu(profil, SectionAide, CleDecalageX, -TailleAideMax, TailleAideMax);
    const auto y = entierLu(profil, SectionAide, CleDecalageY, -TailleAideMax, TailleAideMax);
    // All four or nothing: a size without its offsets, or the reverse, is not used. Offsets may be
    // negative, sizes may not.
    if (!largeur || !hauteur || !x || !y)
        return std::nullopt;
    return PlaceAide{*largeur, *hauteur, *x, *y};
}

void ecritPlaceAide(ProfilIni& profil, const PlaceAide& place) {
    profil.remplace(SectionAide, CleLargeur, std::to_string(place.largeur));
    profil.remplace(SectionAide, CleHauteur, std::to_string(place.hauteur));
    profil.remplace(SectionAide, CleDecalageX, std::to_string(place.decalageX));
    profil.remplace(SectionAide, CleDecalageY, std::to_string(place.decalageY));
}

std::vector<PartieDeCopie> litParties(const ProfilIni& profil) {
    std::vector<PartieDeCopie> parties;
    for (const std::string& section : profil.sections()) {
        if (!sectionDePartie(section))
            continue;
        if (auto partie = litPartie(profil, section.c_str()))
            parties.push_back({std::move(*partie),
                               profil.lit(section.c_str(), CleCopie).value_or(std::string()),
                               moment(profil.lit(section.c_str(), CleMoment))});
    }
    plusRecentesDabord(parties);
    return parties;
}

void ecritParties(ProfilIni& profil, std::vector<PartieDeCopie> parties) {
    for (const std::string& section : profil.sections()) {
        // Every old game section goes first, since fewer games may be written than the file held
        // and leftovers would be read back as games.
        if (sectionDePartie(section))
            profil.efface(section.c_str());
    }
    plusRecentesDabord(parties);
    // Cut only after the sort, so that the games dropped are the oldest: of five, the fifth goes
    // and ranks 0 to 3 are written.
    if (parties.size() > NbPartiesGardees)
        parties.resize(NbPartiesGardees);
    for (std::size_t rang = 0; rang < parties.size(); ++rang) {
        const std::string section = nomSection(rang);
        ecritPartie(profil, parties[rang].partie, section.c_str());
        // No key for an empty name: litParties reads a missing one back as empty.
        if (!parties[rang].copie.empty())
            profil.ecrit(section.c_str(), CleCopie, parties[rang].copie);
        profil.ecrit(section.c_str(), CleMoment, std::to_string(parties[rang].moment));
    }
}

} // namespace tavrel
