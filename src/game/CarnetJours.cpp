/*
 * Keeps one result per level and day in sorted maps, filled through try_emplace so that the result
 * set first stands. Readers go through jours(), which gives an empty map for an unknown level, so
 * none of them needs a case for it. The series are worked out from the days at each call and
 * stored nowhere.
 */
#include "CarnetJours.h"

#include <algorithm>

namespace tavrel {

namespace {

// jours() returns this by reference, so it must outlive the call; a local map would dangle.
const std::map<Jour, int> AucunJour;

} // namespace

void AjouteJours(ResultatsJours& dans, const ResultatsJours& autres) {
    for (const auto& [niveau, jours] : autres) {
        auto& ici = dans[niveau];
        for (const auto& [jour, ligne] : jours)
            ici.try_emplace(jour, ligne);
    }
}

bool CarnetJours::ajoute(std::string_view niveau, Jour jour, int ligne) {
    auto it = jours_.find(niveau);
    if (it == jours_.end())
        it = jours_.emplace(std::string(niveau), std::map<Jour, int>{}).first;
    return it->second.try_emplace(jour, ligne).second;
}

const std::map<Jour, int>& CarnetJours::jours(std::string_view niveau) const {
    const auto it = jours_.find(niveau);
    return it == jours_.end() ? AucunJour : it->second;
}

bool CarnetJours::joue(std::string_view niveau, Jour jour) const {
    return jours(niveau).contains(jour);
}

int CarnetJours::serie(std::string_view niveau, Jour aujourdhui) const {
    const auto& j = jours(niveau);
    Jour jour = aujourdhui;
    // With wins on the 3rd, 4th and 5th and nothing on the 6th, the count starts at the 5th and
    // gives 3. A loss on the 6th is an entry, so the count starts there and gives 0.
    if (!j.contains(jour))
        jour -= std::chrono::days(1);
    int n = 0;
    for (auto it = j.find(jour); it != j.end() && it->first == jour && it->second != JourPerdu;
         it = j.find(jour)) {
        ++n;
        jour -= std::chrono::days(1);
    }
    return n;
}

int CarnetJours::meilleureSerie(std::string_view niveau) const {
    int meilleure = 0, courante = 0;
    std::optional<Jour> precedent;
    for (const auto& [jour, ligne] : jours(niveau)) {
        if (ligne == JourPerdu) {
            courante = 0;
        } else {
            // The days come in increasing order, so a gap shows against `precedent`: wins on the
            // 1st, 2nd and 4th give 1, 2, then 1 again.
            courante = precedent && *precedent + std::chrono::days(1) == jour ? courante + 1 : 1;
            meilleure = std::max(meilleure, courante);
        }
        precedent = jour;
    }
    return meilleure;
}

std::array<int, 13> CarnetJours::repartition(std::string_view niveau) const {
    std::array<int, 13> r{};
    for (const auto& [jour, ligne] : jours(niveau))
        if (ligne >= 1 && ligne <= 12)
            ++r[static_cast<std::size_t>(ligne)];
    return r;
}

void CarnetJours::charge(const ResultatsJours& fichier) {
    // The file's days go in first because AjouteJours keeps what is already there; the other way
    // round, this run's results would win.
    ResultatsJours tous = fichier;
    AjouteJours(tous, jours_);
    jours_ = std::move(tous);
}

} // namespace tavrel
