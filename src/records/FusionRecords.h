#pragma once
// Two copies of the game may run at once, each saving the records it loaded: the one that saves
// last must not erase a record the other set meanwhile.

#include "Records.h"

#include <optional>

namespace tavrel {

// The records to write, level by level, given what this run loaded (nothing if it loaded
// nothing), what it holds now and what the file holds at the time of saving:
// - a record this run did not beat (its pair is the one loaded) is taken from the file;
// - a record beaten in this run is kept, unless the file now holds the same or a higher decimal
//   score for that level (set by another copy meanwhile: a record needs strictly more points),
//   whose pair is then taken from the file.
Records fusionne(const std::optional<Records>& charge, const Records& memoire,
                 const Records& fichier);

// The records as they hold now, at the end of a game, before the rules look at them: level by
// level, the file's pair where it differs and its score is a decimal number at least as high as
// the one held (or the one held is not a number), else the one held.
Records tenants(const Records& memoire, const Records& fichier);

} // namespace tavrel
