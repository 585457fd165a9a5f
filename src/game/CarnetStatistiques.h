#pragma once
// The statistics as one run of the game keeps them: the figures last read from or written to
// the file, what this run counted since, and the game in progress, which tells a game
// abandoned from one merely set up.

#include "EvenementsPartie.h"
#include "Statistiques.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel {

// It follows a game by listening to its events.
class CarnetStatistiques : public EvenementsPartie {
public:
    void nouvellePartie(std::string_view niveau, int) override { PartieCommencee(niveau); }
    void ligneJugee(int, const Comptage&) override { LigneJouee(); }
    void partieGagnee(int ligne, int, const Combinaison&) override { PartieGagnee(ligne); }
    void partiePerdue(const Combinaison&) override { PartiePerdue(); }
    // A game set aside counts for nothing until it is given up for good or taken back; a game
    // taken back goes on as the game in progress, started once it has a scored row.
    void partieMiseDeCote(std::string_view, int) override { enCours_.reset(); }
    void partieAbandonnee(std::string_view niveau) override { PartieAbandonnee(niveau); }
    void partieReprise(std::string_view niveau, int, int ligne) override;
    // A game given up counts as abandoned once it has a scored row, like one dropped for good;
    // before that it counts for nothing.
    void abandon(std::string_view, const Combinaison&) override;

    // The events of play, in the order they happen; `niveau` is the level text of the game.
    // A new game or a level change: the game in progress, if it has a scored row and is not
    // over, counts as abandoned. A game of a form of the player's own ("PERSONNALISEE") counts
    // for nothing, whatever becomes of it (IndexStatistiques).
    void PartieCommencee(std::string_view niveau);
    // A row scored; the first one makes the game count as started. Ignored with no game
    // in progress or once it is over.
    void LigneJouee();
    void PartieGagnee(int ligne); // after the row's LigneJouee
    void PartiePerdue();          // after row 12's LigneJouee
    // A game of `niveau` with a scored row, set aside earlier, is given up for good.
    void PartieAbandonnee(std::string_view niveau);

    // Drops a level's figures, the file's included at the next save.
    void Reinitialise(std::string_view niveau);

    // What the player sees: the file's figures as last read, plus this run's.
    Statistiques totaux() const;

    // Persistence. `charge` takes the file's figures (this run's counts stay); `aEcrire` gives
    // the figures to write over what the file holds now; once they are written, `ecrites`
    // takes them as the file's and starts counting from zero. A failed save calls nothing
    // after aEcrire, and this run keeps all it counted for the next one.
    void charge(const Statistiques& fichier);
    Statistiques aEcrire(const Statistiques& fichierActuel) const;
    void ecrites(const Statistiques& ecrit);
    // Whether this run has anything to add to the file.
    bool aCompte() const;

    // Saves made in the background: `preleve` hands what was counted since the last handover to
    // the save numbered `numero` (numbers grow) and starts counting from zero; the figures shown
    // still include it. `ecritesJusqua` says the file now holds `ecrit`, every save up to
    // `numero` included. A save that fails keeps what it was handed for the next one: nothing
    // is said here.
    ComptesStatistiques preleve(std::uint64_t numero);
    // What is not in the file yet: what was handed over and not written, then counted since.
    ComptesStatistiques aAjouter() const;
    void ecritesJusqua(std::uint64_t numero, const Statistiques& ecrit);

private:
    struct PartieEnCours {
        std::size_t niveau = 0;
        bool commencee = false; // a row was scored
        bool finie = false;
    };

    Statistiques fichier_{};
    ComptesStatistiques compte_{};
    std::vector<std::pair<std::uint64_t, ComptesStatistiques>> preleves_;
    std::optional<PartieEnCours> enCours_;
};

} // namespace tavrel
