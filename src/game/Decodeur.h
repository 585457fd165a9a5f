#pragma once
// "L'ordinateur cherche": the player thinks of a code, the computer finds it. The computer
// proposes one row at a time (the solver's row given the answers so far), the player answers
// with its counts, and the session keeps what those answers leave possible. Every input of the
// player is taken or refused with a reason; nothing throws.

#include "Combinaison.h"
#include "Comptage.h"
#include "EspaceCodes.h"
#include "FormesDePartie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

enum class EtatDecodeur {
    Cherche,       // a row is proposed and waits for its answer
    Contradiction, // the answers given leave no code: one of them is wrong
    Trouve,        // the last row got every peg well placed
};

// What the answers of a code the player typed in should have been at the first wrong row.
struct ReponseFausse {
    int rangee = 0;    // from 1
    Comptage donnee;   // what the player answered
    Comptage attendue; // what their code gives that row
    friend bool operator==(const ReponseFausse&, const ReponseFausse&) = default;
};

class Decodeur {
public:
    // A session at the form `forme`, its first row proposed; `forme` outlives the session.
    explicit Decodeur(const FormePartie& forme);
    // A session at the level `niveau` (FACILE, NORMAL, DIFFICILE), its row of the forms' table.
    explicit Decodeur(std::string_view niveau);

    const std::string& niveau() const { return niveau_; }
    int longueur() const { return espace_->longueur(); }
    EtatDecodeur etat() const { return etat_; }

    // The rows answered so far, in order; once found, the last one is the code.
    const std::vector<Essai>& essais() const { return essais_; }
    // The row waiting for its answer: empty unless the state is Cherche.
    const std::optional<Combinaison>& proposition() const { return proposition_; }
    // Codes that give every answered row its counts.
    std::size_t possibles() const { return possibles_.size(); }
    // Codes that give the answered rows up to `rangee` (from 1) their counts.
    std::size_t possiblesApres(int rangee) const;
    // Once found: the code, and how many rows it took.
    std::optional<Combinaison> code() const;
    int rangees() const { return int(essais_.size()); }

    // Why `c` cannot be the answer to the proposed row (French, for the player); empty when it
    // can. Any answer is refused when no row waits for one.
    std::string refus(Comptage c) const;
    // Takes `c` for the proposed row unless refused; returns the refusal, empty when taken.
    std::string repond(Comptage c);

    // Takes back the last answer (the row it answered is proposed again); false when none was
    // given or the code is already found.
    bool annuleDerniere();

    // The first answered row whose counts differ from those of `codeJoueur`; empty when every
    // answer fits it or it is not a code of this length.
    std::optional<ReponseFausse> premiereFausse(const Combinaison& codeJoueur) const;

    // The same level from the start.
    void recommence();

private:
    void propose();

    std::string niveau_;
    const EspaceCodes* espace_;
    EtatDecodeur etat_ = EtatDecodeur::Cherche;
    std::vector<Essai> essais_;
    std::optional<Combinaison> proposition_;
    std::vector<IndiceCode> possibles_;
    // The codes possible before each answered row, to take answers back.
    std::vector<std::vector<IndiceCode>> avant_;
};

// "Impossible : …" when no code gives `rangee` the counts `c`, else empty.
std::string RefusReponse(const EspaceCodes& espace, const Combinaison& rangee, Comptage c);

// "Rangée 2 : vous avez répondu 1 bien placé et 2 mal placés, votre code donne 2 bien placés et
// 0 mal placé."
std::string TexteReponseFausse(const ReponseFausse& f);

} // namespace tavrel
