#include "Solveur.h"

#include "CodesPossibles.h"
#include "LivreOuvertures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace tavrel {

namespace {

// How a row splits the possible codes.
struct Partage {
    int groupes = 0;           // distinct counts it can get
    std::size_t pireReste = 0; // largest group, the win aside
    std::uint64_t carres = 0; // sum of the groups' squared sizes: n times the codes left on average
};

class Evaluateur {
public:
    Evaluateur(const EspaceCodes& espace, std::vector<EspaceCodes::Empreinte> codes)
        : espace_(espace), codes_(std::move(codes)) {}

    // Empty as soon as the row cannot reach `groupesMin` groups: it cannot be the best.
    std::optional<Partage> partage(IndiceCode rangee, int groupesMin = 0) const {
        std::array<std::uint32_t, NbReponses> taille{};
        const EspaceCodes::Empreinte e = espace_.empreinte(rangee);
        const std::uint8_t* communs = espace_.communs(e.multiset);
        Partage p;
        std::uint32_t plusGrand = 0;
        int restants = static_cast<int>(codes_.size());
        for (const EspaceCodes::Empreinte& code : codes_) {
            std::uint32_t& t = taille[static_cast<std::size_t>(espace_.reponse(e, communs, code))];
            p.groupes += t == 0;
            p.carres += 2 * t + 1; // (t + 1)^2 - t^2
            plusGrand = std::max(plusGrand, ++t);
            if (p.groupes + --restants < groupesMin)
                return std::nullopt;
        }
        // Only the row itself wins, so a group of two or more is never the win.
        const bool gagne = taille[static_cast<std::size_t>(7 * espace_.longueur())] != 0;
        p.pireReste = plusGrand >= 2 ? plusGrand : p.groupes > static_cast<int>(gagne) ? 1 : 0;
        return p;
    }

private:
    const EspaceCodes& espace_;
    std::vector<EspaceCodes::Empreinte> codes_;
};

// The colours that appear in a played row: the others are still interchangeable.
unsigned CouleursJouees(std::span<const Essai> essais) {
    unsigned masque = 0;
    for (const Essai& e : essais)
        for (int k = 0; k < e.rangee.longueur && k < LongueurMax; ++k)
            if (e.rangee.pions[static_cast<std::size_t>(k)] < NbCouleursMax)
                masque |= 1u << e.rangee.pions[static_cast<std::size_t>(k)];
    return masque;
}

// One row per class of rows that only a renaming of unplayed colours tells apart: the unplayed
// colours it uses come in increasing order of first appearance, from the smallest one. `pions`
// holds the row's pegs one a byte, as EspaceCodes packs them.
bool Representant(std::uint64_t pions, int longueur, unsigned jouees) {
    unsigned vues = jouees;
    for (int k = 0; k < longueur; ++k, pions >>= 8) {
        const unsigned bit = 1u << (pions & 0xFF);
        if (vues & bit)
            continue;
        // The smallest colour not yet seen nor played must come first.
        if (bit != (~vues & (vues + 1)))
            return false;
        vues |= bit;
    }
    return true;
}

// `n` items spread evenly over `source`.
template <class T> std::vector<T> Echantillon(const std::vector<T>& source, std::size_t n) {
    if (n >= source.size())
        return source;
    std::vector<T> pris;
    pris.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        pris.push_back(source[i * source.size() / n]);
    return pris;
}

// What playing `rangee` on the possible codes `possibles` (sorted) amounts to.
Proposition Decrit(const EspaceCodes& espace, const std::vector<IndiceCode>& possibles,
                   IndiceCode rangee) {
    std::vector<EspaceCodes::Empreinte> codes;
    codes.reserve(possibles.size());
    for (IndiceCode i : possibles)
        codes.push_back(espace.empreinte(i));
    Proposition p;
    p.rangee = espace.combinaison(rangee);
    p.possiblesAvant = possibles.size();
    p.pireReste = Evaluateur(espace, std::move(codes)).partage(rangee)->pireReste;
    p.possible = std::binary_search(possibles.begin(), possibles.end(), rangee);
    return p;
}

// Most groups; then a row that may be the code; then the fewest codes left on average (over the
// smaller worst group, it saves some rows at NORMAL and DIFFICILE and a game of eight rows).
auto Cle(const Partage& q, bool possible) {
    return std::make_tuple(q.groupes, possible, -static_cast<long long>(q.carres));
}

IndiceCode Cherche(const EspaceCodes& espace, std::span<const Essai> essais,
                   const std::vector<IndiceCode>& possibles, std::size_t budget) {
    if (possibles.size() <= 2)
        return possibles.front(); // it wins now, or the other one next row

    // The rows worth trying, one per class: those that may be the code, then the others.
    const unsigned jouees = CouleursJouees(essais);
    std::vector<IndiceCode> candidates;
    const int longueur = espace.longueur();
    for (IndiceCode i : possibles)
        if (Representant(espace.empreinte(i).pions, longueur, jouees))
            candidates.push_back(i);
    std::vector<IndiceCode> autres;
    bool autresLus = false;
    auto litAutres = [&] {
        auto suivant = possibles.begin();
        for (IndiceCode i = 0; i < espace.taille(); ++i) {
            const bool possible = suivant != possibles.end() && *suivant == i;
            suivant += possible;
            if (!possible && Representant(espace.empreinte(i).pions, longueur, jouees))
                autres.push_back(i);
        }
        autresLus = true;
    };

    // Within the budget: rows to try, and codes to count their groups on (all if it can be).
    std::size_t nbCandidates = candidates.size();
    std::size_t nbAutres = espace.taille(); // all of them, whatever their number
    std::size_t nbCodes = possibles.size();
    if (budget != SansLimite && (nbCandidates + nbAutres) * nbCodes > budget) {
        litAutres();
        constexpr std::size_t MinRangees = 64;
        const std::size_t nbRangees =
            std::max(MinRangees, std::min(budget / nbCodes, nbCandidates + autres.size()));
        nbCodes = std::clamp<std::size_t>(budget / nbRangees, 1, nbCodes);
        // The possible codes first (they alone may win): half the rows, or more if few others.
        nbAutres = std::min(autres.size(), nbRangees - nbRangees / 2);
        nbCandidates = std::min(nbCandidates, nbRangees - nbAutres);
        nbAutres = nbRangees - nbCandidates;
    }
    std::vector<EspaceCodes::Empreinte> codes;
    for (IndiceCode i : Echantillon(possibles, nbCodes))
        codes.push_back(espace.empreinte(i));
    Evaluateur evaluateur(espace, std::move(codes));

    IndiceCode meilleure = 0;
    std::optional<decltype(Cle(Partage{}, false))> meilleureCle;
    // A row is worth counting out only while it can still beat the best so far: as many groups
    // when both may be the code, one more when only the best may.
    const auto essaie = [&](IndiceCode i, bool possible) {
        const int groupesMin =
            !meilleureCle ? 0
                          : std::get<0>(*meilleureCle) + (std::get<1>(*meilleureCle) > possible);
        const std::optional<Partage> p = evaluateur.partage(i, groupesMin);
        if (!p)
            return;
        const auto c = Cle(*p, possible);
        if (!meilleureCle || c > *meilleureCle) {
            meilleure = i;
            meilleureCle = c;
        }
    };
    for (IndiceCode i : Echantillon(candidates, nbCandidates))
        essaie(i, true);
    // A possible code that tells every code apart cannot be bettered.
    if (meilleureCle && std::get<0>(*meilleureCle) == static_cast<int>(nbCodes))
        return meilleure;
    if (!autresLus)
        litAutres();
    for (IndiceCode i : Echantillon(autres, nbAutres))
        essaie(i, false);
    return meilleure;
}

} // namespace

