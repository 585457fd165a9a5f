/*
 * Prints a strategy tree as a constexpr array, walking it with a queue so that the nodes below a
 * given node sit side by side and one index is enough to reach them.
 */
#include "EcritureLivre.h"

#include <cstdio>
#include <deque>
#include <string>

namespace tavrel {

std::size_t NbNoeuds(const NoeudStrategie& racine) {
    std::size_t n = 1;
    for (const auto& [reponse, suite] : racine.suites)
        n += NbNoeuds(suite);
    return n;
}

void EcritLivre(std::ostream& sortie, std::string_view nom, std::string_view entete,
                const EspaceCodes& espace, const NoeudStrategie& racine) {
    sortie << "// " << entete << "\n";
    sortie << "inline constexpr std::array<NoeudLivre, " << NbNoeuds(racine) << "> " << nom
           << "{{\n";
    // Breadth first: a node's further nodes follow each other, after all those met before.
    std::deque<const NoeudStrategie*> file{&racine};
    // Index of the next node not yet given a place. The root is 0; if it has 3 further nodes they
    // take 1 to 3, and the next node's start at 4.
    std::size_t suivant = 1;
    while (!file.empty()) {
        const NoeudStrategie& n = *file.front();
        file.pop_front();
        const Combinaison c = espace.combinaison(n.rangee);
        std::string chiffres;
        for (int k = 0; k < c.longueur; ++k)
            chiffres += static_cast<char>('0' + c.pions[static_cast<std::size_t>(k)]);
        std::uint64_t suites = 0;
        for (const auto& [reponse, suite] : n.suites) {
            // The mask loses the order of `suites`, so they must come in increasing answer order
            // for the bits to match the nodes.
            suites |= std::uint64_t{1} << reponse;
            file.push_back(&suite);
        }
        char masque[32];
        std::snprintf(masque, sizeof masque, "0x%llx", static_cast<unsigned long long>(suites));
        sortie << "    {\"" << chiffres << "\", " << masque << ", "
               << (n.suites.empty() ? 0 : suivant) << "},\n";
        suivant += n.suites.size();
    }
    sortie << "}};\n";
}

} // namespace tavrel
