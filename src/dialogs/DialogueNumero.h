#pragma once
// "Jouer une partie par son numéro": the player types a game's number and chooses its level, and
// gets exactly that game, the same code on every machine.

#include "FormesDePartie.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string_view>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavrel {

class DialogueNumero : public QDialog {
    Q_OBJECT
public:
    // Opens on `numero` (the game on the board's, if any) at level `niveau`.
    DialogueNumero(std::optional<std::uint64_t> numero, std::string_view niveau,
                   QWidget* parent = nullptr);

    struct Choix {
        const FormePartie* forme;
        std::uint64_t numero;
    };
    // The game typed in, once it is a number from NumeroMin to NumeroMax; none otherwise.
    std::optional<Choix> choix() const;

    QLineEdit* champ() const { return champ_; }
    QComboBox* niveaux() const { return niveaux_; }
    QPushButton* boutonJouer() const { return jouer_; }

private:
    QLineEdit* champ_;
    QComboBox* niveaux_;
    QPushButton* jouer_;
};

} // namespace tavrel
