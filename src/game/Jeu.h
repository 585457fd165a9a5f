#pragma once
// The rules of a game on the board state: new game, levels, scoring, turn processing, records
// shown.

#include "Effets.h"
#include "EvenementsPartie.h"
#include "FormesDePartie.h"
#include "Indice.h"
#include "PartieGardee.h"
#include "Plateau.h"
#include "Records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrel {

class Jeu {
public:
    // Gives each new game its number, from which its code is drawn (NumeroPartie.h); the default
    // draws it from the system's entropy source (NumeroAuHasard).
    using SourceNumero = std::function<std::uint64_t()>;

    explicit Jeu(Effets& effets, SourceNumero numeros = {});

    Plateau& plateau();
    const Plateau& plateau() const;

    // Listeners of the game's events, told in the order they were added. A listener must
    // outlive the game or stop listening first.
    void ecoute(EvenementsPartie& ecouteur);
    void nEcoutePlus(EvenementsPartie& ecouteur);

    // The rows scored in this game, from row 1 up, as the rules scored them.
    const std::vector<Essai>& essais() const { return essais_; }

    std::string Niveau; // "FACILE", "NORMAL", "DIFFICILE", empty before the first game
    // The number of the game on the board, its code drawn from it; none before the first game
    // and for a game taken back from a version that kept no number.
    std::optional<std::uint64_t> numero() const { return numero_; }
    // How the game on the board came to be; a game drawn at random before the first game.
    const OriginePartie& origine() const { return origine_; }
    // The form of the game: the row of the forms' table the last level command chose, or the one
    // of Niveau when that was set by other means.
    const FormePartie& forme() const;
    int BienPlaces = 0;
    int MalPlaces = 0;
    bool PartieFinie = false;
    Records records;

    // A new game, or a level command, sets the game in progress aside first (see ReprendPartie).
    void BtNouvelleClick(); // new game at the current level
    void BtFacileClick();   // level commands: level, covers 5 and 6, widths, new game
    void BtNormalClick();
    void BtDifficileClick();
    // The level command of any form: the game in progress set aside, the form's covers and
    // widths, a new game. `forme` must be playable (FormeJouable) and outlive the game.
    void JoueForme(const FormePartie& forme);
    // A game of form `forme` whose code is that of game `numero` (NumeroPartie.h), the game in
    // progress set aside first as by a level command. Unless `origine` lets it set a record, the
    // player is told at once that it sets none. `forme` must be playable and outlive the game;
    // `numero` from NumeroMin to NumeroMax.
    void JoueNumero(const FormePartie& forme, std::uint64_t numero, OriginePartie origine);
    // "Rejouer cette partie": the game on the board (or the last one) again from row 1, its code
    // now known, so it sets no record and a game of the day played again counts for nothing.
    // False, and nothing changes, when the game has no number, and while the game of the day
    // that counts for its day goes on: it is not started again with its rows in mind.
    bool peutRejouer() const { return numero_.has_value() && (PartieFinie || !origine_.compte); }
    bool Rejoue();

    void TestCouleurs(int ligne); // scores row `ligne` against the code into the two counts
    void Ligne_Complete(int ligne);
    void Traitement();
    void Affiche_Score();

    // What the window's hole handlers do: a drop of palette colour `indexPalette` (0..5 at the
    // three levels, one of the form's colours) on hole (ligne, colonne), then the row check; and
    // a press that empties a hole. They act only on an open hole (shown and enabled); elsewhere
    // they do nothing. A colour outside the form's or a hole off the board throws
    // std::out_of_range.
    void Depose(int ligne, int colonne, int indexPalette);
    void Vide(int ligne, int colonne);

    // The hint key. Before the first game it does nothing, once the game is over it says so.
    // The first request in the open row sends the count of codes still possible as a message;
    // a request again in the same row returns the position whose solver's row is wanted; once
    // that row is shown as a suggestion, one more request places it in the row's empty holes,
    // each as a drop there would, and the row, now full, is scored like any other.
    std::optional<PositionIndice> Indice();
    // Shows the solver's row `rangee`, found for `pour`, as a suggestion in the open row: nothing
    // is placed, the player places pegs as always. Returns false, showing nothing, when the game
    // or its open row is no longer the one of `pour`.
    bool MontreSuggestion(const RepereIndice& pour, const Combinaison& rangee);
    // The suggestion shown in the open row, if any.
    std::optional<Combinaison> suggestion() const;
    // Whether a suggestion was shown in this game: its win sets no record.
    bool aidee() const { return aidee_; }

    // The keyboard cursor's ring in the open row: the column it is shown on, none while it is
    // hidden. A game starts with it hidden (a colour key then fills the row's first empty hole)
    // and a row that opens brings it to its first hole; it is kept with the game set aside.
    std::optional<int> anneau() const { return anneau_; }
    // Shows the ring on hole `colonne` of the open row; nothing without an open row or on a hole
    // that is not in play.
    void montreAnneau(int colonne);

    // The game set aside: the last one a new game or a level command dropped while in progress,
    // or the one handed in at start-up (setPartieGardee). One is kept at a time.
    const std::optional<PartieGardee>& partieGardee() const { return gardee_; }
    // The game the records file kept from an earlier run; one that is not coherent is refused
    // (false, nothing kept). Says nothing: the board is not touched.
    bool setPartieGardee(std::optional<PartieGardee> p);
    // The game on the board as it would be set aside: while it is in progress, that is a peg
    // placed in it (scored or not) and not over.
    std::optional<PartieGardee> partieEnCours() const;
    // "Reprendre la partie": the game set aside comes back as it was left, and the one on the
    // board is set aside in its place when in progress (otherwise it is over, or has no peg, and
    // goes). False, and nothing changes, when no game is set aside.
    bool ReprendPartie();
    // The game worth keeping when the program ends: the one in progress, else the one set
    // aside. A game set aside that this leaves out is given up for good here (partieAbandonnee).
    std::optional<PartieGardee> partieAGarderEnPartant();

