#pragma once
// "Analyse de la partie": the played rows one a line, with what each taught. The analysis runs
// on a worker thread (the solver may take a moment at the hardest level) and fills the window
// when it is done; until then the window says it is working.

#include "AnalysePartie.h"
#include "DessinAnalyse.h"

#include <QDialog>
#include <QFutureWatcher>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;

namespace tavrel {

class DialogueAnalyse : public QDialog {
    Q_OBJECT
public:
    // The rows `essais` of a game played in `espace` with the code `code`; only a game that is
    // `finie` shows its code and the solver's rows. `lettres`: the colours' initials on the pegs.
    // `numero`: the game's number, which the analysis holds (the window shows none of it).
    DialogueAnalyse(const EspaceCodes& espace, std::vector<Essai> essais, const Combinaison& code,
                    bool finie, bool lettres, QWidget* parent = nullptr,
                    std::optional<std::uint64_t> numero = std::nullopt);
    ~DialogueAnalyse() override;

    bool prete() const { return prete_; }
    const AnalyseDePartie& analyse() const { return analyse_; }
    bool lettres() const { return lettres_; }
    const ColonnesAnalyse& colonnes() const { return colonnes_; }

    // The lines: the code first once the game is over, then the rows; each item's accessible
    // text is what a screen reader says of it.
    QListWidget* liste() const { return liste_; }
    QLabel* resume() const { return resume_; }

signals:
    void analysePrete();

private:
    void remplit();

    bool finie_;
    bool lettres_;
    bool prete_ = false;
    AnalyseDePartie analyse_;
    ColonnesAnalyse colonnes_;
    QLabel* resume_;
    QListWidget* liste_;
    QFutureWatcher<AnalyseDePartie> calcul_;
};

} // namespace tavrel
