// Writes the FACILE book (src/game/LivreFacile.inc) to standard output: the strategy that finds
// every code of four pegs within five rows in the fewest rows in all, by the exact search.
// Its time, total and counters go to standard error. Run by hand when the search changes:
//   build/tools/strategie/strategie_facile > src/game/LivreFacile.inc
//   clang-format -i src/game/LivreFacile.inc

#include "EcritureLivre.h"
#include "RechercheExacte.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

int main() {
    using namespace tavrel;
    constexpr int Pions = 4;
    constexpr int Lignes = 5;
    const EspaceCodes& espace = EspaceDeLongueur(Pions);
    std::vector<IndiceCode> tous(espace.taille());
    std::iota(tous.begin(), tous.end(), IndiceCode{0});

    const auto debut = std::chrono::steady_clock::now();
    const std::clock_t debutProcesseur = std::clock();
    RechercheExacte recherche(espace);
    const std::optional<NoeudStrategie> arbre = recherche.strategie(tous, Lignes);
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double processeur =
        static_cast<double>(std::clock() - debutProcesseur) / static_cast<double>(CLOCKS_PER_SEC);
    if (!arbre) {
        std::cerr << "aucune stratégie en " << Lignes << " rangées\n";
        return 1;
    }
    const CoutStrategie cout = CoutDeLArbre(espace, *arbre, tous);
    const RechercheExacte::Compteurs& k = recherche.compteurs();
    std::cerr << "total " << cout.total << " rangées pour " << tous.size() << " codes (moyenne "
              << static_cast<double>(cout.total) / static_cast<double>(tous.size()) << "), pire "
              << cout.pire << ", " << NbNoeuds(*arbre) << " noeuds\n"
              << "durée " << secondes << " s, processeur " << processeur << " s\n"
              << "ensembles cherchés " << k.noeuds << ", tirés de la mémoire " << k.memoire
              << ", formes canoniques " << k.canoniques << ", rangées partagées " << k.rangees
              << ", cherchées plus bas " << k.rangeesVues << ", entrées en mémoire " << k.enMemoire
              << '\n';
    EcritLivre(std::cout, "LivreFacile",
               "Written by strategie_facile: the fewest rows in all (" +
                   std::to_string(cout.total) + ") that find every code within " +
                   std::to_string(Lignes) + " rows.",
               espace, *arbre);
}
