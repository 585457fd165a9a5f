#pragma once
// "L'ordinateur cherche": the player thinks of a code and the computer finds it. The rows it
// proposes are listed with their pegs as the board draws them; the player answers the last one
// with its counts. An answer no code can give is refused with its reason; answers that leave no
// code can be taken back, and the player's code typed in shows the first row answered wrong.
// Each change is said to a screen reader. Nothing here touches the records or the statistics.

#include "Decodeur.h"
#include "TableauRangees.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tavrel {

class Annonceur;

class DialogueOrdinateur : public QDialog {
    Q_OBJECT
public:
    // `lettres`: the colours' initials on the pegs, as on the board.
    explicit DialogueOrdinateur(bool lettres, QWidget* parent = nullptr);
    ~DialogueOrdinateur() override;

    const Decodeur& decodeur() const { return decodeur_; }
    bool lettres() const { return lettres_; }
    Annonceur& annonceur() const { return *annonceur_; }

    // The columns of the list's lines: the row's number, its pegs, its two counts and the codes
    // left after it.
    using Colonnes = TableauRangees;
    const Colonnes& colonnes() const { return colonnes_; }

    QListWidget* liste() const { return liste_; }
    QLabel* etat() const { return etat_; }
    QLabel* refus() const { return refus_; }
    QLabel* reponseFausse() const { return reponseFausse_; }

    // Starts the search again at `niveau` (FACILE, NORMAL, DIFFICILE).
    void choisitNiveau(std::string_view niveau);

    // Opened again: the search as it was left, its pegs drawn with or without `lettres`, and
    // where it stands said again.
    void reprend(bool lettres);

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;

private:
    void repond();
    void annuleDerniere();
    void verifieCode();
    void recommence();
    void montre(); // the list and the controls as the search stands
    void annonce(const QString& message);

    Decodeur decodeur_;
    bool lettres_;
    Colonnes colonnes_;
    Annonceur* annonceur_;
    QRadioButton* facile_;
    QRadioButton* normal_;
    QRadioButton* difficile_;
    QListWidget* liste_;
    QLabel* rangee_;
    QSpinBox* bien_;
    QSpinBox* mal_;
    QPushButton* repondre_;
    QLabel* etat_;
    QLabel* refus_;
    QPushButton* annuler_;
    QLineEdit* code_;
    QPushButton* verifier_;
    QLabel* reponseFausse_;
    QPushButton* encore_;
    QPushButton* fermer_;
};

} // namespace tavrel
