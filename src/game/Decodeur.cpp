/*
 * Runs the search for the player's code by narrowing a list of code indices with each answer and
 * asking the solver for the next row. repond checks an answer through refus and RefusReponse,
 * saves the current list in avant_, filters it, then calls propose, which sets the state. essais_
 * and avant_ grow and shrink together, so taking an answer back restores the saved list instead of
 * filtering again.
 */
#include "Decodeur.h"

#include "CodesPossibles.h"
#include "Mots.h"
#include "Solveur.h"

#include <algorithm>

namespace tavrel {

namespace {

std::string comptes(Comptage c) {
    return comptesEcrits(c.bienPlaces, c.malPlaces, " et ");
}

bool uneSeuleCouleur(const Combinaison& r) {
    return std::all_of(r.pions.begin(), r.pions.begin() + r.longueur,
                       [&](std::uint8_t p) { return p == r.pions[0]; });
}

} // namespace

// The tests go from simple arithmetic to a scan of the whole space, so the player gets the most
// specific reason. The first ones also keep ReponseDe unambiguous: 1 well placed and -1 misplaced
// would give 6, the same number as 0 and 6.
std::string RefusReponse(const EspaceCodes& espace, const Combinaison& rangee, Comptage c) {
    const int n = espace.longueur();
    const int b = c.bienPlaces;
    const int m = c.malPlaces;
    if (b < 0 || m < 0)
        return "Impossible : un nombre de pions ne peut pas être négatif.";
    if (b > n)
        return "Impossible : la rangée n'a que " + nombreEcrit(std::size_t(n)) + " pions.";
    if (b + m > n)
        return "Impossible : " + comptes(c) + " font " + nombreEcrit(std::size_t(b + m)) +
               " pions, la rangée n'en a que " + nombreEcrit(std::size_t(n)) + '.';
    // With 4 pegs, 3 well placed leave one peg and one position: if that peg's colour is there, it
    // is well placed too.
    if (b == n - 1 && m == 1)
        return "Impossible : " +
               compteEcrit(std::size_t(b), "bien placé laisse", "bien placés laissent") +
               " une seule place, qui ne peut être mal placée.";
    const auto indice = espace.indice(rangee);
    if (!indice)
        return "Impossible : cette rangée n'est pas un code du niveau.";
    const int voulue = ReponseDe(c);
    // Earlier answers play no part here. An answer that is possible alone but clashes with them is
    // taken, and shows up as a Contradiction in propose.
    for (IndiceCode code = 0; code < espace.taille(); ++code)
        if (espace.reponse(*indice, code) == voulue)
            return {};
    if (m > 0 && uneSeuleCouleur(rangee))
        return "Impossible : cette rangée n'a qu'une couleur, aucun de ses pions ne peut être "
               "mal placé.";
    return "Impossible : aucun code ne donne " + comptes(c) + " à cette rangée.";
}

std::string TexteReponseFausse(const ReponseFausse& f) {
    return "Rangée " + nombreEcrit(std::size_t(f.rangee)) + " : vous avez répondu " +
           comptes(f.donnee) + ", votre code donne " + comptes(f.attendue) + '.';
}

Decodeur::Decodeur(const FormePartie& forme)
    : niveau_(forme.niveau), espace_(&EspaceDeForme(forme)) {
    recommence();
}

Decodeur::Decodeur(std::string_view niveau) : Decodeur(FormeDe(niveau)) {}

void Decodeur::recommence() {
    essais_.clear();
    avant_.clear();
    possibles_.resize(espace_->taille());
    // Every index in increasing order, as no answer has ruled out a code yet.
    for (IndiceCode i = 0; i < possibles_.size(); ++i)
        possibles_[i] = i;
    propose();
}

void Decodeur::propose() {
    const auto p = ProposeLigne(*espace_, essais_, possibles_);
    if (p) {
        etat_ = EtatDecodeur::Cherche;
        proposition_ = p->rangee;
    } else {
        etat_ = EtatDecodeur::Contradiction;
        proposition_.reset();
    }
}

std::optional<Combinaison> Decodeur::code() const {
    if (etat_ != EtatDecodeur::Trouve)
        return std::nullopt;
    return essais_.back().rangee;
}

std::size_t Decodeur::possiblesApres(int rangee) const {
    // avant_[k] is the list left by the first k answers. After three answers, 1 reads avant_[1], 3
    // gives the current list and 0 the whole space.
    if (rangee >= 1 && std::size_t(rangee) < avant_.size())
        return avant_[std::size_t(rangee)].size();
    return rangee < 1 ? espace_->taille() : possibles_.size();
}

std::string Decodeur::refus(Comptage c) const {
    if (etat_ != EtatDecodeur::Cherche || !proposition_)
        return "Aucune rangée n'attend de réponse.";
    return RefusReponse(*espace_, *proposition_, c);
}

std::string Decodeur::repond(Comptage c) {
    std::string raison = refus(c);
    if (!raison.empty())
        return raison;
    const Essai essai{*proposition_, c};
    // Saved before the list is replaced below; annuleDerniere relies on one saved list per
    // answered row.
    avant_.push_back(possibles_);
    essais_.push_back(essai);
    if (c.bienPlaces == longueur()) {
        // The code is the row itself, whatever the answers before it said.
        possibles_.assign(1, *espace_->indice(essai.rangee));
        proposition_.reset();
        etat_ = EtatDecodeur::Trouve;
        return {};
    }
    possibles_ = Filtre(*espace_, possibles_, essai);
    propose();
    return {};
}

bool Decodeur::annuleDerniere() {
    if (essais_.empty() || etat_ == EtatDecodeur::Trouve)
        return false;
    // The row comes back from the last answer without asking the solver, so a contradiction is
    // left the same way as an ordinary search.
    proposition_ = essais_.back().rangee;
    possibles_ = std::move(avant_.back());
    essais_.pop_back();
    avant_.pop_back();
    etat_ = EtatDecodeur::Cherche;
    return true;
}

std::optional<ReponseFausse> Decodeur::premiereFausse(const Combinaison& codeJoueur) const {
    const auto code = espace_->indice(codeJoueur);
    if (!code)
        return std::nullopt;
    for (std::size_t k = 0; k < essais_.size(); ++k) {
        const auto rangee = espace_->indice(essais_[k].rangee);
        // Scores the row against the player's code as the space does, so both counts can be
        // compared at once. The first difference ends the loop, and k = 0 is reported as row 1.
        const Comptage attendue = ComptageDe(espace_->reponse(*rangee, *code));
        if (attendue != essais_[k].comptage)
            return ReponseFausse{int(k) + 1, essais_[k].comptage, attendue};
    }
    return std::nullopt;
}

} // namespace tavrel
