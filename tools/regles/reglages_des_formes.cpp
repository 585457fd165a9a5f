// Writes src/game/ReglagesDesFormes.inc to its standard output: for every form but the levels',
// the criterion the solver follows there (kept as the table already has it: the bilan benchmark
// chooses it) and the first row the search finds by it with no limit on its scorings; at forms of
// more than 5 000 codes, the second row after each answer to the first as well. Run by hand after
// a change of criterion:
//     build/tools/regles/reglages_des_formes > src/game/ReglagesDesFormes.inc
// Spread over the machine's cores; some minutes.

#include "CodesPossibles.h"
#include "EspaceCodes.h"
#include "Solveur.h"

#include <cstdio>
#include <future>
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

const char* NomCritere(Critere c) {
    switch (c) {
    case Critere::PlusDeParts:
        return "PlusDeParts";
    case Critere::Entropie:
        return "Entropie";
    case Critere::TailleAttendue:
        return "TailleAttendue";
    case Critere::PlusDePartsSimple:
        return "PlusDePartsSimple";
    }
    return "";
}

struct Forme {
    int longueur, couleurs;
    bool repetitions;
    std::string ligne;                 // its row of ReglagesDesFormes
    std::vector<std::string> secondes; // its rows of SecondesLignes
};

Forme Travaille(int longueur, int couleurs, bool repetitions) {
    const EspaceCodes espace(longueur, couleurs, repetitions);
    const std::vector<IndiceCode> tous = CodesPossibles(espace, {});
    const Combinaison premiere = ChercheProposition(espace, {}, tous, SansLimite)->rangee;
    const char* oui = repetitions ? "true" : "false";
    Forme f{longueur, couleurs, repetitions, {}, {}};
    char texte[160];
    std::snprintf(texte, sizeof texte, "    {%d, %d, %s, Critere::%s, \"%s\"},", longueur, couleurs,
                  oui, NomCritere(CritereDe(espace)), Chiffres(premiere).c_str());
    f.ligne = texte;
    constexpr std::size_t AuDelaDe = 5'000;
    if (espace.taille() <= AuDelaDe)
        return f;
    std::vector<std::future<std::string>> secondes;
    for (int r = 0; r < NbReponses; ++r) {
        const Essai essai{premiere, ComptageDe(r)};
        if (r == 7 * longueur || essai.comptage.bienPlaces + essai.comptage.malPlaces > longueur)
            continue;
        const std::vector<IndiceCode> possibles = Filtre(espace, tous, essai);
        if (possibles.size() <= 2)
            continue;
        secondes.push_back(std::async(std::launch::async, [&espace, essai, possibles, r, longueur,
                                                           couleurs, oui] {
            const std::vector<Essai> essais{essai};
            const Combinaison c = ChercheProposition(espace, essais, possibles, SansLimite)->rangee;
            char t[120];
            std::snprintf(t, sizeof t, "    {%d, %d, %s, %d, \"%s\"},", longueur, couleurs, oui, r,
                          Chiffres(c).c_str());
            return std::string(t);
        }));
    }
    for (auto& s : secondes)
        f.secondes.push_back(s.get());
    return f;
}

} // namespace

int main() {
    std::vector<std::future<Forme>> formes;
    for (int repetitions : {0, 1})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs)
                if ((repetitions || longueur <= couleurs) &&
                    !(repetitions && couleurs == NbCouleurs && longueur >= 4))
                    formes.push_back(std::async(std::launch::async, Travaille, longueur, couleurs,
                                                repetitions != 0));
    std::vector<Forme> faites;
    std::size_t nbSecondes = 0;
    for (auto& f : formes) {
        faites.push_back(f.get());
        nbSecondes += faites.back().secondes.size();
    }
    std::printf(
        "// The criteria chosen by the bilan benchmark (bench_solveur, BilanDesFormes); the "
        "rows written by\n// reglages_des_formes (tools/regles), which works them out by "
        "the search with no limit.\n");
    std::printf("inline constexpr std::array<ReglageForme, %zu> ReglagesDesFormes{{\n",
                faites.size());
    for (const Forme& f : faites)
        std::printf("%s\n", f.ligne.c_str());
    std::printf("}};\n\ninline constexpr std::array<SecondeLigne, %zu> SecondesLignes{{\n",
                nbSecondes);
    for (const Forme& f : faites)
        for (const std::string& s : f.secondes)
            std::printf("%s\n", s.c_str());
    std::printf("}};\n");
}
