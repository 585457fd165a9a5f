#pragma once
// Where each level's record lives: its section in TAVREL.INI and its two texts in memory.

#include "FormesDePartie.h"
#include "Records.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tavrel {

// The forms that keep a record: each row holds its section (the level "DIFFICILE" is filed under
// "HARD") and its two texts; the sections are written in the order of the rows.
using NiveauRecord = FormePartie;
inline constexpr std::size_t NbNiveauxRecords = static_cast<std::size_t>(
    std::count_if(FormesDePartie.begin(), FormesDePartie.end(),
                  [](const FormePartie& f) { return f.sectionRecords != nullptr; }));
inline constexpr std::array<FormePartie, NbNiveauxRecords> NiveauxRecords = [] {
    std::array<FormePartie, NbNiveauxRecords> rangs{};
    std::size_t i = 0;
    for (const FormePartie& f : FormesDePartie)
        if (f.sectionRecords)
            rangs[i++] = f;
    return rangs;
}();

inline constexpr const char* CleScore = "Score";
inline constexpr const char* CleChampion = "Champion";
inline constexpr const char* PasDeRecord = "ERROR";

} // namespace tavrel
