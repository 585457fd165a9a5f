#include "Solveur.h"

#include "CodesPossibles.h"
#include "LivreOuvertures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>

namespace tavrel {

namespace {

// How a row splits the possible codes.
struct Partage {
    int groupes = 0;           // distinct counts it can get
    std::size_t pireReste = 0; // largest group, the win aside
    std::uint64_t carres = 0; // sum of the groups' squared sizes: n times the codes left on average
    // n times the entropy of the groups less n log2 n, minus sum t log2 t, in units of 2^-32.
    double entropie = 0;
};

// How far a row's count may go before it cannot beat the best row so far.
struct Borne {
    int groupesMin = 0;                                                  // no fewer groups
    std::uint64_t carresMax = std::numeric_limits<std::uint64_t>::max(); // no larger sum of squares
};

// t log2 t for every group size t a space can have, times 2^32 and rounded: summed over the
// groups, n times the entropy less n log2 n, exactly and in any order. Built on first use.
const std::vector<std::int64_t>& TLogT() {
    static const std::vector<std::int64_t> table = [] {
        constexpr std::size_t PlusGrandEspace = 262'144; // 8^6
        std::vector<std::int64_t> t(PlusGrandEspace + 1, 0);
        for (std::size_t n = 2; n < t.size(); ++n)
            t[n] = std::llround(
                std::ldexp(static_cast<double>(n) * std::log2(static_cast<double>(n)), 32));
        return t;
    }();
    return table;
}

class Evaluateur {
public:
    Evaluateur(const EspaceCodes& espace, std::vector<EspaceCodes::Empreinte> codes,
               Critere critere = Critere::PlusDeParts)
        : espace_(espace), codes_(std::move(codes)), critere_(critere) {
        for (int bien = 0; bien <= espace.longueur(); ++bien)
            for (int mal = 0; bien + mal <= espace.longueur(); ++mal)
                reponses_.push_back(static_cast<std::uint8_t>(ReponseDe({bien, mal})));
    }

