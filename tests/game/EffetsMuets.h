#pragma once
// Effets that do nothing: no sound, no message box, and a champion dialog that answers at once
// with a set name. For tests and benchmarks that play through the rules and look at the board.

#include "Effets.h"

#include <string>
#include <utility>

namespace tavrel {

class EffetsMuets : public Effets {
public:
    explicit EffetsMuets(std::string champion = {}) : champion_(std::move(champion)) {}

    void joueSon(std::string_view, bool) override {}
    void message(std::string_view) override {}
    std::string demandeChampion() override { return champion_; }

private:
    std::string champion_;
};

} // namespace tavrel
