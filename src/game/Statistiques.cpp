/*
 * Tallies finished games level by level and merges the tallies, with each other and into stored
 * totals. The event updates change one CompteNiveau in place; Suivi joins two counts in time order
 * and Ajoute lays a count over a file's figures, both returning new values. Totals merge by capped
 * addition, but streaks depend on order, so serieInitiale and interrompue carry what it takes to
 * join a streak across the seam.
 */
#include "Statistiques.h"

#include "FormesDePartie.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tavrel {

namespace {

// Both terms are capped before the addition, so even a huge stored value cannot wrap round: the
// largest intermediate sum is 1 999 999 998.
std::uint64_t somme(std::uint64_t a, std::uint64_t b) {
    return std::min(MaxCompte, std::min(a, MaxCompte) + std::min(b, MaxCompte));
}

// serieInitiale stays as it is: once interrompue is set, Gagne no longer moves it.
void finit(CompteNiveau& c) {
    c.interrompue = true;
    c.stats.serieCourante = 0;
}

} // namespace

// The figures of the form in row i of the table are at index i: the levels are its first rows.
static_assert([] {
    // Checked at compile time, so an index from the table can subscript the arrays of NbNiveaux
    // entries.
    for (std::size_t i = 0; i < FormesDePartie.size(); ++i)
        if (FormesDePartie[i].indexStatistiques &&
            (*FormesDePartie[i].indexStatistiques != i || i >= NbNiveaux))
            return false;
    return true;
}());

std::size_t IndexNiveau(std::string_view niveau) {
    return FormeDe(niveau).indexStatistiques.value_or(NbNiveaux - 1);
}

std::optional<std::size_t> IndexStatistiques(std::string_view niveau) {
    // Tested first, because IndexNiveau falls back to the last level for a row without an index.
    if (niveau == Personnalisee)
        return std::nullopt;
    return IndexNiveau(niveau);
}

std::uint64_t Gagnees(const StatsNiveau& s) {
    return std::accumulate(s.victoires.begin(), s.victoires.end(), std::uint64_t{0}, somme);
}

std::optional<double> TauxVictoire(const StatsNiveau& s) {
    const std::uint64_t gagnees = Gagnees(s);
    // Summed as doubles, uncapped; games still in progress are left out. With 3 won, 1 lost and 1
    // abandoned the rate is 3 / 5 = 0.6.
    const double decidees = static_cast<double>(gagnees) + static_cast<double>(s.perdues) +
                            static_cast<double>(s.abandonnees);
    if (decidees == 0)
        return std::nullopt;
    return static_cast<double>(gagnees) / decidees;
}

std::optional<double> LigneMoyenne(const StatsNiveau& s) {
    double total = 0, nombre = 0;
    for (std::size_t i = 0; i < NbLignesStat; ++i) {
        // Index i stands for row i + 1: two wins in row 4 and one in row 7 give 15 / 3 = 5.
        total += static_cast<double>(s.victoires[i]) * static_cast<double>(i + 1);
        nombre += static_cast<double>(s.victoires[i]);
    }
    if (nombre == 0)
        return std::nullopt;
    return total / nombre;
}

void Commence(CompteNiveau& c) {
    c.stats.commencees = somme(c.stats.commencees, 1);
}

void Gagne(CompteNiveau& c, int ligne) {
    // Checked before any figure moves, so a throw leaves the count unchanged.
    if (ligne < 1 || ligne > static_cast<int>(NbLignesStat))
        throw std::out_of_range("pas de victoire en ligne " + std::to_string(ligne));
    auto& n = c.stats.victoires[static_cast<std::size_t>(ligne - 1)];
    n = somme(n, 1);
    c.stats.serieCourante = somme(c.stats.serieCourante, 1);
    c.stats.meilleureSerie = std::max(c.stats.meilleureSerie, c.stats.serieCourante);
    if (!c.interrompue)
        c.serieInitiale = c.stats.serieCourante;
}

void Perd(CompteNiveau& c) {
    c.stats.perdues = somme(c.stats.perdues, 1);
    finit(c);
}

void Abandonne(CompteNiveau& c) {
    c.stats.abandonnees = somme(c.stats.abandonnees, 1);
    finit(c);
}

StatsNiveau Ajoute(const StatsNiveau& fichier, const CompteNiveau& run) {
    const StatsNiveau depart = run.remiseAZero ? StatsNiveau{} : fichier;
    const StatsNiveau& r = run.stats;
    StatsNiveau s;
    s.commencees = somme(depart.commencees, r.commencees);
    s.perdues = somme(depart.perdues, r.perdues);
    s.abandonnees = somme(depart.abandonnees, r.abandonnees);
    for (std::size_t i = 0; i < NbLignesStat; ++i)
        s.victoires[i] = somme(depart.victoires[i], r.victoires[i]);
    s.serieCourante = run.interrompue ? std::min(r.serieCourante, MaxCompte)
                                      : somme(depart.serieCourante, r.serieCourante);
    // The third term is the streak that spans file and run. File at current 4, best 5; run of
    // three wins, a loss, a win: 4 + 3 = 7 becomes the best, while the current streak is 1.
    s.meilleureSerie =
        std::max({std::min(depart.meilleureSerie, MaxCompte), std::min(r.meilleureSerie, MaxCompte),
                  somme(depart.serieCourante, run.serieInitiale), s.serieCourante});
    return s;
}

CompteNiveau Suivi(const CompteNiveau& avant, const CompteNiveau& apres) {
    if (apres.remiseAZero)
        return apres;
    const StatsNiveau& a = avant.stats;
    const StatsNiveau& b = apres.stats;
    CompteNiveau c;
    // An earlier reset must survive the merge, or Ajoute would bring the file's figures back.
    c.remiseAZero = avant.remiseAZero;
    c.interrompue = avant.interrompue || apres.interrompue;
    c.stats.commencees = somme(a.commencees, b.commencees);
    c.stats.perdues = somme(a.perdues, b.perdues);
    c.stats.abandonnees = somme(a.abandonnees, b.abandonnees);
    for (std::size_t i = 0; i < NbLignesStat; ++i)
        c.stats.victoires[i] = somme(a.victoires[i], b.victoires[i]);
    // Until its first loss or abandon, every win of the first count opens the streak of both.
    c.serieInitiale =
        avant.interrompue ? avant.serieInitiale : somme(avant.serieInitiale, apres.serieInitiale);
    c.stats.serieCourante =
        apres.interrompue ? b.serieCourante : somme(a.serieCourante, b.serieCourante);
    // A streak may straddle the two counts: a loss then two wins, followed by three wins then a
    // loss, gives 2 + 3 = 5, though neither count alone exceeds 3.
    c.stats.meilleureSerie =
        std::max({a.meilleureSerie, b.meilleureSerie, somme(a.serieCourante, apres.serieInitiale),
                  c.stats.serieCourante});
    return c;
}

ComptesStatistiques Suivi(const ComptesStatistiques& avant, const ComptesStatistiques& apres) {
    ComptesStatistiques c;
    for (std::size_t i = 0; i < NbNiveaux; ++i)
        c[i] = Suivi(avant[i], apres[i]);
    return c;
}

Statistiques Ajoute(const Statistiques& fichier, const ComptesStatistiques& run) {
    Statistiques s;
    for (std::size_t i = 0; i < NbNiveaux; ++i)
        s[i] = Ajoute(fichier[i], run[i]);
    return s;
}

} // namespace tavrel
