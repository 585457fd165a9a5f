/*
 * Finds the least total number of rows needed to find each code of a set within a given number of
 * rows, and the tree that achieves it. The constructor tabulates the answers and the renamings of
 * colours and positions; resout then runs a branch and bound in which a lower bound discards rows.
 * Sets that differ only by a renaming share one entry of memoire_, kept under canonical names, so
 * a stored row is renamed back before it is returned. The tree is built by asking resout again at
 * each group, and CoutDeLArbre replays a tree against the space itself, without those tables.
 */
#include "RechercheExacte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace tavrel {

namespace {

using Permutation = std::array<std::uint8_t, 6>;

// Every permutation of 0..n-1 (the rest left in place), in lexicographic order.
std::vector<Permutation> Permutations(int n) {
    // The identity comes first and so has index 0, which resout relies on to recognise it. For n =
    // 4 there are 24 permutations, with entries 4 and 5 unmoved.
    Permutation p{0, 1, 2, 3, 4, 5};
    std::vector<Permutation> toutes;
    do
        toutes.push_back(p);
    while (std::next_permutation(p.begin(), p.begin() + n));
    return toutes;
}

// Reads the permutation as a base-6 number with p[0] as the lowest digit, so distinct arrays get
// distinct numbers below 6^6 = 46656, the size of the index tables. The identity gives 44790.
int Numero(const Permutation& p) {
    int n = 0;
    for (int k = 5; k >= 0; --k)
        n = n * 6 + p[static_cast<std::size_t>(k)];
    return n;
}

// The maps of `n` items onto 0..n-1 that keep `signature` non-increasing: items of equal
// signature may go in any order among themselves.
template <class Signature>
std::vector<Permutation> Rangements(const std::vector<Signature>& signature, int n) {
    // With signatures 3, 5, 3, `ordre` is 1, 0, 2 and the blocks are [0, 1) and [1, 3): item 1
    // goes to 0, items 0 and 2 to 1 and 2 either way round, hence two maps. In general there are
    // as many as the product of the factorials of the block sizes.
    std::vector<int> ordre(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        ordre[static_cast<std::size_t>(i)] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return signature[static_cast<std::size_t>(a)] > signature[static_cast<std::size_t>(b)];
    });
    std::vector<std::pair<int, int>> blocs; // [debut, fin) in `ordre`
    for (int debut = 0; debut < n;) {
        int fin = debut + 1;
        while (fin < n &&
               signature[static_cast<std::size_t>(ordre[static_cast<std::size_t>(fin)])] ==
                   signature[static_cast<std::size_t>(ordre[static_cast<std::size_t>(debut)])])
            ++fin;
        blocs.emplace_back(debut, fin);
        debut = fin;
    }
    std::vector<Permutation> resultat;
    // Entries from n on keep their own value, so that Numero finds the map in the index tables.
    Permutation courante{0, 1, 2, 3, 4, 5};
    // A lambda cannot name itself, so it is handed to itself as `soi`. Each level fixes the
    // targets of one block, and a map is recorded once the last block is placed.
    auto suivant = [&](auto&& soi, std::size_t b) -> void {
        if (b == blocs.size()) {
            resultat.push_back(courante);
            return;
        }
        const auto [debut, fin] = blocs[b];
        // Filled in increasing order, as next_permutation has to start from the sorted sequence to
        // go through each arrangement once.
        std::vector<int> cibles;
        for (int k = debut; k < fin; ++k)
            cibles.push_back(k);
        do {
            for (int k = debut; k < fin; ++k)
                courante[static_cast<std::size_t>(ordre[static_cast<std::size_t>(k)])] =
                    static_cast<std::uint8_t>(cibles[static_cast<std::size_t>(k - debut)]);
            soi(soi, b + 1);
        } while (std::next_permutation(cibles.begin(), cibles.end()));
    };
    suivant(suivant, 0);
    return resultat;
}

} // namespace

