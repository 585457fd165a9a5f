#pragma once
// The main window "Tavrel": the board, the palette, the counts, the points column, the
// champion caption, the picture and the command buttons. It mirrors the board state of its
// game at once after every change, and turns the player's mouse into the game's moves.

#include "CarnetStatistiques.h"
#include "Jeu.h"
#include "Pile.h"
#include "SuiviParties.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace tavrel {

class Aide;
class BoiteGroupe;
class ClavierBloque;
class ClavierTavrel;
class ColorButton;
class DRLabel;
class Etiquette;
class FichierRecords;
class Forme;
class GradBtn;
class PionPalette;
class Souffleur;

// What the window needs from the rest of the program; tests hand in their own.
struct ServicesTavrel {
    Effets& effets;           // cues, the game's messages, the champion dialog
    FichierRecords& fichier;  // the records file
    Jeu::SourceGraine graine; // seeds of the secret codes (empty: the clock)
};

class TTavrel : public QWidget {
    Q_OBJECT
public:
    explicit TTavrel(ServicesTavrel services, QWidget* parent = nullptr);
    ~TTavrel() override;

    Jeu& jeu() { return jeu_; }
    const Jeu& jeu() const { return jeu_; }

    // Help (button "Aide" and F1, topic 1) and the About box, created after the window.
    void setAide(Aide* aide);
    void setAPropos(QDialog* boite);

    // Handlers of the window and its buttons.
    void FormCreate();
    void FormActivate(); // runs its steps on the first activation only
    void BtNouvelleClick();
    void BtFacileClick();
    void BtNormalClick();
    void BtDifficileClick();
    void BtAideClick();
    void BtAproposClick();
    void BtQuitterClick();

    // "Statistiques" (F3): the player's figures, with this run's games; a reset is saved at once.
    void montreStatistiques();
    const CarnetStatistiques& statistiques() const { return carnet_; }
    // "Analyse de la partie" (F4): the rows played so far; the code and the solver's rows only
    // once the game is over.
    void montreAnalyse();

    // The desktop session ends (its data is asked for, or the application quits): the records
    // are saved, or the error shown when boxes are allowed, and the program ends either way.
    void finDeSession(bool boitesPermises);

    // The hole handlers, one per kind for all 72 holes.
    void ShapeDragDrop(int ligne, int colonne, int indexPalette);
    void ShapeMouseDown(int ligne, int colonne);

    // The open hole under a point of the screen, as the drag and the presses find it.
    struct Position {
        int ligne;
        int colonne;
        friend bool operator==(const Position&, const Position&) = default;
    };
    std::optional<Position> trouOuvertSous(QPointF global) const;

    bool glisseEnCours() const { return glisse_.has_value(); }

    // Keyboard play and the letters on the pegs.
    ClavierTavrel& clavier() { return *clavier_; }
    // The hint (F5): the codes left, then the solver's row in the open row.
    Souffleur& souffleur() { return *souffleur_; }
    const Pile& pile() const { return pile_; }

signals:
    void premiereImage(); // the window's first frame has been painted
    void fini();          // Quitter is done: the event loop may end

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Building, bottom of the stacking order first.
    void construitPlateau();
    void construitPalette();
    void construitComptes();
    void construitPoints();
    void construitBoutons();
    Forme* creeTrou(int ligne, int colonne);
    Etiquette* creeCompte(BoiteGroupe* groupe, const QString& prefixe, int ligne, int x,
                          const QColor& couleur);
    ColorButton* creeBouton(const char* nom, const QString& caption, QPoint position,
                            void (TTavrel::*handler)());

    // Mirroring of the board state.
    void montre(const Element& e);
    void montreTout();
    void montreChampion(const QString& caption); // whole, inside the window

    // The drag from a palette peg.
    void commenceGlisse(int index);
    void deplaceGlisse(QPointF global);
    void termineGlisse(QPointF global);
    std::optional<Position> trouAccepteSous(QPointF global) const; // where a drop would land

    bool Quitter();                                // true once the records are saved
    bool sauveRecords(bool montreErreur);          // false when the file cannot be written
    void termine(bool montreErreur);               // leaves like Quitter, or ends after the error
    void protege(const std::function<void()>& f);  // shows any escaping error in the error box
    void commande(const std::function<void()>& f); // a new game or a level command
    bool sauveStatistiques();                      // on their own, between records saves

    ServicesTavrel services_;
    Jeu jeu_;
    CarnetStatistiques carnet_;
    SuiviParties suivi_{jeu_, carnet_};
    Aide* aide_ = nullptr;
    QDialog* apropos_ = nullptr;

    Pile pile_;
    Forme* fondPions_ = nullptr;
    Forme* shapeFond_ = nullptr;
    std::array<std::array<Forme*, 6>, 12> trous_{};
    std::array<Forme*, 6> pionsCode_{};
    std::array<Etiquette*, 6> caches_{};
    std::array<PionPalette*, 6> couleurs_{};
    std::array<Etiquette*, 12> bienPlaces_{};
    std::array<Etiquette*, 12> malPlaces_{};
    std::array<Etiquette*, 12> points_{}; // by row: LabPts120 is row 1
    DRLabel* labChampion_ = nullptr;
    ColorButton* btNouvelle_ = nullptr;

    std::optional<int> glisse_;                    // palette index of the peg being dragged
    std::unique_ptr<ClavierBloque> clavierBloque_; // while a drag lasts
    std::unique_ptr<ClavierTavrel> clavier_;
    std::unique_ptr<Souffleur> souffleur_;
    bool activee_ = false;
    bool recordsCharges_ = false;
    bool quitte_ = false;
    bool peinte_ = false;
};

} // namespace tavrel
