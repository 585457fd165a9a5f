#pragma once
// "Statistiques": the player's figures level by level, the winning rows as a bar chart, and a
// button that resets one level's figures after a confirmation.

#include "CarnetStatistiques.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTabBar;

namespace tavrel {

class GraphiqueLignes;

class DialogueStatistiques : public QDialog {
    Q_OBJECT
public:
    // Asks the player to confirm the reset of the level named `niveau` ("Facile"...).
    using Confirmation = std::function<bool(QWidget* parent, const QString& niveau)>;

    // Shows the carnet's figures; a reset changes the carnet, and the caller saves it.
    explicit DialogueStatistiques(CarnetStatistiques& carnet, QWidget* parent = nullptr);

    void setConfirmation(Confirmation confirmation);
    void montreNiveau(std::size_t niveau); // 0 "FACILE", 1 "NORMAL", 2 "DIFFICILE"
    void actualise();

    // The shown figure labelled `libelle` ("Gagnées"...), for tests and screen readers alike.
    QString valeur(const QString& libelle) const;
    GraphiqueLignes* graphique() const { return graphique_; }
    QPushButton* boutonReinitialiser() const { return reinitialiser_; }

signals:
    void niveauReinitialise(const QString& niveau); // "FACILE", "NORMAL" or "DIFFICILE"

private:
    void reinitialise();

    CarnetStatistiques& carnet_;
    Confirmation confirmation_;
    QTabBar* niveaux_;
    std::vector<std::pair<QString, QLabel*>> valeurs_;
    GraphiqueLignes* graphique_;
    QPushButton* reinitialiser_;
};

} // namespace tavrel
