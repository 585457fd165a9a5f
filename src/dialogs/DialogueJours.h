#pragma once
// "Parties des jours passés": the games of the day a player has played, level by level. A
// calendar marks each day won (with its row count) or lost; beside it the chosen day's result in
// a line a screen reader reads, the list of the days played, newest first, for a screen reader
// to go through without the calendar's grid, the level's series and its winning rows, and the
// time until the next game of the day. "Jouer ce jour" hands the chosen day back to the window;
// a day gone by is played again as practice. Nothing here changes the carnet.

#include "CarnetJours.h"
#include "FormesDePartie.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

#include <optional>
#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTimer;

namespace tavrel {

class Annonceur;
class CalendrierJours;
class GraphiqueLignes;

class DialogueJours : public QDialog {
    Q_OBJECT
public:
    // `jours` the carnet, `niveau` the level shown first ("FACILE", "NORMAL", "DIFFICILE"; any
    // other text shows NORMAL), `maintenant` the local date and time now, from which today and
    // the time until the next game of the day, at the next local midnight, are worked out; the
    // time shown then runs on from it.
    DialogueJours(const CarnetJours& jours, std::string_view niveau, QDateTime maintenant,
                  QWidget* parent = nullptr);

    // After exec(): the level and the day the player chose to play ("Jouer ce jour"), none when
    // closed otherwise.
    struct ChoixJour {
        const FormePartie* forme;
        Jour jour;
    };
    std::optional<ChoixJour> choix() const { return choix_; }

    // The level shown, and showing another.
    const FormePartie& forme() const;
    void montreNiveau(std::string_view niveau);

    // Its parts, for the window's tests and a screen reader's alike.
    CalendrierJours* calendrier() const { return calendrier_; }
    QListWidget* liste() const { return liste_; }
    QLabel* ligneJour() const { return ligneJour_; }
    QLabel* serie() const { return serie_; }
    QLabel* meilleureSerie() const { return meilleure_; }
    QLabel* prochainePartie() const { return prochaine_; }
    GraphiqueLignes* graphique() const { return graphique_; }
    QPushButton* boutonJouer() const { return jouer_; }
    Annonceur& annonceur() const { return *annonceur_; }

private:
    QDateTime horloge() const; // now: `maintenant` and the time since the window was made
    void montre();             // the level's days
    void jourChoisi();         // the line of the day chosen in the calendar
    void listeChoisie();       // the calendar on the day chosen in the list
    void actualiseTemps(const QDateTime& m); // the time left at `m`, a new today past midnight
    void joue();

    const CarnetJours& carnet_;
    QDateTime maintenant_;
    QElapsedTimer depuis_;
    Jour aujourdhui_;
    std::optional<ChoixJour> choix_;
    Annonceur* annonceur_;
    QTabBar* niveaux_;
    CalendrierJours* calendrier_;
    QLabel* ligneJour_;
    QListWidget* liste_;
    QLabel* serie_;
    QLabel* meilleure_;
    GraphiqueLignes* graphique_;
    QLabel* prochaine_;
    QPushButton* jouer_;
    QTimer* minuterie_;
};

} // namespace tavrel