    // Empty as soon as the row cannot stay within `borne`: it cannot be the best.
    std::optional<Partage> partage(IndiceCode rangee, Borne borne = {}) const {
        std::array<std::uint32_t, NbReponses> taille{};
        const EspaceCodes::Empreinte e = espace_.empreinte(rangee);
        const std::uint8_t* communs = espace_.communs(e.multiset);
        Partage p;
        if (critere_ == Critere::Entropie) {
            // The entropy (and the sum of squares) alone, with nothing to cut the count short.
            for (const EspaceCodes::Empreinte& code : codes_)
                ++taille[static_cast<std::size_t>(espace_.reponse(e, communs, code))];
            const std::vector<std::int64_t>& tLogT = TLogT();
            std::int64_t somme = 0;
            for (std::uint8_t r : reponses_) {
                const std::uint32_t t = taille[r];
                somme += tLogT[t];
                p.carres += std::uint64_t{t} * t;
            }
            p.entropie = -static_cast<double>(somme); // in fixed point: the same in any order
            return p;
        }
        std::uint32_t plusGrand = 0;
        int restants = static_cast<int>(codes_.size());
        for (const EspaceCodes::Empreinte& code : codes_) {
            std::uint32_t& t = taille[static_cast<std::size_t>(espace_.reponse(e, communs, code))];
            p.groupes += t == 0;
            p.carres += 2 * t + 1; // (t + 1)^2 - t^2
            plusGrand = std::max(plusGrand, ++t);
            if (p.groupes + --restants < borne.groupesMin || p.carres > borne.carresMax)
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
    Critere critere_;
    std::vector<std::uint8_t> reponses_; // the answers a row can get: bien + mal <= pegs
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

// The criterion's measure, the larger the better; then a row that may be the code; then, for
// the most groups, the fewest codes left on average (over the smaller worst group, it saves some
// rows at NORMAL and DIFFICILE and a game of eight rows).
std::tuple<double, bool, double> Cle(Critere critere, const Partage& q, bool possible) {
    const auto carres = static_cast<double>(q.carres); // exact: far below 2^53
    switch (critere) {
    case Critere::Entropie:
        return {q.entropie, possible, 0.0};
    case Critere::TailleAttendue:
        return {-carres, possible, 0.0};
    case Critere::PlusDePartsSimple:
        return {static_cast<double>(q.groupes), possible, 0.0};
    case Critere::PlusDeParts:
        break;
    }
    return {static_cast<double>(q.groupes), possible, -carres};
}

// The levels' codes, six colours with repeats at four to six pegs: the book's.
bool DesNiveaux(const EspaceCodes& espace) {
    return espace.couleurs() == NbCouleurs && espace.repetitions() && espace.longueur() >= 4;
}

// Past the budget at a form without a book: every row (or a spread sample of them, the possible
// codes first, when even that is too many) is counted on a spread sample of the codes, and the
// few that fare best there are counted again on all of them, which chooses between them as the
// whole search would. About half the budget each.
IndiceCode EnDeuxTemps(const EspaceCodes& espace, const std::vector<IndiceCode>& candidates,
                       const std::vector<IndiceCode>& autres,
                       const std::vector<IndiceCode>& possibles, std::size_t budget,
                       Critere critere) {
    const std::size_t n = possibles.size();
    // A row costs some scorings' worth beyond its codes' (its groups set up and measured).
    constexpr std::size_t SurcoutRangee = 32;
    constexpr std::size_t MinRetenues = 16, MaxRetenues = 256, MinCodes = 64;
    const std::size_t toutes = candidates.size() + autres.size();
    std::size_t retenues = std::clamp<std::size_t>(budget / 2 / n, MinRetenues, MaxRetenues);
    std::size_t reste = budget - std::min(budget, retenues * (n + SurcoutRangee));
    std::size_t nbCodes = std::min(n, std::max(MinCodes, reste / toutes > SurcoutRangee
                                                             ? reste / toutes - SurcoutRangee
                                                             : std::size_t{0}));
    if (nbCodes >= n) { // the first count is on every code: it is the only one
        retenues = 1;
        reste = budget;
    }
    const std::size_t prises =
        std::clamp<std::size_t>(reste / (nbCodes + SurcoutRangee), 1, toutes);
    std::size_t nbAutres = std::min(autres.size(), prises - prises / 2);
    const std::size_t nbCandidates = std::min(candidates.size(), prises - nbAutres);
    nbAutres = prises - nbCandidates;

    std::vector<EspaceCodes::Empreinte> codes;
    for (IndiceCode i : Echantillon(possibles, nbCodes))
        codes.push_back(espace.empreinte(i));
    const Evaluateur apercu(espace, std::move(codes), critere);
    using Notee = std::pair<decltype(Cle(critere, Partage{}, false)), IndiceCode>;
    // The best first; between rows that fare alike, the lowest number.
    const auto mieux = [](const Notee& a, const Notee& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
    // The `retenues` best so far, as a heap whose top is the worst of them.
    std::vector<Notee> notees;
    notees.reserve(retenues + 1);
    const auto note = [&](IndiceCode i, bool possible) {
        Notee n{Cle(critere, *apercu.partage(i), possible), i};
        if (notees.size() == retenues && !mieux(n, notees.front()))
            return; // no better than the worst kept
        notees.push_back(n);
        std::push_heap(notees.begin(), notees.end(), mieux);
        if (notees.size() > retenues) {
            std::pop_heap(notees.begin(), notees.end(), mieux);
            notees.pop_back();
        }
    };
    for (IndiceCode i : Echantillon(candidates, nbCandidates))
        note(i, true);
    for (IndiceCode i : Echantillon(autres, nbAutres))
        note(i, false);
    if (nbCodes >= n)
        return notees.front().second;

    codes.clear();
    for (IndiceCode i : possibles)
        codes.push_back(espace.empreinte(i));
    const Evaluateur evaluateur(espace, std::move(codes), critere);
    for (Notee& r : notees)
        r.first = Cle(critere, *evaluateur.partage(r.second), std::get<1>(r.first));
    return std::min_element(notees.begin(), notees.end(), mieux)->second;
}

IndiceCode Cherche(const EspaceCodes& espace, std::span<const Essai> essais,
                   const std::vector<IndiceCode>& possibles, std::size_t budget, Critere critere) {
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
        if (!DesNiveaux(espace))
            return EnDeuxTemps(espace, candidates, autres, possibles, budget, critere);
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
    Evaluateur evaluateur(espace, std::move(codes), critere);

    IndiceCode meilleure = 0;
    std::optional<decltype(Cle(critere, Partage{}, false))> meilleureCle;
    std::uint64_t meilleursCarres = 0;
    // A row is worth counting out only while it can still beat the best so far: as many groups
    // (or no larger sum of squares) when both may be the code, one more group (a smaller sum)
    // when only the best may.
    const auto essaie = [&](IndiceCode i, bool possible) {
        Borne borne;
        if (meilleureCle) {
            const bool plus = std::get<1>(*meilleureCle) > possible;
            if (critere == Critere::PlusDeParts || critere == Critere::PlusDePartsSimple)
                borne.groupesMin = static_cast<int>(std::get<0>(*meilleureCle)) + plus;
            else if (critere == Critere::TailleAttendue)
                borne.carresMax = meilleursCarres - plus;
        }
        const std::optional<Partage> p = evaluateur.partage(i, borne);
        if (!p)
            return;
        const auto c = Cle(critere, *p, possible);
        if (!meilleureCle || c > *meilleureCle) {
            meilleure = i;
            meilleureCle = c;
            meilleursCarres = p->carres;
        }
    };
    for (IndiceCode i : Echantillon(candidates, nbCandidates))
        essaie(i, true);
    // A possible code that tells every code apart cannot be bettered.
    if (meilleureCle && meilleursCarres == nbCodes)
        return meilleure;
    if (!autresLus)
        litAutres();
    for (IndiceCode i : Echantillon(autres, nbAutres))
        essaie(i, false);
    return meilleure;
}

// What is worked out ahead for a form's codes: the criterion that plays them best of the four
// (fewest rows on average over every code, no longer at worst than the best one-step rule; over
// a sample of 2 000 beyond 50 000 codes), and the first row the search finds with no limit by it
// (palette numbers, one digit a peg). The bilan benchmark (bench_solveur) measures the solver;
// the tests check the written rows against the search.
struct ReglageForme {
    int longueur;
    int couleurs;
    bool repetitions;
    Critere critere;
    std::string_view premiere;
};
// At the forms whose second and third rows the search could not count out within its budget,
// those rows too: after each answer to the first row (ReponseDe) that leaves more than two codes,
// and after each answer to that second row that does (`seconde`, -1 for the second row itself).
struct LigneEcrite {
    int longueur;
    int couleurs;
    bool repetitions;
    int premiere;
    int seconde;
    std::string_view rangee;
};

#include "ReglagesDesFormes.inc"

Combinaison Lue(std::string_view chiffres) {
    Combinaison c{static_cast<int>(chiffres.size()), {}};
    for (std::size_t k = 0; k < chiffres.size() && k < c.pions.size(); ++k)
        c.pions[k] = static_cast<std::uint8_t>(chiffres[k] - '0');
    return c;
}

const ReglageForme* ReglageDe(const EspaceCodes& espace) {
    if (DesNiveaux(espace))
        return nullptr;
    for (const ReglageForme& r : ReglagesDesFormes)
        if (r.longueur == espace.longueur() && r.couleurs == espace.couleurs() &&
            r.repetitions == espace.repetitions())
            return &r;
    return nullptr;
}

} // namespace

Critere CritereDe(const EspaceCodes& espace) {
    const ReglageForme* r = ReglageDe(espace);
    return r ? r->critere : Critere::PlusDeParts;
}

std::size_t BudgetDe(const EspaceCodes& espace) {
    return DesNiveaux(espace) ? BudgetParDefaut : BudgetDesFormes;
}

std::optional<Combinaison> PremiereLigneDe(const EspaceCodes& espace) {
    const ReglageForme* r = ReglageDe(espace);
    if (!r || r->premiere.size() != static_cast<std::size_t>(espace.longueur()))
        return std::nullopt;
    return Lue(r->premiere);
}

namespace {

// The written row after the answers `premiere` and `seconde` (-1: the second row).
std::optional<Combinaison> Ecrite(const EspaceCodes& espace, int premiere, int seconde) {
    for (const LigneEcrite& l : LignesEcrites)
        if (l.longueur == espace.longueur() && l.couleurs == espace.couleurs() &&
            l.repetitions == espace.repetitions() && l.premiere == premiere && l.seconde == seconde)
            return Lue(l.rangee);
    return std::nullopt;
}

bool Valable(const EspaceCodes& espace, Comptage c) {
    return c.bienPlaces >= 0 && c.malPlaces >= 0 && c.bienPlaces + c.malPlaces <= espace.longueur();
}

} // namespace

std::optional<Combinaison> LigneEcriteDe(const EspaceCodes& espace, std::span<const Essai> essais) {
    if (essais.empty() || essais.size() > 2)
        return std::nullopt;
    const std::optional<Combinaison> ouverture = PremiereLigneDe(espace);
    if (!ouverture || essais[0].rangee != *ouverture || !Valable(espace, essais[0].comptage))
        return std::nullopt;
    const int premiere = ReponseDe(essais[0].comptage);
    const std::optional<Combinaison> seconde = Ecrite(espace, premiere, -1);
    if (essais.size() == 1 || !seconde)
        return seconde;
    if (essais[1].rangee != *seconde || !Valable(espace, essais[1].comptage))
        return std::nullopt;
    return Ecrite(espace, premiere, ReponseDe(essais[1].comptage));
}

std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais, std::size_t budget) {
    return ChercheProposition(espace, essais, CodesPossibles(espace, essais), budget);
}

std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              const std::vector<IndiceCode>& possibles,
                                              std::size_t budget) {
    return ChercheProposition(espace, essais, possibles, budget, CritereDe(espace));
}

std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              const std::vector<IndiceCode>& possibles,
                                              std::size_t budget, Critere critere) {
    if (possibles.empty())
        return std::nullopt;
    return Decrit(espace, possibles, Cherche(espace, essais, possibles, budget, critere));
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
    std::optional<Combinaison> ecrite =
        livreValable ? PropositionDuLivre(espace.longueur(), essais) : std::nullopt;
    if (!ecrite && essais.empty())
        ecrite = PremiereLigneDe(espace);
    else if (!ecrite)
        ecrite = LigneEcriteDe(espace, essais);
    const std::optional<IndiceCode> rangee = ecrite ? espace.indice(*ecrite) : std::nullopt;
    return Decrit(espace, possibles,
                  rangee ? *rangee
                         : Cherche(espace, essais, possibles, BudgetDe(espace), CritereDe(espace)));
}

} // namespace tavrel
