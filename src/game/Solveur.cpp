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
    double entropie = 0;      // n times the entropy of the groups, less n log n: minus sum t log t
};

// How far a row's count may go before it cannot beat the best row so far.
struct Borne {
    int groupesMin = 0;                                                  // no fewer groups
    std::uint64_t carresMax = std::numeric_limits<std::uint64_t>::max(); // no larger sum of squares
};

class Evaluateur {
public:
    Evaluateur(const EspaceCodes& espace, std::vector<EspaceCodes::Empreinte> codes,
               Critere critere = Critere::PlusDeParts)
        : espace_(espace), codes_(std::move(codes)), critere_(critere) {}

    // Empty as soon as the row cannot stay within `borne`: it cannot be the best.
    std::optional<Partage> partage(IndiceCode rangee, Borne borne = {}) const {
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
            if (p.groupes + --restants < borne.groupesMin || p.carres > borne.carresMax)
                return std::nullopt;
        }
        // Only the row itself wins, so a group of two or more is never the win.
        const bool gagne = taille[static_cast<std::size_t>(7 * espace_.longueur())] != 0;
        p.pireReste = plusGrand >= 2 ? plusGrand : p.groupes > static_cast<int>(gagne) ? 1 : 0;
        if (critere_ == Critere::Entropie) {
            // Summed from the smallest group up: rows of the same group sizes tie exactly.
            std::sort(taille.begin(), taille.end());
            for (std::uint32_t t : taille)
                if (t > 1)
                    p.entropie -= t * std::log2(static_cast<double>(t));
        }
        return p;
    }

private:
    const EspaceCodes& espace_;
    std::vector<EspaceCodes::Empreinte> codes_;
    Critere critere_;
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

// The levels' codes, six colours with repeats at four to six pegs: the book's.
bool DesNiveaux(const EspaceCodes& espace) {
    return espace.couleurs() == NbCouleurs && espace.repetitions() && espace.longueur() >= 4;
}

// What is worked out ahead for a form's codes: the criterion that plays them best of the three
// (fewest rows on average over every code, within the fewest rows at worst; over a sample of
// 2 000 beyond 50 000 codes), and the first row the search finds with no limit by it (palette
// numbers, one digit a peg). The bilan benchmark (bench_solveur) measures the criteria; a test
// checks each first row against the search.
struct ReglageForme {
    int longueur;
    int couleurs;
    bool repetitions;
    Critere critere;
    std::string_view premiere;
};
// At the forms whose second row the search could not count out within its budget, that row too,
// after each answer to the first (ReponseDe) that leaves more than two codes.
struct SecondeLigne {
    int longueur;
    int couleurs;
    bool repetitions;
    int reponse;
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

std::optional<Combinaison> SecondeLigneDe(const EspaceCodes& espace, const Essai& premiere) {
    const std::optional<Combinaison> ouverture = PremiereLigneDe(espace);
    const Comptage c = premiere.comptage;
    if (!ouverture || premiere.rangee != *ouverture || c.bienPlaces < 0 || c.malPlaces < 0 ||
        c.bienPlaces + c.malPlaces > espace.longueur())
        return std::nullopt;
    for (const SecondeLigne& s : SecondesLignes)
        if (s.longueur == espace.longueur() && s.couleurs == espace.couleurs() &&
            s.repetitions == espace.repetitions() && s.reponse == ReponseDe(c))
            return Lue(s.rangee);
    return std::nullopt;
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
    else if (!ecrite && essais.size() == 1)
        ecrite = SecondeLigneDe(espace, essais.front());
    const std::optional<IndiceCode> rangee = ecrite ? espace.indice(*ecrite) : std::nullopt;
    return Decrit(espace, possibles,
                  rangee ? *rangee
                         : Cherche(espace, essais, possibles, BudgetDe(espace), CritereDe(espace)));
}

} // namespace tavrel
