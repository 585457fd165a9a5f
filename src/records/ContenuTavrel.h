#pragma once
// What TAVREL.INI holds, section by section, as this program reads and writes it: the records,
// the statistics, the options and the games kept to resume. Sections and keys the game does not
// know stay in the profile they were read from, as they were.
//
// The kept games: one section per copy of the game that left one, "PARTIE" for the newest, then
// "PARTIE2", "PARTIE3"…, each as FichierPartie.h describes it, with two more keys: "Copie", the
// copy that keeps it, and "Moment", when it was written (milliseconds since 1970, UTC).

#include "CarnetJours.h"
#include "OptionsJeu.h"
#include "PartieGardee.h"
#include "PlaceAide.h"
#include "ProfilIni.h"
#include "Records.h"
#include "Statistiques.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

// The most kept games a file holds; past it, the oldest goes.
inline constexpr std::size_t NbPartiesGardees = 4;

struct PartieDeCopie {
    PartieGardee partie;
    std::string copie;       // who keeps it (see IdentiteCopie); empty in an older file
    std::int64_t moment = 0; // when it was written
    friend bool operator==(const PartieDeCopie&, const PartieDeCopie&) = default;
};

// The six texts; "ERROR" for anything missing.
Records litRecords(const ProfilIni& profil);
// The six texts as a line of the file holds them: line breaks and NUL characters as spaces.
Records enUneLigne(Records r);
// Replaces the three records sections.
void ecritRecords(ProfilIni& profil, const Records& r);

// The options; a missing or unreadable key takes its default.
Options litOptions(const ProfilIni& profil);
// Writes one option's key, "1" or "0".
void ecritOption(ProfilIni& profil, const char* cle, bool valeur);
// Writes the window's size, "150" for 150 %; the window's own size only over a key already
// there, so that a file stays as it was for a player who never changes it.
void ecritTaille(ProfilIni& profil, int pourcent);

// Where the help window was; nothing when the section is missing or a key unreadable.
std::optional<PlaceAide> litPlaceAide(const ProfilIni& profil);
// Replaces the section's four keys.
void ecritPlaceAide(ProfilIni& profil, const PlaceAide& place);

// Every kept game the file holds that the rules could have left, newest first.
std::vector<PartieDeCopie> litParties(const ProfilIni& profil);
// Replaces every kept game's section with `parties`, newest first (at most NbPartiesGardees).
void ecritParties(ProfilIni& profil, std::vector<PartieDeCopie> parties);

} // namespace tavrel
