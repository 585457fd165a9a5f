/*
 * Builds an opening book by playing games out from a position and keeping there the row that costs
 * the fewest rows in all. Positions are keyed by the rows played and their answers: livre_ holds
 * the book's rows, recherche_ remembers the search's rows where the book has none. A trial row is
 * written into livre_, so the simulation plays it like any other book row. Rows are settled from
 * the top down, each judged by the play below it as it stands at that moment, and the finished
 * book is read out as a tree.
 */
#include "ConstructionLivre.h"

#include "Solveur.h"

#include <algorithm>
#include <bit>
#include <iostream>
#include <tuple>

namespace tavrel {

std::string ConstructionLivre::cle(const std::vector<Essai>& essais) const {
    // Three bytes a row, the index low byte first and then the answer, so no separator is needed:
    // index 1295 (0x050F) gives 0F 05. The index has to fit in 16 bits, and the same rows in
    // another order make another key.
    std::string cle;
    for (const Essai& e : essais) {
        const IndiceCode r = *espace_.indice(e.rangee);
        cle += static_cast<char>(r & 0xFF);
        cle += static_cast<char>(r >> 8);
        cle += static_cast<char>(ReponseDe(e.comptage));
    }
    return cle;
}

// The book's row, else the game's own search, remembered (a pure function of the rows).
IndiceCode ConstructionLivre::decide(const std::vector<Essai>& essais,
                                     const std::vector<IndiceCode>& codes) {
    // The book comes first, which is how a trial row set by ameliore gets played. The key holds
    // the rows alone, so `codes` has to be exactly what those rows leave.
    const std::string c = cle(essais);
    if (const auto l = livre_.find(c); l != livre_.end())
        return l->second;
    if (const auto r = recherche_.find(c); r != recherche_.end())
        return r->second;
    const IndiceCode r = *espace_.indice(ChercheProposition(espace_, essais, codes)->rangee);
    recherche_.emplace(c, r);
    return r;
}

void ConstructionLivre::compte(int ligne, std::size_t n, CoutParties& cout) const {
    if (n == 0)
        return;
    // Three codes won in row 5 add 15 to the total.
    cout.total += static_cast<long>(n) * ligne;
    cout.parLigne[static_cast<std::size_t>(std::min(ligne, 12))] += static_cast<long>(n);
    cout.pire = std::max(cout.pire, ligne);
    if (ligne > pireVoulu_)
        cout.tropLongues += static_cast<long>(n);
}

CoutParties ConstructionLivre::joue(std::vector<Essai>& essais,
                                    const std::vector<IndiceCode>& codes) {
    CoutParties c;
    joue(essais, codes, c);
    return c;
}

void ConstructionLivre::joue(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes,
                             CoutParties& cout) {
    const int ligne = static_cast<int>(essais.size()) + 1;
    // A single code left is played at once, without asking the book or the search.
    if (codes.size() == 1) {
        compte(ligne, 1, cout);
        return;
    }
    const IndiceCode rangee = decide(essais, codes);
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode c : codes)
        groupes[static_cast<std::size_t>(espace_.reponse(rangee, c))].push_back(c);
    // The index of the winning answer, 28 for four pegs: its codes end in this row and must not be
    // played on.
    const auto gagne = static_cast<std::size_t>(7 * espace_.longueur());
    compte(ligne, groupes[gagne].size(), cout);
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (r == gagne || groupes[r].empty())
            continue;
        // The whole descent shares `essais`: each push is undone after the call, so the caller
        // gets its rows back unchanged.
        essais.push_back({espace_.combinaison(rangee), ComptageDe(static_cast<int>(r))});
        joue(essais, groupes[r], cout);
        essais.pop_back();
    }
}