std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais, std::size_t budget) {
    return ChercheProposition(espace, essais, CodesPossibles(espace, essais), budget);
}

std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              const std::vector<IndiceCode>& possibles,
                                              std::size_t budget) {
    if (possibles.empty())
        return std::nullopt;
    return Decrit(espace, possibles, Cherche(espace, essais, possibles, budget));
}

std::optional<Proposition> ProposeLigne(const EspaceCodes& espace, std::span<const Essai> essais) {
    return ProposeLigne(espace, essais, CodesPossibles(espace, essais));
}

std::optional<Proposition> ProposeLigne(const EspaceCodes& espace, std::span<const Essai> essais,
                                        const std::vector<IndiceCode>& possibles) {
    if (possibles.empty())
        return std::nullopt;
    // The book was worked out for the levels' codes: six colours, repeats allowed.
    const bool livreValable = espace.couleurs() == NbCouleurs && espace.repetitions();
    const std::optional<Combinaison> livre =
        livreValable ? PropositionDuLivre(espace.longueur(), essais) : std::nullopt;
    const std::optional<IndiceCode> rangee = livre ? espace.indice(*livre) : std::nullopt;
    return Decrit(espace, possibles,
                  rangee ? *rangee : Cherche(espace, essais, possibles, BudgetParDefaut));
}

} // namespace tavrel
