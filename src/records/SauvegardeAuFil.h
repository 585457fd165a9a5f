#pragma once
// Every change saved at once: what the player would lose is handed to the keeper of the file
// as soon as it happens (a peg placed or removed, a row scored, a game's end, a record, a game
// set aside or taken back, an option), and the games the file kept are offered again.

#include "CarnetJours.h"
#include "CarnetStatistiques.h"
#include "EvenementsPartie.h"
#include "GardienTavrel.h"
#include "Jeu.h"

#include <QObject>

#include <deque>
#include <string>
#include <vector>

namespace tavrel {

class SauvegardeAuFil : public QObject, public EvenementsPartie {
    Q_OBJECT
public:
    // Listens to nothing by itself: the window hands it the game's events after the statistics'.
    SauvegardeAuFil(Jeu& jeu, CarnetStatistiques& carnet, CarnetJours& jours,
                    GardienTavrel& gardien);

    // At start-up: the records, the statistics, the games of the day and the games kept by
    // earlier runs (the newest
    // becomes the game set aside, the others come next), as the file held them.
    void charge();
    bool recordsCharges() const { return recordsCharges_; }

    // An option changed: it is saved with the rest.
    void optionChangee(const char* cle, bool valeur);
    void tailleChangee(int pourcent);
    // The help window was moved or resized: its place is saved with the rest.
    void aideChangee(const PlaceAide& place);
    // A change that no game event says (a reset of the statistics).
    void sauve();
    // The program ends: the game to resume, the records and the statistics are written, waiting
    // for the disk (within `attente`). False when they could not be: the caller tells the
    // player, and the keeper says nothing more of it.
    bool enPartant(std::chrono::milliseconds attente);

    void pionPose(int, int, int) override { sauve(); }
    void trouVide(int, int) override { sauve(); }
    void ligneOuverte(int) override { sauve(); }
    // The records are taken as the file holds them now, before the rules look at them: a copy
    // never crowns a player whom another copy has already beaten.
    void partieGagnee(int, int, const Combinaison&) override;
    void partiePerdue(const Combinaison&) override { sauve(); }
    void recordEtabli(std::string_view, int, std::string_view) override { sauve(); }
    void partieMiseDeCote(std::string_view, int) override { sauve(); }
    void partieAbandonnee(std::string_view) override { sauve(); }
    void abandon(std::string_view, const Combinaison&) override { sauve(); }
    void partieDuJourFinie(std::string_view, Jour, int) override { sauve(); }
    void partieReprise(std::string_view, int, int) override;

private:
    Demande demande(std::vector<PartieGardee> parties); // all but the statistics
    void envoie(Demande d); // the statistics counted since, then to the keeper
    void prendsSuivante();  // the next game kept by an earlier run, when none is set aside
    std::vector<PartieGardee> partiesEnJeu() const; // the game in progress, then the one set aside
    void prendsRecords(const Records& fichier);     // the file's, where they beat what is held
    void enregistree(std::uint64_t numero, const Bilan& bilan);

    Jeu& jeu_;
    CarnetStatistiques& carnet_;
    CarnetJours& jours_;
    GardienTavrel& gardien_;
    bool recordsCharges_ = false;
    std::optional<bool> lettres_, son_, valider_, exigeant_;
    std::optional<int> taille_;
    std::optional<PlaceAide> aide_;
    std::deque<PartieDeCopie> autres_; // kept by earlier runs, offered after the one set aside
    std::vector<std::string> reprises_;
};

} // namespace tavrel
