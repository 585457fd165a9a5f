#pragma once
// A book against a strategy tree, position by position through PropositionDuLivre.

#include "LivreOuvertures.h"
#include "RechercheExacte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrel {

// From the position `essais`, the book plays the tree's row, goes on after each answer the tree
// goes on after, and holds nothing after the others.
inline void CompareAuLivre(const EspaceCodes& espace, std::vector<Essai>& essais,
                           const NoeudStrategie& noeud) {
    const Combinaison rangee = espace.combinaison(noeud.rangee);
    const auto livre = PropositionDuLivre(espace.longueur(), essais);
    ASSERT_TRUE(livre) << "no book row after " << essais.size() << " rows";
    ASSERT_EQ(*livre, rangee) << "after " << essais.size() << " rows";
    auto suite = noeud.suites.begin();
    for (int r = 0; r < NbReponses; ++r) {
        const Comptage c = ComptageDe(r);
        if (c.bienPlaces + c.malPlaces > espace.longueur() || c.bienPlaces == espace.longueur())
            continue;
        essais.push_back({rangee, c});
        if (suite != noeud.suites.end() && suite->reponse == r) {
            CompareAuLivre(espace, essais, suite->noeud);
            ++suite;
        } else {
            EXPECT_FALSE(PropositionDuLivre(espace.longueur(), essais))
                << "a book row where the tree has none, answer " << r;
        }
        essais.pop_back();
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace tavrel
