#pragma once
// Everything a game does to the outside world goes through this interface: the window
// implements it, tests fake it.

#include <string>
#include <string_view>

namespace tavrel {

class Effets {
public:
    virtual ~Effets() = default;
    // Starts the named cue ("BONJOUR", "BRAVO", ...); waits for its end when attendre is set.
    virtual void joueSon(std::string_view nom, bool attendre) = 0;
    // Modal message box captioned "Tavrel", one OK button; returns once it is closed.
    virtual void message(std::string_view texte) = 0;
    // Shows the champion dialog modally; returns the text of its field NOM once it is closed.
    virtual std::string demandeChampion() = 0;
};

} // namespace tavrel
