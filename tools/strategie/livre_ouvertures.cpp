// Writes the NORMAL and DIFFICILE book (src/game/LivreOuvertures.inc) to standard output, built
// by ConstructionLivre over the first rows; the figures before and after, and the time, go to
// standard error. Run by hand when the search changes (some 10 minutes of one core, nearly all
// of them at DIFFICILE):
//   build/tools/strategie/livre_ouvertures > src/game/LivreOuvertures.inc
//   clang-format -i src/game/LivreOuvertures.inc
// Options: --lignes N (rows of the book, 3), --candidates N (10), --passes N (1: each pass
// starts again from the empty board with the book so far), --pions N (one level only: its table
// alone is written).

#include "ConstructionLivre.h"
#include "EcritureLivre.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace tavrel;

std::string Figures(const CoutParties& c, std::size_t codes) {
    // A stream rather than a chain of operator+: GCC 12 raises a false -Wrestrict on the chain
    // at -O2, which stops a release build where warnings are errors.
    std::ostringstream s;
    s << c.total << " rows, " << std::fixed
      << static_cast<double>(c.total) / static_cast<double>(codes) << " on average, " << c.pire
      << " at worst (";
    for (int l = 1; l <= c.pire; ++l)
        s << (l > 1 ? " " : "") << c.parLigne[static_cast<std::size_t>(l)];
    s << ")";
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    int seulement = 0, lignes = 3, nbCandidates = 10, passes = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const int valeur = std::atoi(argv[i + 1]);
        if (option == "--pions")
            seulement = valeur;
        else if (option == "--lignes")
            lignes = valeur;
        else if (option == "--candidates")
            nbCandidates = valeur;
        else if (option == "--passes")
            passes = valeur;
        else {
            std::cerr << "option inconnue " << option << '\n';
            return 2;
        }
    }
    std::cout << "// Written by livre_ouvertures (" << lignes << " rows, " << nbCandidates
              << " candidates, " << passes << " pass" << (passes > 1 ? "es" : "") << ").\n";
    for (const auto& [pions, nom, pire] :
         {std::tuple{5, "LivreNormal", 6}, std::tuple{6, "LivreDifficile", 7}}) {
        if (seulement && seulement != pions)
            continue;
        const auto debut = std::chrono::steady_clock::now();
        const std::clock_t debutProcesseur = std::clock();
        const EspaceCodes& espace = EspaceDeLongueur(pions);
        std::vector<IndiceCode> tous(espace.taille());
        std::iota(tous.begin(), tous.end(), IndiceCode{0});
        ConstructionLivre construction(espace, pire);
        std::vector<Essai> essais;
        std::cerr << pions << " pions, la recherche seule : "
                  << Figures(construction.joue(essais, tous), tous.size()) << std::endl;
        for (int p = 0; p < passes; ++p)
            construction.ameliore(essais, tous, lignes, nbCandidates);
        const CoutParties apres = construction.joue(essais, tous);
        const NoeudStrategie arbre = construction.arbre(essais, tous);
        std::cerr << pions << " pions, avec le livre (" << NbNoeuds(arbre)
                  << " positions) : " << Figures(apres, tous.size()) << "\ndurée "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()
                  << " s, processeur "
                  << static_cast<double>(std::clock() - debutProcesseur) / CLOCKS_PER_SEC << " s"
                  << std::endl;
        EcritLivre(std::cout, nom, "The book's games: " + Figures(apres, tous.size()) + ".", espace,
                   arbre);
    }
}
