#pragma once
// A listener of a game's events that writes each one down as a line of text, in order:
// "nouvelle NORMAL 5", "pion 1 2 3", "vide 1 2", "ligne 3 2-1", "ouverte 4", "gagnee 4 90 RVBJN",
// "perdue RVBJN", "record NORMAL 90 ALPHA", "proposition 2 RVBJN", "annule 1 2 -1",
// "retabli 1 2 3", "complete 4", "refusee 2 1 bien 1-2" (row 2 refused: row 1 had 1 well placed, it
// would have 2; "mal" for the misplaced, "repetee" for a colour twice), "abandon NORMAL RVBJN",
// "jour NORMAL 2027-01-02 4" (codes as initials).

#include "EvenementsPartie.h"

#include <string>
#include <vector>

namespace tavrel::test {

class JournalEvenements : public EvenementsPartie {
public:
    std::vector<std::string> lignes;

    JournalEvenements() = default;
    // Writes into `journal` instead, each line behind `prefixe`: beside other things recorded.
    JournalEvenements(std::vector<std::string>& journal, std::string prefixe)
        : journal_(&journal), prefixe_(std::move(prefixe)) {}

    void nouvellePartie(std::string_view niveau, int longueurCode) override {
        ecrit("nouvelle " + std::string(niveau) + ' ' + std::to_string(longueurCode));
    }
    void pionPose(int ligne, int colonne, int couleur) override {
        ecrit("pion " + std::to_string(ligne) + ' ' + std::to_string(colonne) + ' ' +
              std::to_string(couleur));
    }
    void trouVide(int ligne, int colonne) override {
        ecrit("vide " + std::to_string(ligne) + ' ' + std::to_string(colonne));
    }
    void ligneJugee(int ligne, const Comptage& c) override {
        ecrit("ligne " + std::to_string(ligne) + ' ' + std::to_string(c.bienPlaces) + '-' +
              std::to_string(c.malPlaces));
    }
    void ligneOuverte(int ligne) override { ecrit("ouverte " + std::to_string(ligne)); }
    void partieGagnee(int ligne, int points, const Combinaison& code) override {
        ecrit("gagnee " + std::to_string(ligne) + ' ' + std::to_string(points) + ' ' +
              initiales(code));
    }
    void partiePerdue(const Combinaison& code) override { ecrit("perdue " + initiales(code)); }
    void recordEtabli(std::string_view niveau, int points, std::string_view nom) override {
        ecrit("record " + std::string(niveau) + ' ' + std::to_string(points) + ' ' +
              std::string(nom));
    }
    void suggestionMontree(int ligne, const Combinaison& rangee) override {
        ecrit("suggestion " + std::to_string(ligne) + ' ' + initiales(rangee));
    }
    void propositionPlacee(int ligne, const Combinaison& rangee) override {
        ecrit("proposition " + std::to_string(ligne) + ' ' + initiales(rangee));
    }

    void coupAnnule(int ligne, int colonne, int couleur) override {
        ecrit("annule " + std::to_string(ligne) + ' ' + std::to_string(colonne) + ' ' +
              std::to_string(couleur));
    }
    void coupRetabli(int ligne, int colonne, int couleur) override {
        ecrit("retabli " + std::to_string(ligne) + ' ' + std::to_string(colonne) + ' ' +
              std::to_string(couleur));
    }
    void rangeeComplete(int ligne) override { ecrit("complete " + std::to_string(ligne)); }
    void rangeeRefusee(int ligne, const RangeeImpossible& r) override {
        std::string texte = "refusee " + std::to_string(ligne) + ' ';
        if (r.raison == RangeeImpossible::Raison::CouleurRepetee)
            texte += "repetee";
        else
            texte += std::to_string(r.rangee) +
                     (r.compte == CompteDUneRangee::BienPlaces ? " bien " : " mal ") +
                     std::to_string(r.eu) + '-' + std::to_string(r.aurait);
        ecrit(texte);
    }
    void abandon(std::string_view niveau, const Combinaison& code) override {
        ecrit("abandon " + std::string(niveau) + ' ' + initiales(code));
    }
    void partieMiseDeCote(std::string_view niveau, int ligne) override {
        if (toutes_)
            ecrit("decote " + std::string(niveau) + ' ' + std::to_string(ligne));
    }
    void partieAbandonnee(std::string_view niveau) override {
        if (toutes_)
            ecrit("abandonnee " + std::string(niveau));
    }
    void partieReprise(std::string_view niveau, int, int ligne) override {
        if (toutes_)
            ecrit("reprise " + std::string(niveau) + ' ' + std::to_string(ligne));
    }
    void partieDuJourFinie(std::string_view niveau, Jour jour, int ligne) override {
        ecrit("jour " + std::string(niveau) + ' ' + JourEnTexte(jour) + ' ' +
              std::to_string(ligne));
    }
    // Also writes down the games set aside, given up for good and taken back (off: as the
    // journal always read).
    void setToutes(bool toutes) { toutes_ = toutes; }

    // The palette's initials: blanc, jaune, vert, rouge, bleu marine, noir.
    static std::string initiales(const Combinaison& c) {
        std::string s;
        for (int k = 0; k < c.longueur; ++k)
            s += "BJVRMN"[c.pions[static_cast<std::size_t>(k)] % 6];
        return s;
    }

private:
    void ecrit(const std::string& ligne) {
        if (journal_)
            journal_->push_back(prefixe_ + ligne);
        else
            lignes.push_back(ligne);
    }

    std::vector<std::string>* journal_ = nullptr;
    std::string prefixe_;
    bool toutes_ = false;
};

} // namespace tavrel::test
