#pragma once
// Where each level's record lives: its section in TAVREL.INI and its two texts in memory.

#include "FormesDePartie.h"
#include "Records.h"

namespace tavrel {

// Each form's row keeps its section (the level "DIFFICILE" is filed under "HARD") and its two
// texts; the sections are written in the order of the rows.
using NiveauRecord = FormePartie;
inline constexpr const auto& NiveauxRecords = FormesDePartie;

inline constexpr const char* CleScore = "Score";
inline constexpr const char* CleChampion = "Champion";
inline constexpr const char* PasDeRecord = "ERROR";

} // namespace tavrel
