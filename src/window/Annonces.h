#pragma once
// What the game tells a screen reader as it happens, from the game's events: each scored row's
// counts, the end of a game (won with its points, or lost) with the code, each new game with its
// level, the hint's proposal, the moves taken back and done again, a full row that waits to be
// scored, a row the demanding mode refuses and a game given up.

#include "Annonceur.h"
#include "EvenementsPartie.h"

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace tavrel {

class Annonces : public EvenementsPartie {
public:
    explicit Annonces(QWidget& fenetre);
    ~Annonces() override;
    Annonces(const Annonces&) = delete;
    Annonces& operator=(const Annonces&) = delete;

    void nouvellePartie(std::string_view niveau, int longueurCode) override;
    void ligneJugee(int ligne, const Comptage& comptage) override;
    void ligneOuverte(int ligne) override;
    void partieGagnee(int ligne, int points, const Combinaison& code) override;
    void partiePerdue(const Combinaison& code) override;
    void suggestionMontree(int ligne, const Combinaison& rangee) override;
    void partieReprise(std::string_view niveau, int longueurCode, int ligne) override;
    void coupAnnule(int ligne, int colonne, int couleur) override;
    void coupRetabli(int ligne, int colonne, int couleur) override;
    void rangeeComplete(int ligne) override;
    void rangeeRefusee(int ligne, const RangeeImpossible& pourquoi) override;
    void abandon(std::string_view niveau, const Combinaison& code) override;

    // What says them; the last message, empty before the first.
    Annonceur& annonceur() const { return *annonceur_; }
    QString derniere() const { return derniere_; }
    int nombre() const { return nombre_; } // how many were made

private:
    void annonce(const QString& message, bool apresEtape = false);
    QString comptes() const; // the counts of the row scored last

    QPointer<Annonceur> annonceur_; // a child of the window
    struct LigneJugee {
        int ligne;
        Comptage comptage;
    };
    std::optional<LigneJugee> jugee_; // a row scored whose sequel (next row or end) is to come
    QString derniere_;
    int nombre_ = 0;
};

// The messages.
QString annonceNouvellePartie(std::string_view niveau, int longueurCode);
QString annonceSuggestion(int ligne, const Combinaison& rangee);
QString annoncePartieReprise(std::string_view niveau, int longueurCode, int ligne);
// A move taken back (retabli false) or done again: the hole as it now is.
QString annonceCoup(bool retabli, int ligne, int colonne, int couleur);
QString annonceRangeeComplete(int ligne);
// A full row the demanding mode refuses, with the reason the message box gives.
QString annonceRangeeRefusee(int ligne, const RangeeImpossible& pourquoi);
QString annonceAbandon(const Combinaison& code);

} // namespace tavrel
