#pragma once
// The cues embedded in the program as :/sons/<NAME>.wav, read and checked the first time each
// is asked for and then kept for the rest of the run.

#include "Wave.h"

#include <QString>

#include <map>
#include <optional>

namespace tavrel {

class SoundCatalog {
public:
    // None when there is no cue of that name or its image is not a wave we can read.
    std::optional<Wave> find(const QString& nom);

    static QString resourcePath(const QString& nom);

private:
    std::map<QString, std::optional<Wave>> cues_;
};

} // namespace tavrel
