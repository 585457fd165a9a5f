#include "ReglesUnCoup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>

namespace tavrel {

namespace {

// How well a row splits the possible codes by the rule's measure: the larger the better.
double Mesure(RegleUnCoup regle, const std::array<std::uint32_t, NbReponses>& taille) {
    switch (regle) {
    case RegleUnCoup::TailleAttendue: {
        double carres = 0; // exact: integers well below 2^53
        for (std::uint32_t t : taille)
            carres += static_cast<double>(t) * t;
        return -carres;
    }
    case RegleUnCoup::Entropie: {
        // n times the entropy is n log n - sum t log t: the sum alone orders the rows. Each term
        // in fixed point (2^-32), so that rows whose sums are equal tie exactly: many are, as
        // 4 log 4 = 8 = 4 (2 log 2).
        std::int64_t somme = 0;
        for (std::uint32_t t : taille)
            if (t > 1)
                somme += std::llround(std::ldexp(t * std::log2(static_cast<double>(t)), 32));
        return -static_cast<double>(somme);
    }
    case RegleUnCoup::PlusDeParts:
        return static_cast<double>(
            std::count_if(taille.begin(), taille.end(), [](std::uint32_t t) { return t != 0; }));
    }
    return 0;
}

// Whether `i` is the lowest number of its class: the colours outside `jouees` it uses come in
// increasing order of first appearance, from the smallest of them.
bool PlusBasDeSaClasse(const Combinaison& c, unsigned jouees) {
    unsigned vues = jouees;
    for (int k = 0; k < c.longueur; ++k) {
        const int couleur = c.pions[static_cast<std::size_t>(k)];
        if (vues & (1u << couleur))
            continue;
        for (int plusPetite = 0; plusPetite < couleur; ++plusPetite)
            if (!(vues & (1u << plusPetite)))
                return false;
        vues |= 1u << couleur;
    }
    return true;
}

struct Meilleure {
    double mesure = 0;
    bool possible = false;
    IndiceCode rangee = 0;
    bool trouvee = false;
    bool vaMieuxQue(const Meilleure& autre) const {
        if (!autre.trouvee)
            return trouvee;
        if (!trouvee)
            return false;
        if (mesure != autre.mesure)
            return mesure > autre.mesure;
        if (possible != autre.possible)
            return possible;
        return rangee < autre.rangee;
    }
};

} // namespace

std::string_view NomRegle(RegleUnCoup regle) {
    switch (regle) {
    case RegleUnCoup::TailleAttendue:
        return "taille attendue";
    case RegleUnCoup::Entropie:
        return "entropie";
    case RegleUnCoup::PlusDeParts:
        return "plus de parts";
    }
    return {};
}

IndiceCode RangeeDeLaRegle(RegleUnCoup regle, const EspaceCodes& espace,
                           std::span<const Essai> essais, const std::vector<IndiceCode>& possibles,
                           unsigned fils) {
    unsigned jouees = 0;
    for (const Essai& e : essais)
        for (int k = 0; k < e.rangee.longueur; ++k)
            jouees |= 1u << e.rangee.pions[static_cast<std::size_t>(k)];
    std::vector<IndiceCode> rangees;
    for (IndiceCode i = 0; i < espace.taille(); ++i)
        if (PlusBasDeSaClasse(espace.combinaison(i), jouees))
            rangees.push_back(i);
    std::vector<EspaceCodes::Empreinte> codes;
    codes.reserve(possibles.size());
    for (IndiceCode i : possibles)
        codes.push_back(espace.empreinte(i));

    // Each thread counts out a stride of the rows; the best of each is compared at the end, the
    // order being total, so that the result does not depend on the threads.
    constexpr double AssezPourUnFil = 2e6;
    const double travail = static_cast<double>(rangees.size()) * static_cast<double>(codes.size());
    const unsigned n =
        std::max(1u, std::min<unsigned>(fils, static_cast<unsigned>(travail / AssezPourUnFil)));
    std::vector<Meilleure> meilleures(n);
    auto compte = [&](unsigned f) {
        Meilleure& m = meilleures[f];
        for (std::size_t j = f; j < rangees.size(); j += n) {
            const IndiceCode r = rangees[j];
            const EspaceCodes::Empreinte e = espace.empreinte(r);
            const std::uint8_t* communs = espace.communs(e.multiset);
            std::array<std::uint32_t, NbReponses> taille{};
            for (const EspaceCodes::Empreinte& code : codes)
                ++taille[static_cast<std::size_t>(espace.reponse(e, communs, code))];
            Meilleure c{Mesure(regle, taille),
                        std::binary_search(possibles.begin(), possibles.end(), r), r, true};
            if (c.vaMieuxQue(m))
                m = c;
        }
    };
    if (n == 1) {
        compte(0);
    } else {
        std::vector<std::thread> threads;
        for (unsigned f = 0; f < n; ++f)
            threads.emplace_back(compte, f);
        for (std::thread& t : threads)
            t.join();
    }
    Meilleure m;
    for (const Meilleure& c : meilleures)
        if (c.vaMieuxQue(m))
            m = c;
    return m.rangee;
}

BilanSolveur BilanDeLaRegleUnCoup(RegleUnCoup regle, const EspaceCodes& espace,
                                  std::span<const IndiceCode> codes, int lignes, unsigned fils) {
    return BilanDeLaRegle(
        espace,
        [regle, fils](const EspaceCodes& e, std::span<const Essai> essais,
                      const std::vector<IndiceCode>& possibles) {
            return RangeeDeLaRegle(regle, e, essais, possibles, fils);
        },
        codes, lignes);
}

} // namespace tavrel
