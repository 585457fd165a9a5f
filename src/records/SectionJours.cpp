/*
 * Stores the results of the daily games as one text per level and month, with one character per
 * day. Reading turns these texts back into a map by level and day; merging adds the game's results
 * to that map and rewrites the section only when something changed. The rewrite erases the section
 * first, so it must be given the file's own days along with the new ones.
 */
#include "SectionJours.h"

#include "FormesDePartie.h"

#include <charconv>
#include <string>

namespace tavrel {

namespace {

constexpr char PasJoue = '-';
constexpr char Perdu = 'P';
constexpr std::string_view Rangs = "123456789ABC";

// "NORMAL.2027-01" → the level's text and the month's first day.
struct CleMois {
    std::string niveau;
    std::chrono::year_month mois;
};

std::optional<CleMois> litCle(std::string_view cle) {
    const auto point = cle.rfind('.');
    // The dot and "2027-01" make 8 characters; ".Serie" makes 6 and ".MeilleureSerie" 15, so the
    // streak keys are turned away here.
    if (point == std::string_view::npos || cle.size() - point != 8)
        return std::nullopt;
    const auto jour = LitJour(std::string(cle.substr(point + 1)) + "-01");
    const std::string_view niveau = cle.substr(0, point);
    if (!jour || !FormeDuNiveau(niveau))
        return std::nullopt;
    const std::chrono::year_month_day d{*jour};
    return CleMois{std::string(niveau), d.year() / d.month()};
}

std::string cleDe(std::string_view niveau, std::chrono::year_month mois) {
    return std::string(niveau) + '.' + JourEnTexte(Jour(mois / 1)).substr(0, 7);
}

// Row 1 gives '1', row 10 gives 'A' and row 12 gives 'C'; a number outside 1 to 12 is written as a
// loss.
char caractere(int ligne) {
    if (ligne >= 1 && ligne <= static_cast<int>(Rangs.size()))
        return Rangs[static_cast<std::size_t>(ligne - 1)];
    return Perdu;
}

// A dash or an unknown character gives nothing, so that day stays out of the map instead of
// counting as lost.
std::optional<int> resultat(char c) {
    if (c == Perdu)
        return JourPerdu;
    const auto i = Rangs.find(c);
    if (i == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(i) + 1;
}

void ecrit(ProfilIni& profil, const ResultatsJours& jours) {
    profil.efface(SectionJours);
    for (const FormePartie& forme : FormesDePartie) {
        const auto it = jours.find(forme.niveau);
        if (it == jours.end() || it->second.empty())
            continue;
        CarnetJours carnet;
        std::optional<std::chrono::year_month> mois;
        std::string valeur;
        // Writes the month being filled: at each change of month, then once after the loop for the
        // last one. Before the first month there is nothing to write.
        const auto vide = [&] {
            if (mois)
                profil.ecrit(SectionJours, cleDe(forme.niveau, *mois).c_str(), valeur);
        };
        for (const auto& [jour, ligne] : it->second) {
            carnet.ajoute(forme.niveau, jour, ligne);
            const std::chrono::year_month_day d{jour};
            if (mois != d.year() / d.month()) {
                vide();
                mois = d.year() / d.month();
                const auto n = static_cast<unsigned>((*mois / std::chrono::last).day());
                // February 2027 starts as 28 dashes, and a result on the 5th replaces the one at
                // index 4.
                valeur.assign(n, PasJoue);
            }
            valeur[static_cast<unsigned>(d.day()) - 1] = caractere(ligne);
        }
        vide();
        const Jour dernier = it->second.rbegin()->first;
        profil.ecrit(SectionJours, (std::string(forme.niveau) + ".Serie").c_str(),
                     std::to_string(carnet.serie(forme.niveau, dernier)));
        profil.ecrit(SectionJours, (std::string(forme.niveau) + ".MeilleureSerie").c_str(),
                     std::to_string(carnet.meilleureSerie(forme.niveau)));
    }
}

} // namespace

ResultatsJours litJours(const ProfilIni& profil) {
    ResultatsJours jours;
    for (const std::string& cle : profil.cles(SectionJours)) {
        const auto mois = litCle(cle);
        const auto valeur = profil.lit(SectionJours, cle.c_str());
        if (!mois || !valeur)
            continue;
        const auto n = static_cast<unsigned>((mois->mois / std::chrono::last).day());
        // A text shorter than its month leaves the remaining days unknown; characters past the
        // month's end are ignored.
        for (unsigned j = 1; j <= n && j <= valeur->size(); ++j) {
            if (const auto r = resultat((*valeur)[j - 1]))
                jours[mois->niveau].try_emplace(Jour(mois->mois / std::chrono::day(j)), *r);
        }
    }
    return jours;
}

ResultatsJours ajouteJours(ProfilIni& profil, const ResultatsJours& duJeu) {
    const ResultatsJours fichier = litJours(profil);
    ResultatsJours jours = fichier;
    AjouteJours(jours, duJeu);
    // A level without days would make the two maps differ and cause a needless rewrite.
    std::erase_if(jours, [](const auto& niveau) { return niveau.second.empty(); });
    // Nothing new leaves the section as it is, even where it was not written this way.
    if (jours != fichier)
        ecrit(profil, jours);
    return jours;
}

} // namespace tavrel