// The rows the search ranks first (most parts, a possible code, fewest codes left), then those
// that leave the fewest codes on average: one per class of rows that only a renaming of unplayed
// colours tells apart.
std::vector<IndiceCode> ConstructionLivre::candidates(const std::vector<Essai>& essais,
                                                      const std::vector<IndiceCode>& codes,
                                                      int nombre) const {
    unsigned jouees = 0;
    for (const Essai& e : essais)
        for (int k = 0; k < e.rangee.longueur; ++k)
            jouees |= 1u << e.rangee.pions[static_cast<std::size_t>(k)];
    struct Note {
        int parts;
        bool possible;
        std::uint64_t carres;
        IndiceCode rangee;
    };
    std::vector<Note> notes;
    std::vector<bool> possible(espace_.taille());
    for (IndiceCode c : codes)
        possible[c] = true;
    for (IndiceCode r = 0; r < espace_.taille(); ++r) {
        const Combinaison c = espace_.combinaison(r);
        unsigned vues = jouees;
        bool representant = true;
        for (int k = 0; k < c.longueur && representant; ++k) {
            const unsigned bit = 1u << c.pions[static_cast<std::size_t>(k)];
            // `~vues & (vues + 1)` is the lowest colour not seen yet: 0010 when vues is 0101. A
            // row that brings in a higher new colour first is a renaming of a lower-numbered row,
            // so it is dropped.
            representant = (vues & bit) || bit == (~vues & (vues + 1));
            vues |= bit;
        }
        if (!representant)
            continue;
        std::array<std::uint32_t, NbReponses> taille{};
        for (IndiceCode code : codes)
            ++taille[static_cast<std::size_t>(espace_.reponse(r, code))];
        Note n{0, possible[r], 0, r};
        for (std::uint32_t t : taille) {
            n.parts += t != 0;
            // Divided by the number of codes, this is the average left: groups of 3 and 1 give 10
            // / 4 = 2.5, two groups of 2 give 2.
            n.carres += std::uint64_t{t} * t;
        }
        notes.push_back(n);
    }
    std::vector<IndiceCode> choix;
    // Rows already chosen do not count towards `combien`, so the second call adds rows of its own:
    // 10 then 5 give up to 15.
    const auto prend = [&](int combien) {
        int pris = 0;
        for (std::size_t i = 0; i < notes.size() && pris < combien; ++i)
            if (std::find(choix.begin(), choix.end(), notes[i].rangee) == choix.end()) {
                choix.push_back(notes[i].rangee);
                ++pris;
            }
    };
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::make_tuple(-a.parts, !a.possible, a.carres) <
               std::make_tuple(-b.parts, !b.possible, b.carres);
    });
    prend(nombre);
    // The sort is stable, so rows equal here keep the order of the first sort, more parts first,
    // then the lowest number.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::make_tuple(a.carres, !a.possible) < std::make_tuple(b.carres, !b.possible);
    });
    prend(nombre / 2);
    return choix;
}

void ConstructionLivre::ameliore(std::vector<Essai>& essais, const std::vector<IndiceCode>& codes,
                                 int lignes, int nbCandidates) {
    // With two codes, playing one and then the other takes 1 + 2 rows, which no row can beat, so
    // the book gets no entry.
    if (codes.size() <= 2)
        return;
    // Past the book's rows, only a position with a game longer than the worst is worked on.
    if (static_cast<int>(essais.size()) >= lignes && joue(essais, codes).tropLongues == 0)
        return;
    const std::string c = cle(essais);
    // The book's row so far, if any, then the search's own: kept unless beaten.
    std::vector<IndiceCode> rangees;
    if (const auto l = livre_.find(c); l != livre_.end()) {
        rangees.push_back(l->second);
        // Erased so that decide, called next, falls through to the search's row instead of
        // returning this one again.
        livre_.erase(l);
    }
    for (IndiceCode r : {decide(essais, codes)})
        if (std::find(rangees.begin(), rangees.end(), r) == rangees.end())
            rangees.push_back(r);
    for (IndiceCode r : candidates(essais, codes, nbCandidates))
        if (std::find(rangees.begin(), rangees.end(), r) == rangees.end())
            rangees.push_back(r);
    IndiceCode choisie = rangees.front();
    CoutParties meilleur;
    for (std::size_t i = 0; i < rangees.size(); ++i) {
        // joue reads the trial row from the book, so it has to be stored before the games are
        // played.
        livre_[c] = rangees[i];
        const CoutParties cout = joue(essais, codes);
        ++parcours_;
        // Only a strictly lower cost replaces the choice, so on a tie the row listed first, the
        // book's own if there was one, stays.
        if (i == 0 || cout.valeur() < meilleur.valeur()) {
            meilleur = cout;
            choisie = rangees[i];
        }
    }
    // The loop leaves the last trial in the book, so the winner is put back before the positions
    // below are worked on.
    livre_[c] = choisie;
    if (essais.size() <= 1)
        std::clog << "  rangée " << essais.size() + 1 << ", " << codes.size()
                  << " codes : " << meilleur.total << " rangées en tout (" << rangees.size()
                  << " candidates, " << parcours_ << " parcours)" << std::endl;
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode code : codes)
        groupes[static_cast<std::size_t>(espace_.reponse(choisie, code))].push_back(code);
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (r == static_cast<std::size_t>(7 * espace_.longueur()) || groupes[r].size() <= 2)
            continue;
        essais.push_back({espace_.combinaison(choisie), ComptageDe(static_cast<int>(r))});
        ameliore(essais, groupes[r], lignes, nbCandidates);
        essais.pop_back();
    }
}

NoeudStrategie ConstructionLivre::arbre(std::vector<Essai>& essais,
                                        const std::vector<IndiceCode>& codes) const {
    NoeudStrategie noeud;
    // Throws std::out_of_range when the position has no entry.
    noeud.rangee = livre_.at(cle(essais));
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode c : codes)
        groupes[static_cast<std::size_t>(espace_.reponse(noeud.rangee, c))].push_back(c);
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (groupes[r].empty())
            continue;
        essais.push_back({espace_.combinaison(noeud.rangee), ComptageDe(static_cast<int>(r))});
        // Only answers whose position is in the book get a node. Entries left under a replaced row
        // have that row in their key, so this walk does not reach them.
        if (livre_.count(cle(essais)))
            noeud.suites.push_back({static_cast<int>(r), arbre(essais, groupes[r])});
        essais.pop_back();
    }
    return noeud;
}

} // namespace tavrel
