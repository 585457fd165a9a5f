/*
 * Counts this run's games by level while `enCours_` follows the game in progress and keeps it from
 * being counted twice. Figures pass through `compte_` as events arrive, `preleves_` once a
 * background save has taken them, and `fichier_` once they are written. The totals shown combine
 * all three, so a handover does not change them.
 */
#include "CarnetStatistiques.h"

namespace tavrel {

void CarnetStatistiques::PartieCommencee(std::string_view niveau) {
    // Settled before `enCours_` is replaced, since the abandoned game counts at its own level, not
    // at `niveau`.
    if (enCours_ && enCours_->commencee && !enCours_->finie)
        Abandonne(compte_[enCours_->niveau]);
    enCours_.reset();
    if (const auto i = IndexStatistiques(niveau))
        enCours_ = PartieEnCours{*i};
}

void CarnetStatistiques::LigneJouee() {
    // Rows after the first return here, so a game adds one start however many rows it has.
    if (!enCours_ || enCours_->finie || enCours_->commencee)
        return;
    enCours_->commencee = true;
    Commence(compte_[enCours_->niveau]);
}

void CarnetStatistiques::PartieGagnee(int ligne) {
    if (!enCours_ || enCours_->finie)
        return;
    Gagne(compte_[enCours_->niveau], ligne);
    enCours_->finie = true;
}

void CarnetStatistiques::PartiePerdue() {
    if (!enCours_ || enCours_->finie)
        return;
    Perd(compte_[enCours_->niveau]);
    enCours_->finie = true;
}

void CarnetStatistiques::PartieAbandonnee(std::string_view niveau) {
    if (const auto i = IndexStatistiques(niveau))
        Abandonne(compte_[*i]);
}

void CarnetStatistiques::abandon(std::string_view, const Combinaison&) {
    if (!enCours_ || enCours_->finie)
        return;
    if (enCours_->commencee)
        Abandonne(compte_[enCours_->niveau]);
    // Set even when nothing was counted, so that the next PartieCommencee does not count the same
    // game as abandoned again.
    enCours_->finie = true;
}

void CarnetStatistiques::partieReprise(std::string_view niveau, int, int ligne) {
    // Its first scored row was counted when it was played, in this run or an earlier one.
    enCours_.reset();
    // A game resumed at row 1 has no scored row and its next one still counts as the start; at row
    // 4 the start is already counted.
    if (const auto i = IndexStatistiques(niveau))
        enCours_ = PartieEnCours{*i, ligne > 1, false};
}

void CarnetStatistiques::Reinitialise(std::string_view niveau) {
    const std::size_t i = IndexNiveau(niveau);
    fichier_[i] = {};
    compte_[i] = CompteNiveau{};
    // The mark outlasts the cleared counts: charge() reads it and blanks the level again when the
    // file's old figures come back.
    compte_[i].remiseAZero = true;
    // The game in progress is counted afresh if it goes on.
    if (enCours_ && enCours_->niveau == i && enCours_->commencee && !enCours_->finie)
        Commence(compte_[i]);
}

ComptesStatistiques CarnetStatistiques::aAjouter() const {
    ComptesStatistiques tout{};
    // Combined in the order they were counted, the oldest handover first and the current counts
    // last.
    for (const auto& [numero, compte] : preleves_)
        tout = Suivi(tout, compte);
    return Suivi(tout, compte_);
}

Statistiques CarnetStatistiques::totaux() const {
    return Ajoute(fichier_, aAjouter());
}

void CarnetStatistiques::charge(const Statistiques& fichier) {
    fichier_ = fichier;
    for (std::size_t i = 0; i < NbNiveaux; ++i) {
        if (compte_[i].remiseAZero)
            fichier_[i] = {};
    }
}

Statistiques CarnetStatistiques::aEcrire(const Statistiques& fichierActuel) const {
    return Ajoute(fichierActuel, aAjouter());
}

void CarnetStatistiques::ecrites(const Statistiques& ecrit) {
    fichier_ = ecrit;
    compte_ = {};
    // aEcrire() had these in its sum, so keeping them would add them a second time.
    preleves_.clear();
}

bool CarnetStatistiques::aCompte() const {
    return aAjouter() != ComptesStatistiques{};
}

ComptesStatistiques CarnetStatistiques::preleve(std::uint64_t numero) {
    const ComptesStatistiques compte = std::exchange(compte_, ComptesStatistiques{});
    preleves_.emplace_back(numero, compte);
    return compte;
}

void CarnetStatistiques::ecritesJusqua(std::uint64_t numero, const Statistiques& ecrit) {
    fichier_ = ecrit;
    // With saves 3, 4 and 5 pending, a `numero` of 4 drops 3 and 4 and leaves 5 to be added.
    // `compte_` is left alone, as no save has taken it yet.
    std::erase_if(preleves_, [numero](const auto& p) { return p.first <= numero; });
}

} // namespace tavrel
