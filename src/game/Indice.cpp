#include "Indice.h"

#include "CodesPossibles.h"
#include "EspaceCodes.h"
#include "Jeu.h"
#include "LecturePlateau.h"
#include "Mots.h"

#include <algorithm>

namespace tavrel {

std::string MessageIndice(std::size_t possibles, bool rangeeCommencee, bool rangeeCoherente,
                          bool peutEtablirRecord) {
    // A code is always left: the one to find.
    std::string texte = "Il reste " + codesPossiblesEcrits(possibles) + '.';
    if (rangeeCommencee)
        texte += rangeeCoherente ? "\nVotre rang\u00e9e peut encore \u00eatre le code."
                                 : "\nVotre rang\u00e9e ne peut plus \u00eatre le code.";
    texte += "\nUn second indice dans cette rang\u00e9e y montrera une suggestion";
    texte +=
        peutEtablirRecord ? "\u00a0; la partie ne pourra plus alors \u00e9tablir de record." : ".";
    return texte;
}

std::optional<RepereIndice> Jeu::repereIndice() const {
    const int ligne = plateau_.ligneOuverte();
    if (Niveau.empty() || PartieFinie || ligne == 0)
        return std::nullopt;
    return RepereIndice{partie_, ligne};
}

std::optional<PositionIndice> Jeu::Indice() {
    if (Niveau.empty())
        return std::nullopt;
    const auto ici = repereIndice();
    if (!ici) {
        effets_.message(MessagePartieTerminee);
        return std::nullopt;
    }
    if (suggestion()) {
        placeSuggestion();
        return std::nullopt;
    }
    if (premierIndice_ == ici)
        return PositionIndice{*ici, &forme(), essais_};

    // Counting takes under a millisecond (bench_indice): it is done here, the solver is not.
    const EspaceCodes& espace = EspaceDeForme(forme());
    std::array<PegColor, 6> trous{};
    for (int c = 1; c <= NbColonnes; ++c)
        trous[static_cast<std::size_t>(c - 1)] = plateau_.trou(ici->ligne, c).couleur;
    const int n = forme().longueur;
    const bool commencee =
        std::any_of(trous.begin(), trous.begin() + n, [](PegColor c) { return c != clSilver; });
    const std::size_t possibles = CodesPossibles(espace, essais_).size();
    const bool coherente = commencee && RangeeCoherente(espace, essais_, trous);
    // The step is taken before the message box, which lets other events run while it is open.
    premierIndice_ = ici;
    // A game a suggestion has helped sets no record any more: the warning would say nothing.
    // A form that keeps no record has none to lose.
    effets_.message(MessageIndice(possibles, commencee, coherente, !aidee_ && forme().score));
    return std::nullopt;
}

bool Jeu::MontreSuggestion(const RepereIndice& pour, const Combinaison& rangee) {
    if (repereIndice() != pour || rangee.longueur != forme().longueur)
        return false;
    suggestion_ = {pour, rangee};
    derniereSuggestion_ = suggestion_;
    aidee_ = true;
    signale([&](EvenementsPartie& e) { e.suggestionMontree(pour.ligne, rangee); });
    return true;
}

std::optional<Combinaison> Jeu::suggestion() const {
    const auto ici = repereIndice();
    if (!suggestion_ || !ici || suggestion_->first != *ici)
        return std::nullopt;
    return suggestion_->second;
}

void Jeu::placeSuggestion() {
    const int ligne = suggestion_->first.ligne;
    const Combinaison rangee = suggestion_->second;
    suggestion_.reset();
    for (int c = 1; c <= rangee.longueur; ++c)
        if (plateau_.trou(ligne, c).couleur == clSilver)
            Pose(ligne, c, rangee.pions[static_cast<std::size_t>(c - 1)]);
    const Combinaison posee = RangeeDuPlateau(plateau_, ligne, forme()).value_or(rangee);
    signale([&](EvenementsPartie& e) { e.propositionPlacee(ligne, posee); });
    apresCoup(ligne);
}

} // namespace tavrel
