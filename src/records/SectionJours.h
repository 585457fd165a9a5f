#pragma once
// The games of the day in TAVREL.INI: one section, "JOURS", one key per level and month, such as
// "NORMAL.2027-01", whose value has one character per day of the month: "-" for a day not
// played, "1"…"9", "A", "B", "C" for a day won in row 1 to 12, "P" for a day lost or given up.
// Beside them, "<level>.Serie" and "<level>.MeilleureSerie" give the series that end on the
// level's last day played and the longest one, for whoever reads the file; the game works them
// out from the days again.

#include "CarnetJours.h"
#include "ProfilIni.h"

namespace tavrel {

inline constexpr const char* SectionJours = "JOURS";

// The days the profile holds; a key or a character that cannot be read counts for nothing.
ResultatsJours litJours(const ProfilIni& profil);

// At save time, on the profile just read from the file: adds the run's days to the file's (a day
// the file holds keeps its result) and writes the section again, unless both are empty. Gives
// what the file holds then.
ResultatsJours ajouteJours(ProfilIni& profil, const ResultatsJours& duJeu);

} // namespace tavrel
