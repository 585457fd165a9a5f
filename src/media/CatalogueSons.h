#pragma once
// The cues embedded in the program as :/sons/<NAME>.wav, read and checked the first time each
// is asked for and then kept for the rest of the run.

#include "Onde.h"

#include <QString>

#include <map>
#include <optional>

namespace tavrel {

class CatalogueSons {
public:
    // None when there is no cue of that name or its image is not a wave we can read.
    std::optional<Onde> trouve(const QString& nom);

    static QString cheminRessource(const QString& nom);

private:
    std::map<QString, std::optional<Onde>> sons_;
};

} // namespace tavrel
