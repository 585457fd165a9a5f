#pragma once
// What happens in a game, said by the rules at the moment it happens and in the order a player
// perceives it. Whoever needs to follow a game (the announcements, the statistics, the keyboard
// cursor) listens here instead of working it out from the board's changes. Every handler does
// nothing by default, so a listener takes only the events it needs.

#include "Combinaison.h"
#include "ModeExigeant.h"
#include "PartieDuJour.h"

#include <string_view>

namespace tavrel {

class EvenementsPartie {
public:
    virtual ~EvenementsPartie() = default;

    // A new game is set up (by "Nouvelle partie" or a level command): its level and code length.
    // Row 1 is open.
    virtual void nouvellePartie(std::string_view /*niveau*/, int /*longueurCode*/) {}
    // The game in progress (a peg placed, not over) was set aside, open in row `ligne`, by a new
    // game, a level command or the game taken back in its place; said before that game's event.
    virtual void partieMiseDeCote(std::string_view /*niveau*/, int /*ligne*/) {}
    // A game set aside with a row scored is given up for good: another took its place, or the
    // program ends with another game in progress.
    virtual void partieAbandonnee(std::string_view /*niveau*/) {}
    // The game set aside is back on the board as it was left, row `ligne` open.
    virtual void partieReprise(std::string_view /*niveau*/, int /*longueurCode*/, int /*ligne*/) {}
    // A peg of palette colour `couleur` (0..5) went into hole (ligne, colonne) of the open row,
    // or that hole was emptied.
    virtual void pionPose(int /*ligne*/, int /*colonne*/, int /*couleur*/) {}
    virtual void trouVide(int /*ligne*/, int /*colonne*/) {}
    // "Annuler" took back, or "Rétablir" did again, a move in hole (ligne, colonne) of the open
    // row, which now holds palette colour `couleur` (0..5), or is empty (-1); said after that
    // hole's pionPose or trouVide.
    virtual void coupAnnule(int /*ligne*/, int /*colonne*/, int /*couleur*/) {}
    virtual void coupRetabli(int /*ligne*/, int /*colonne*/, int /*couleur*/) {}
    // With "Valider chaque rangée", the open row `ligne` is full and waits to be scored.
    virtual void rangeeComplete(int /*ligne*/) {}
    // With "Mode exigeant", the full open row `ligne` cannot be the code (`pourquoi`): it is not
    // scored and stays open with its pegs. Said before the message box with the reason.
    virtual void rangeeRefusee(int /*ligne*/, const RangeeImpossible& /*pourquoi*/) {}
    // The player gave the game in progress up: it is over, its code shown.
    virtual void abandon(std::string_view /*niveau*/, const Combinaison& /*code*/) {}
    // Row `ligne` was filled and scored: its counts ("Bien placés", "Mal placés") are shown.
    virtual void ligneJugee(int /*ligne*/, const Comptage& /*comptage*/) {}
    // After a scored row that did not end the game, the next row opens.
    virtual void ligneOuverte(int /*ligne*/) {}
    // The game ends, the code shown: won in row `ligne` for `points`, or lost after row 12.
    // Said before the cue and the message of the end.
    virtual void partieGagnee(int /*ligne*/, int /*points*/, const Combinaison& /*code*/) {}
    virtual void partiePerdue(const Combinaison& /*code*/) {}
    // The game of day `jour` that counts for that day ended: won in row `ligne`, or lost
    // (JourPerdu) after its last row, given up, or given up for good once set aside with a
    // scored row. Said after that end's own event, once per day's game.
    virtual void partieDuJourFinie(std::string_view /*niveau*/, Jour /*jour*/, int /*ligne*/) {}
    // A win beat the level's record: `nom` is what the champion typed.
    virtual void recordEtabli(std::string_view /*niveau*/, int /*points*/,
                              std::string_view /*nom*/) {}
    // The hint shows the solver's row `rangee` as a suggestion in the open row `ligne`; nothing
    // is placed.
    virtual void suggestionMontree(int /*ligne*/, const Combinaison& /*rangee*/) {}
    // One more request placed the suggestion in the empty holes of row `ligne`, which now holds
    // `rangee` (the player's pegs and the suggestion's); the row is scored next, or waits to be
    // with "Valider chaque rangée".
    virtual void propositionPlacee(int /*ligne*/, const Combinaison& /*rangee*/) {}
};

} // namespace tavrel