    // "Annuler" and "Rétablir": the pegs placed and emptied in the open row, taken back one at a
    // time from the last and done again in turn. Each raises the peg's usual event (pionPose or
    // trouVide), then coupAnnule or coupRetabli; the ring, when shown, goes to the hole that
    // changed. A scored row, a new game and a game taken back clear the history, and a new move
    // clears what could be done again. With no move left to take back, Annule takes back the game
    // set aside, as ReprendPartie does.
    enum class Annulation { Rien, Coup, Reprise };
    bool peutAnnuler() const { return !annulables_.empty() || gardee_.has_value(); }
    bool peutRetablir() const { return !retablissables_.empty(); }
    Annulation Annule();
    bool Retablit();

    // "Abandonner la partie": the game in progress (a peg placed, not over) ends, its code shown
    // as after a lost game, and counts as given up (abandon). False when there is none.
    bool peutAbandonner() const { return partieEnCours().has_value(); }
    bool Abandonne();
    // Whether the game on the board was given up: over, its last row left unscored.
    bool abandonnee() const { return abandonnee_; }

    // "Valider chaque rangée": on, a full open row waits (rangeeComplete) until ValideRangee
    // scores it, its pegs still changed and taken back meanwhile. Off, as designed, a full row is
    // scored at once, and so is a row left waiting when the option goes off or a waiting game is
    // taken back.
    bool valideChaqueRangee() const { return valideChaque_; }
    void setValideChaqueRangee(bool actif);
    // Whether the open row is full and waits to be scored: with the option on. Off, a full row
    // the demanding mode refused does not wait; the player changes it.
    bool rangeeEnAttente() const;
    // Scores the open row when it waits; false otherwise, and when the demanding mode refuses it.
    bool ValideRangee();

    // "Mode exigeant": on, a full open row that cannot be the code given the counts of every row
    // scored before it (RangeeExclue) is not scored. It stays open with its pegs, to be changed,
    // emptied and taken back as before; rangeeRefusee, then a message box with the reason, say
    // so once for the row as it stands (with "Valider chaque rangée", each time it is asked to be
    // scored). The suggestion shown in the row is never refused. Turned on or off, it applies
    // from the next full row.
    bool exigeant() const { return exigeant_; }
    void setExigeant(bool actif) { exigeant_ = actif; }

private:
    void choisitForme(const FormePartie& forme); // the level command's own part
    void commence();                             // a new game at the current level
    void commence(std::uint64_t numero, OriginePartie origine);
    void finDuJour(const OriginePartie& o, std::string_view niveau, int ligne); // its day's result
    void metEnPlace();                      // a new game's board, before its code
    void metDeCote();                       // sets the game in progress aside, if there is one
    void poseGardee(const PartieGardee& p); // lays a kept game out on the board
    void ReveleCode();
    void OuvreLigne(int ligne);
    bool Pose(int ligne, int colonne, int indexPalette); // false on a hole that is not open
    std::optional<RepereIndice> repereIndice() const;    // none without an open row
    void placeSuggestion();    // the suggestion shown, into the open row's empty holes, then scored
    void apresCoup(int ligne); // a full row: scored at once, or said to wait
    void jugeSiComplete();     // scores a waiting row when the option is off
    bool rangeePleine() const; // the open row is full, the game not over
    // Whether the demanding mode refuses full row `ligne`, said when not yet said for it.
    bool refuse(int ligne);
    // A peg placed or emptied by the player, as the history keeps it: palette numbers, -1 empty.
    struct Coup {
        int ligne;
        int colonne;
        int avant;
        int apres;
    };
    void joueCoup(int ligne, int colonne, int couleur); // sets the hole, says the peg's event
    void oublieCoups();
    template <typename F> void signale(F&& evenement);
    Combinaison code() const; // the code on the level's positions

    // The hints of this game: its number, the row of the last first step, the suggestion shown
    // and for which row, whether one was shown.
    std::uint64_t partie_ = 0;
    std::uint64_t dernierePartie_ = 0; // the last number given to a game
    std::optional<RepereIndice> premierIndice_;
    std::optional<std::pair<RepereIndice, Combinaison>> suggestion_;
    bool aidee_ = false;
    std::optional<int> anneau_;
    std::vector<Coup> annulables_;
    std::vector<Coup> retablissables_;
    bool valideChaque_ = false;
    bool abandonnee_ = false;
    bool exigeant_ = false;
    bool refusDit_ = false; // the open row, as it stands, was refused and told so
    // The last suggestion shown, and where: the demanding mode lets it through.
    std::optional<std::pair<RepereIndice, Combinaison>> derniereSuggestion_;

    std::vector<Essai> essais_;
    std::optional<PartieGardee> gardee_;
    std::vector<EvenementsPartie*> ecouteurs_;

    const FormePartie* forme_ = nullptr; // the form the last level command chose
    Effets& effets_;
    SourceNumero numeros_;
    std::optional<std::uint64_t> numero_;
    OriginePartie origine_;
    Plateau plateau_;
};

template <typename F> void Jeu::signale(F&& evenement) {
    // Over a copy: a listener may stop listening while it is told.
    const std::vector<EvenementsPartie*> ecouteurs = ecouteurs_;
    for (EvenementsPartie* e : ecouteurs)
        evenement(*e);
}

} // namespace tavrel
