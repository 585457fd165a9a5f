#pragma once
// Where each level's record lives: its section in TAVREL.INI and its two texts in memory.

#include "Records.h"

#include <array>
#include <string>

namespace tavrel {

struct NiveauRecord {
    const char* section;
    std::string Records::*score;
    std::string Records::*champion;
};

// In the order the sections are written. The level "DIFFICILE" is filed under "HARD".
inline constexpr std::array<NiveauRecord, 3> NiveauxRecords{{
    {"FACILE", &Records::ScoreFacile, &Records::ChampionFacile},
    {"NORMAL", &Records::ScoreNormal, &Records::ChampionNormal},
    {"HARD", &Records::ScoreDifficile, &Records::ChampionDifficile},
}};

inline constexpr const char* CleScore = "Score";
inline constexpr const char* CleChampion = "Champion";
inline constexpr const char* PasDeRecord = "ERROR";

} // namespace tavrel