std::size_t RechercheExacte::HachageCle::operator()(const Cle& c) const {
    // The rows left are part of the key: the same set can cost more, or be out of reach, with
    // fewer rows.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(c.lignes + 1);
    for (std::uint64_t m : c.bits) {
        h ^= m + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDULL;
    }
    return static_cast<std::size_t>(h ^ (h >> 33));
}

RechercheExacte::RechercheExacte(const EspaceCodes& espace)
    : espace_(espace), longueur_(espace.longueur()), nbCodes_(espace.taille()) {
    // Refused before the answer table is filled, whose size is the square of the number of codes:
    // 1296 codes already take 1 679 616 bytes.
    if (longueur_ > 5)
        throw std::invalid_argument("recherche exacte sur " + std::to_string(longueur_) + " pions");

    // The answers a row can get, numbered; the win last.
    std::vector<int> numero(NbReponses, -1);
    // All pegs but one well placed and the last one misplaced cannot happen, since that peg has no
    // other place to go. Leaving the pair out keeps the numbering dense and the bounds built on
    // nbReponses_ tight.
    for (int bien = 0; bien <= longueur_; ++bien)
        for (int mal = 0; bien + mal <= longueur_; ++mal)
            if (!(bien == longueur_ - 1 && mal == 1) && bien < longueur_) {
                numero[static_cast<std::size_t>(ReponseDe({bien, mal}))] =
                    static_cast<int>(reponseDe_.size());
                reponseDe_.push_back(ReponseDe({bien, mal}));
            }
    // Four pegs give 13 answers short of the win, so gagne_ is 13 and nbReponses_ 14.
    gagne_ = static_cast<int>(reponseDe_.size());
    numero[static_cast<std::size_t>(ReponseDe({longueur_, 0}))] = gagne_;
    reponseDe_.push_back(ReponseDe({longueur_, 0}));
    nbReponses_ = static_cast<int>(reponseDe_.size());
    reponse_.resize(nbCodes_ * nbCodes_);
    for (IndiceCode r = 0; r < nbCodes_; ++r)
        for (IndiceCode c = 0; c < nbCodes_; ++c)
            reponse_[r * nbCodes_ + c] =
                static_cast<std::uint8_t>(numero[static_cast<std::size_t>(espace.reponse(r, c))]);

    permCouleurs_ = Permutations(NbCouleurs);
    permPositions_ = Permutations(longueur_);
    // -1 marks the numbers that no permutation has.
    indicePermCouleurs_.assign(46656, -1);
    indicePermPositions_.assign(46656, -1);
    for (std::size_t i = 0; i < permCouleurs_.size(); ++i)
        indicePermCouleurs_[static_cast<std::size_t>(Numero(permCouleurs_[i]))] =
            static_cast<int>(i);
    for (std::size_t i = 0; i < permPositions_.size(); ++i)
        indicePermPositions_[static_cast<std::size_t>(Numero(permPositions_[i]))] =
            static_cast<int>(i);
    // Each image is looked up and dereferenced, so the space has to contain every renaming of its
    // own codes.
    parCouleur_.resize(permCouleurs_.size() * nbCodes_);
    parPosition_.resize(permPositions_.size() * nbCodes_);
    for (IndiceCode c = 0; c < nbCodes_; ++c) {
        const Combinaison code = espace.combinaison(c);
        for (std::size_t s = 0; s < permCouleurs_.size(); ++s) {
            Combinaison image = code;
            for (int k = 0; k < longueur_; ++k)
                image.pions[static_cast<std::size_t>(k)] =
                    permCouleurs_[s][code.pions[static_cast<std::size_t>(k)]];
            parCouleur_[s * nbCodes_ + c] = static_cast<Code>(*espace.indice(image));
        }
        for (std::size_t p = 0; p < permPositions_.size(); ++p) {
            Combinaison image = code;
            // The peg at position k moves to permPositions_[p][k]. inverse and the maps of
            // Rangements follow the same direction, from the old place to the new.
            for (int k = 0; k < longueur_; ++k)
                image.pions[permPositions_[p][static_cast<std::size_t>(k)]] =
                    code.pions[static_cast<std::size_t>(k)];
            parPosition_[p * nbCodes_ + c] = static_cast<Code>(*espace.indice(image));
        }
    }

    // At most one code is found in the first row, and each further row finds at most one code
    // per answer to the row before.
    long long parLigne = 1, cumul = 0;
    capacite_.push_back(0);
    for (int l = 1; l <= 12; ++l) {
        // With 14 answers the capacities run 0, 1, 14, 183, 2380. Both values are capped so that
        // the products cannot overflow.
        cumul = std::min<long long>(cumul + parLigne, 1'000'000'000);
        capacite_.push_back(cumul);
        parLigne = std::min<long long>(parLigne * (nbReponses_ - 1), 1'000'000'000);
    }
}

// The fewest rows in all for `n` codes within `lignes` rows, as if every row could split its
// codes into as many groups as there are answers: at most one code found in the first row,
// nbReponses_ - 1 in the second, and so on.
int RechercheExacte::borne(std::size_t n, int lignes) const {
    // With no row left, an empty set costs nothing and any other is out of reach.
    if (lignes <= 0)
        return n == 0 ? 0 : Infini;
    if (static_cast<long long>(n) > capacite_[static_cast<std::size_t>(std::min(lignes, 12))])
        return Infini;
    // With 14 answers, 20 codes cost at least 1 × 1 + 13 × 2 + 6 × 3 = 45. The true cost is never
    // below this, so pruning on it cannot lose the best row.
    long long reste = static_cast<long long>(n), total = 0, parLigne = 1;
    for (int l = 1; reste > 0; ++l) {
        const long long ici = std::min(reste, parLigne);
        total += ici * l;
        reste -= ici;
        parLigne *= nbReponses_ - 1;
    }
    return static_cast<int>(total);
}

// Takes a row stored under canonical names back to the caller's. Renaming colours and moving
// positions do not interfere, so each permutation is inverted separately.
RechercheExacte::Code RechercheExacte::inverse(const Renommage& r, Code c) const {
    Permutation couleur{}, position{0, 1, 2, 3, 4, 5};
    for (std::size_t k = 0; k < 6; ++k)
        couleur[permCouleurs_[r.couleur][k]] = static_cast<std::uint8_t>(k);
    // Only the first longueur_ places move; the others must stay in place for Numero to find the
    // inverse.
    for (std::size_t k = 0; k < static_cast<std::size_t>(longueur_); ++k)
        position[permPositions_[r.position][k]] = static_cast<std::uint8_t>(k);
    const Renommage inv{
        static_cast<std::uint16_t>(indicePermCouleurs_[static_cast<std::size_t>(Numero(couleur))]),
        static_cast<std::uint8_t>(
            indicePermPositions_[static_cast<std::size_t>(Numero(position))])};
    return applique(inv, c);
}

bool RechercheExacte::separeTout(Code rangee, const Ensemble& s) const {
    std::uint64_t vues = 0;
    const std::uint8_t* ligne = &reponse_[rangee * nbCodes_];
    for (Code c : s) {
        // One bit per answer number: five pegs give 20 answers, well within 64 bits.
        const std::uint64_t bit = std::uint64_t{1} << ligne[c];
        if (vues & bit)
            return false;
        vues |= bit;
    }
    return true;
}

// Two rows left: the next row must tell every code apart; best when it is one of them.
int RechercheExacte::resoutADeuxLignes(const Ensemble& s, Code& meilleure) const {
    const int n = static_cast<int>(s.size());
    for (Code c : s)
        if (separeTout(c, s)) {
            // This row wins for one code and the others take two rows: 1 + 2(n - 1), or 9 for five
            // codes.
            meilleure = c;
            return 2 * n - 1;
        }
    for (Code c = 0; c < nbCodes_; ++c)
        if (separeTout(c, s)) {
            // A row outside the set wins nothing itself, so each code takes two rows: 10 for five
            // codes.
            meilleure = c;
            return 2 * n;
        }
    return Infini;
}

// Returns the renamings that put colours and positions in decreasing order of signature. Sets that
// are renamings of each other have the same signatures up to order, so they reach the same images
// here, which lets canonique try far fewer than all the renamings.
std::vector<RechercheExacte::Renommage> RechercheExacte::renommagesTries(const Ensemble& s) const {
    // How many codes of the set have each colour at each position.
    std::array<std::array<int, 6>, 6> nb{};
    for (Code c : s) {
        // The pegs are packed one to a byte, the first position lowest.
        std::uint64_t pions = espace_.empreinte(c).pions;
        for (int k = 0; k < longueur_; ++k, pions >>= 8)
            ++nb[static_cast<std::size_t>(k)][pions & 0xFF];
    }
    // A colour's signature ignores positions, a position's ignores colours: a renaming of one
    // keeps the other's signatures.
    std::vector<std::array<int, 7>> signatureCouleur(6);
    for (std::size_t c = 0; c < 6; ++c) {
        std::array<int, 7>& sig = signatureCouleur[c];
        for (std::size_t k = 0; k < static_cast<std::size_t>(longueur_); ++k) {
            sig[0] += nb[k][c];
            sig[k + 1] = nb[k][c];
        }
        // Sorting the counts per position makes the signature independent of the order of
        // positions; the total in sig[0] stays in front and is compared first.
        std::sort(sig.begin() + 1, sig.end(), std::greater<>());
    }
    std::vector<std::array<int, 6>> signaturePosition(static_cast<std::size_t>(longueur_));
    for (std::size_t k = 0; k < static_cast<std::size_t>(longueur_); ++k) {
        signaturePosition[k] = nb[k];
        std::sort(signaturePosition[k].begin(), signaturePosition[k].end(), std::greater<>());
    }
    std::vector<Renommage> renommages;
    const std::vector<Permutation> couleurs = Rangements(signatureCouleur, NbCouleurs);
    const std::vector<Permutation> positions = Rangements(signaturePosition, longueur_);
    // If no two signatures are equal there is a single renaming; if all six colours and all four
    // positions tie, there are 720 × 24 = 17280.
    renommages.reserve(couleurs.size() * positions.size());
    for (const Permutation& c : couleurs)
        for (const Permutation& p : positions)
            renommages.push_back({static_cast<std::uint16_t>(
                                      indicePermCouleurs_[static_cast<std::size_t>(Numero(c))]),
                                  static_cast<std::uint8_t>(
                                      indicePermPositions_[static_cast<std::size_t>(Numero(p))])});
    return renommages;
}

// Writes the set as a bitmap under each sorted renaming and keeps the smallest in lexicographic
// order. `renommage` receives the one that leads from `s` to that image, which inverse needs
// later.
std::vector<std::uint64_t> RechercheExacte::canonique(const Ensemble& s, Renommage& renommage) {
    ++compteurs_.canoniques;
    // Rounded up: 1296 codes take 21 words.
    const std::size_t mots = (nbCodes_ + 63) / 64;
    std::vector<std::uint64_t> meilleure, image(mots);
    for (const Renommage& r : renommagesTries(s)) {
        std::fill(image.begin(), image.end(), 0);
        for (Code c : s) {
            const Code i = applique(r, c);
            image[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        if (meilleure.empty() || image < meilleure) {
            meilleure = image;
            renommage = r;
        }
    }
    return meilleure;
}

// When the result is at most `limite`, it is the exact cost and `meilleure` a row that reaches it.
// Otherwise it is only a lower bound above `limite`, and `meilleure` may be left untouched.
int RechercheExacte::resout(const Ensemble& s, int lignes, int limite, Code& meilleure) {
    const std::size_t n = s.size();
    if (n == 0)
        return 0;
    // This also settles too few rows: with one row left and two codes, or none left and one code,
    // the bound is Infini. The cases below can therefore count on having enough rows.
    int plancher = borne(n, lignes);
    if (plancher > limite)
        return plancher;
    if (n == 1) {
        meilleure = s[0];
        return 1;
    }
    if (n == 2) {
        // One code in the first row, the other in the second: 1 + 2.
        meilleure = s[0];
        return 3;
    }
    if (lignes == 2)
        return resoutADeuxLignes(s, meilleure);
    // A code of the set that tells all the others apart reaches the bound.
    if (n <= static_cast<std::size_t>(nbReponses_))
        for (Code c : s)
            if (separeTout(c, s)) {
                // Seven codes cost 1 + 6 × 2 = 13, the very value borne gives, so no other row can
                // do better.
                meilleure = c;
                return plancher;
            }

    Renommage renommage;
    Cle cle{lignes, canonique(s, renommage)};
    if (const auto trouve = memoire_.find(cle); trouve != memoire_.end()) {
        ++compteurs_.memoire;
        const Entree& e = trouve->second;
        // An entry holds either the exact cost with its row or only a lower bound. A bound above
        // the limit is answer enough; a smaller one just raises the floor, and the search goes on.
        if (e.exact) {
            meilleure = inverse(renommage, e.meilleure);
            return e.cout;
        }
        if (e.cout > limite)
            return e.cout;
        plancher = std::max(plancher, e.cout);
    }
    ++compteurs_.noeuds;

    // The set under its canonical names.
    Ensemble c;
    // Read from the lowest bit up, the codes come out in increasing order, as the binary searches
    // below require.
    c.reserve(n);
    for (std::size_t m = 0; m < cle.bits.size(); ++m)
        for (std::uint64_t bits = cle.bits[m]; bits; bits &= bits - 1)
            c.push_back(
                static_cast<Code>(m * 64 + static_cast<std::size_t>(std::countr_zero(bits))));

    // The renamings that fix it: rows they map onto each other split it alike.
    std::vector<Renommage> fixes;
    for (const Renommage& r : renommagesTries(c)) {
        // Index 0 is the identity in both lists, and it would tell nothing about symmetric rows.
        if (r.couleur == 0 && r.position == 0)
            continue;
        // A renaming sends distinct codes to distinct codes, so if each image lies in the set, the
        // set is mapped onto itself.
        bool fixe = true;
        for (Code x : c)
            if (!std::binary_search(c.begin(), c.end(), applique(r, x))) {
                fixe = false;
                break;
            }
        if (fixe)
            fixes.push_back(r);
    }

    struct Candidate {
        int borne;
        bool possible;
        Code rangee;
    };
    std::vector<Candidate> candidates;
    int borneMin = Infini;
    std::array<int, 64> taille{};
    for (Code g = 0; g < nbCodes_; ++g) {
        // Among rows that the symmetries of the set map onto each other, only the lowest number is
        // kept.
        if (std::any_of(fixes.begin(), fixes.end(),
                        [&](const Renommage& r) { return applique(r, g) < g; }))
            continue;
        ++compteurs_.rangees;
        std::fill(taille.begin(), taille.begin() + nbReponses_, 0);
        const std::uint8_t* ligne = &reponse_[g * nbCodes_];
        for (Code x : c)
            ++taille[ligne[x]];
        // Each code spends this row, then its group costs at least its own bound. With four pegs
        // and rows enough, ten codes split into the win and groups of 5, 3 and 1 give 10 + 9 + 5 +
        // 1 = 25.
        long long b = static_cast<long long>(n);
        for (int a = 0; a < nbReponses_ && b < Infini; ++a)
            if (a != gagne_ && taille[static_cast<std::size_t>(a)])
                b += borne(static_cast<std::size_t>(taille[static_cast<std::size_t>(a)]),
                           lignes - 1);
        const int bi = static_cast<int>(std::min<long long>(b, Infini));
        // Taken over rows above the limit too, so that it bounds the cost of the set whichever row
        // is played.
        borneMin = std::min(borneMin, bi);
        if (bi <= limite)
            candidates.push_back({bi, taille[static_cast<std::size_t>(gagne_)] != 0, g});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::make_tuple(a.borne, !a.possible, a.rangee) <
               std::make_tuple(b.borne, !b.possible, b.rangee);
    });
    plancher = std::max(plancher, borneMin);

    // Rows that split the set into the very same groups are worth the same: the first only.
    std::unordered_set<std::string> partages;
    // `limite` shrinks with each solution found, while the bound stored on failure has to rest on
    // the limit first given.
    const int limiteDonnee = limite;
    int meilleurCout = Infini;
    Code meilleureCanonique = 0;
    std::vector<Ensemble> groupes(static_cast<std::size_t>(nbReponses_));
    for (const Candidate& cand : candidates) {
        // Candidates come by increasing bound, so the first one above the limit ends the loop. A
        // cost equal to the floor is already proved the best.
        if (cand.borne > limite || meilleurCout <= plancher)
            break;
        const std::uint8_t* ligne = &reponse_[cand.rangee * nbCodes_];
        std::string partage(n, '\0');
        // The answer to each code, in the order of `c`: equal strings mean the same groups under
        // the same answers.
        for (std::size_t i = 0; i < n; ++i)
            partage[i] = static_cast<char>(ligne[c[i]]);
        if (!partages.insert(partage).second)
            continue;
        ++compteurs_.rangeesVues;
        for (Ensemble& g : groupes)
            g.clear();
        for (Code x : c)
            groupes[ligne[x]].push_back(x);
        std::vector<const Ensemble*> ordre;
        for (int a = 0; a < nbReponses_; ++a)
            if (a != gagne_ && !groupes[static_cast<std::size_t>(a)].empty())
                ordre.push_back(&groupes[static_cast<std::size_t>(a)]);
        // The largest groups first: they are the likeliest to overrun the limit.
        std::stable_sort(ordre.begin(), ordre.end(), [](const Ensemble* a, const Ensemble* b) {
            return a->size() > b->size();
        });
        // Starts from the bound; each group's share of it is then replaced by what the group
        // really costs.
        long long cout = cand.borne;
        for (const Ensemble* g : ordre) {
            const int bg = borne(g->size(), lignes - 1);
            Code inutile = 0;
            // A group may spend what the limit leaves once the others are counted at their cost or
            // bound. With a limit of 30, a bound of 25 and a group bounded by 9, it gets 30 - (25
            // - 9) = 14; if it costs 11, `cout` becomes 27.
            const int sous =
                resout(*g, lignes - 1, static_cast<int>(limite - (cout - bg)), inutile);
            cout += static_cast<long long>(sous) - bg;
            if (sous >= Infini || cout > limite)
                break;
        }
        if (cout <= limite) {
            meilleurCout = static_cast<int>(cout);
            meilleureCanonique = cand.rangee;
            // From here on only a strictly cheaper row is of interest.
            limite = meilleurCout - 1;
        }
    }

    // The entry may already hold a lower bound from a search with a smaller limit. `cle` is moved
    // from here and must not be read afterwards.
    Entree& e = memoire_[std::move(cle)];
    compteurs_.enMemoire = memoire_.size();
    if (meilleurCout < Infini) {
        e = {meilleurCout, true, meilleureCanonique};
        meilleure = inverse(renommage, meilleureCanonique);
        return meilleurCout;
    }
    // No row fits within the limit given, so the cost is at least one more. With a limit of Infini
    // - 1 this records that the set cannot be solved in `lignes` rows.
    const int plancherTrouve = std::max(plancher, limiteDonnee + 1);
    e.cout = std::max(e.cout, plancherTrouve);
    return e.cout;
}

std::optional<long> RechercheExacte::cout(const std::vector<IndiceCode>& codes, int lignes) {
    // The codes should be distinct: the bitmap of canonique merges duplicates, while the bounds
    // count them.
    const Ensemble s(codes.begin(), codes.end());
    Code inutile = 0;
    // The widest limit that still tells a real cost from Infini.
    const int c = resout(s, lignes, Infini - 1, inutile);
    if (c >= Infini)
        return std::nullopt;
    return c;
}

std::optional<NoeudStrategie> RechercheExacte::arbre(const Ensemble& s, int lignes) {
    Code rangee = 0;
    // An empty set has no row to play and gives no tree, whereas cout returns 0 for it. The groups
    // below are solved again by the same call, which finds in memoire_ those already stored.
    if (s.empty() || resout(s, lignes, Infini - 1, rangee) >= Infini)
        return std::nullopt;
    NoeudStrategie noeud;
    noeud.rangee = rangee;
    std::vector<Ensemble> groupes(static_cast<std::size_t>(nbReponses_));
    for (Code x : s)
        groupes[reponse_[rangee * nbCodes_ + x]].push_back(x);
    for (int a = 0; a < nbReponses_; ++a) {
        const Ensemble& g = groupes[static_cast<std::size_t>(a)];
        // A group of one code gets no node: that code is simply the next row, and Parcourt counts
        // it so.
        if (a == gagne_ || g.size() < 2)
            continue;
        std::optional<NoeudStrategie> suite = arbre(g, lignes - 1);
        if (!suite)
            return std::nullopt; // cannot happen: the cost found counted this group
        // Turns the dense number used inside the search back into the ReponseDe index that readers
        // of the tree expect.
        noeud.suites.push_back({reponseDe_[static_cast<std::size_t>(a)], std::move(*suite)});
    }
    // The answers in increasing order of ReponseDe.
    std::sort(noeud.suites.begin(), noeud.suites.end(),
              [](const auto& a, const auto& b) { return a.reponse < b.reponse; });
    return noeud;
}

std::optional<NoeudStrategie> RechercheExacte::strategie(const std::vector<IndiceCode>& codes,
                                                         int lignes) {
    return arbre(Ensemble(codes.begin(), codes.end()), lignes);
}

namespace {

// Plays the tree against the codes, adding the row in which each is found. It returns false as
// soon as a group is left without a row to play, with `cout` then only partly filled.
bool Parcourt(const EspaceCodes& espace, const NoeudStrategie& noeud,
              const std::vector<IndiceCode>& codes, int ligne, CoutStrategie& cout) {
    std::array<std::vector<IndiceCode>, NbReponses> groupes;
    for (IndiceCode c : codes)
        groupes[static_cast<std::size_t>(espace.reponse(noeud.rangee, c))].push_back(c);
    const auto gagne = static_cast<std::size_t>(7 * espace.longueur());
    // Only the played row itself can be in this group, so the win adds `ligne` once.
    if (!groupes[gagne].empty()) {
        cout.total += ligne;
        cout.pire = std::max(cout.pire, ligne);
    }
    for (std::size_t r = 0; r < groupes.size(); ++r) {
        if (r == gagne || groupes[r].empty())
            continue;
        const auto suite =
            std::find_if(noeud.suites.begin(), noeud.suites.end(),
                         [&](const auto& s) { return s.reponse == static_cast<int>(r); });
        if (suite != noeud.suites.end()) {
            if (!Parcourt(espace, suite->noeud, groupes[r], ligne + 1, cout))
                return false;
        } else if (groupes[r].size() == 1) {
            // No node but a single code: it is played, and found, in the next row.
            cout.total += ligne + 1;
            cout.pire = std::max(cout.pire, ligne + 1);
        } else {
            // Several codes remain and the tree does not say what to play.
            return false;
        }
    }
    return true;
}

} // namespace

CoutStrategie CoutDeLArbre(const EspaceCodes& espace, const NoeudStrategie& racine,
                           const std::vector<IndiceCode>& codes) {
    CoutStrategie cout;
    // The root is row 1. The partial cost of a failed walk is dropped by throwing.
    if (!Parcourt(espace, racine, codes, 1, cout))
        throw std::invalid_argument("l'arbre ne trouve pas tous les codes");
    return cout;
}

} // namespace tavrel
