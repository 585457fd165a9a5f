// Writes the opening book (src/game/LivreOuvertures.inc) to standard output: for each level,
// the solver's search with no bound on the empty board, then after each answer to that row.
// Run by hand when the solver's choice changes:
//   build/bench/game/livre_ouvertures > src/game/LivreOuvertures.inc

#include "CodesPossibles.h"
#include "Solveur.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace tavrel;

std::string Chiffres(const Combinaison& c) {
    std::string s;
    for (int k = 0; k < c.longueur; ++k)
        s += static_cast<char>('0' + c.pions[static_cast<std::size_t>(k)]);
    return s;
}

} // namespace

int main() {
    std::cout << "// Written by livre_ouvertures: the search with no bound on the first two rows "
                 "of each level.\n"
                 "inline constexpr std::array<PageLivre, 3> Livre{{\n";
    for (int longueur = 4; longueur <= 6; ++longueur) {
        const EspaceCodes& espace = EspaceDeLongueur(longueur);
        const Combinaison premiere = ChercheProposition(espace, {}, SansLimite)->rangee;
        std::cout << "    {" << longueur << ", \"" << Chiffres(premiere) << "\",\n     {";
        for (int r = 0; r < NbReponses; ++r) {
            const Essai essai{premiere, ComptageDe(r)};
            const Comptage c = essai.comptage;
            std::string seconde;
            if (c.bienPlaces + c.malPlaces <= longueur && c.bienPlaces < longueur)
                if (const auto p = ChercheProposition(espace, {&essai, 1}, SansLimite))
                    seconde = Chiffres(p->rangee);
            std::cout << (r ? (r % 7 ? ", " : ",\n      ") : "") << '"' << seconde << '"';
            std::cerr << longueur << " reponse " << r << ": " << seconde << '\n';
        }
        std::cout << "}},\n";
    }
    std::cout << "}};\n";
}
