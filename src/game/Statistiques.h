#pragma once
// The player's figures over many games, level by level: what the file holds (StatsNiveau) and
// what one run counted since its last save (CompteNiveau), and how the second is added to the
// first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel {

// Figures are capped here: a stored value above it is taken for damage, and a sum never
// passes it.
inline constexpr std::uint64_t MaxCompte = 999'999'999;

inline constexpr std::size_t NbNiveaux = 3; // the first rows of the forms' table, in its order
inline constexpr std::size_t NbLignesStat = 12;

// The place of the level `niveau` in the statistics, as its row of the forms' table says: 0 for
// "FACILE", 1 for "NORMAL", 2 for any other text (as the code length does).
std::size_t IndexNiveau(std::string_view niveau);
// The same for the events of a game, whose text may be "PERSONNALISEE": a form of the player's
// own keeps no figures for now (its row has no indexStatistiques), so none.
std::optional<std::size_t> IndexStatistiques(std::string_view niveau);

// The totals of one level. A game counts as started once its first row is scored: the game set
// up at launch and one replaced before any row count for nothing. Every win has a winning row,
// so the wins are the sum of victoires.
struct StatsNiveau {
    std::uint64_t commencees = 0;
    std::uint64_t perdues = 0;
    std::uint64_t abandonnees = 0; // left with a row scored and the game not over
    std::array<std::uint64_t, NbLignesStat> victoires{}; // [r - 1]: games won in row r
    std::uint64_t serieCourante = 0;                     // wins since the last loss or abandon
    std::uint64_t meilleureSerie = 0;

    friend bool operator==(const StatsNiveau&, const StatsNiveau&) = default;
};

std::uint64_t Gagnees(const StatsNiveau& s);
// Wins over the games decided (won, lost or abandoned); none before the first.
std::optional<double> TauxVictoire(const StatsNiveau& s);
// Mean row of the wins; none before the first.
std::optional<double> LigneMoyenne(const StatsNiveau& s);

// What one run counted on one level since its last save. Its wins and losses come after all
// the file holds, so to join the streaks it also keeps the wins before its first loss or
// abandon (serieInitiale; all its wins while interrompue is false).
struct CompteNiveau {
    StatsNiveau stats;
    std::uint64_t serieInitiale = 0;
    bool interrompue = false; // a loss or an abandon was counted
    bool remiseAZero = false; // the player reset the level: the file's figures are dropped

    friend bool operator==(const CompteNiveau&, const CompteNiveau&) = default;
};

// The updates of one game's events. Wins outside rows 1..12 throw std::out_of_range.
void Commence(CompteNiveau& c);
void Gagne(CompteNiveau& c, int ligne);
void Perd(CompteNiveau& c);
void Abandonne(CompteNiveau& c);

// The file's figures followed by the run's: counts add up (capped at MaxCompte); the current
// streak goes on from the file's until the run's first loss or abandon; the best streak is the
// longest of the file's, the run's own, and the file's current one continued by the run's
// first wins. A reset level starts from zero instead of the file's figures.
StatsNiveau Ajoute(const StatsNiveau& fichier, const CompteNiveau& run);

// What `avant` counted followed by what `apres` counted, as one count: adding it to a file's
// figures gives what adding the two in turn gives. A reset in `apres` drops `avant`.
CompteNiveau Suivi(const CompteNiveau& avant, const CompteNiveau& apres);

using Statistiques = std::array<StatsNiveau, NbNiveaux>;
using ComptesStatistiques = std::array<CompteNiveau, NbNiveaux>;

Statistiques Ajoute(const Statistiques& fichier, const ComptesStatistiques& run);
ComptesStatistiques Suivi(const ComptesStatistiques& avant, const ComptesStatistiques& apres);

} // namespace tavrel
