#pragma once
// The statistics in TAVREL.INI: one section, "STATISTIQUES", with keys named after the level
// and the figure, such as "FACILE.Commencees" or "DIFFICILE.Ligne7" (games won in row 7).
// The wins are not stored: they are the sum of the twelve rows.

#include "CarnetStatistiques.h"
#include "ProfilIni.h"
#include "Statistiques.h"

namespace tavrel {

inline constexpr const char* SectionStatistiques = "STATISTIQUES";

// The figures the profile holds. A missing key, or a value that is not a decimal number from
// 0 to MaxCompte (a sign, a blank inside, letters, too large), reads as 0; the other values of
// the section are read as usual.
Statistiques litStatistiques(const ProfilIni& profil);

// Whether the profile holds any key of the section.
bool contientStatistiques(const ProfilIni& profil);

// Writes the section afresh: every key of every level, in a fixed order.
void ecritStatistiques(ProfilIni& profil, const Statistiques& s);

// At save time, on the profile just read from the file: adds what the run counted to what the
// file holds now and writes the section, unless the file has none and every figure is zero
// (a player who never played keeps a file without it). A file that has gone since the load
// holds no other copy's games: the figures the run shows are written again. Gives the figures
// to hand to `carnet.ecrites` once the file is written.
Statistiques ajouteStatistiques(ProfilIni& profil, const CarnetStatistiques& carnet,
                                bool fichierExiste);
// The same with the run's counts and figures as values: `compte` what it counted since its last
// save, `totaux` what it shows.
Statistiques ajouteStatistiques(ProfilIni& profil, const ComptesStatistiques& compte,
                                const Statistiques& totaux, bool fichierExiste);

} // namespace tavrel
