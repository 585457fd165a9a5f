#pragma once
// The board as the main window shows it: every control of the board state (holes, code pegs and
// their covers, counts, points, champion caption, backgrounds), the palette and the picture,
// built in the stacking order, each held here by its row and column. It shows each change of
// the board state on the control of the same name at once, with the name a screen reader gives
// it.

#include "Combinaison.h"
#include "ControlesPlateau.h"
#include "Element.h"
#include "Plateau.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tavrel {

class DRLabel;

// A hole of the board, by its row (1..12) and column (1..6).
struct PositionTrou {
    int ligne;
    int colonne;
    friend bool operator==(const PositionTrou&, const PositionTrou&) = default;
};

// A peg drawn with a palette colour, where the window shows it.
struct PionVisible {
    QRect disque; // in the window's coordinates
    int couleur;  // palette index 0..5
};

class VuePlateau {
public:
    // Builds the controls as children of `fenetre`, bottom first, showing `plateau` as it is.
    VuePlateau(QWidget& fenetre, const Plateau& plateau);

    // Shows element `e` of the board state as it now is; montreTout shows every one.
    void montre(const Element& e);
    void montreTout();

    Forme& trou(PositionTrou p) const;
    const std::array<PionPalette*, 6>& palette() const { return couleurs_; }
    // The hole that `controle` is, if it is one.
    std::optional<PositionTrou> positionDe(const QWidget* controle) const;
    // Every peg shown with a palette colour: holes, code pegs and the palette.
    std::vector<PionVisible> pionsVisibles() const;

    // The hint's suggestion for the open row, as the rules hold it; the empty holes of that row
    // are named with it ("vide, suggestion : rouge").
    using Suggestion = std::function<std::optional<Combinaison>()>;
    void setSuggestion(Suggestion suggestion) { suggestion_ = std::move(suggestion); }
    // The suggestion's colours in the empty holes of the open row, where they are drawn.
    std::vector<PionVisible> suggestionsVisibles() const;
    // The places of row `ligne`'s two counts, shown or not, in the window's coordinates.
    std::array<QRect, 2> placesComptes(int ligne) const;
    // Names the holes of row `ligne` again (after the suggestion changed).
    void nommeLigne(int ligne);

private:
    void construitPlateau();
    void construitPoints();
    void construitPalette();
    void construitComptes();
    Forme* creeTrou(int ligne, int colonne);
    Etiquette* creeCompte(BoiteGroupe* groupe, const QString& prefixe, int ligne, int x,
                          const QColor& couleur);
    void montreChampion(const QString& caption);
    void nomme(const Element& e);
    void nommeTout();

    QWidget& fenetre_;
    const Plateau& plateau_;
    Suggestion suggestion_;
    Forme* fondPions_ = nullptr;
    Forme* shapeFond_ = nullptr;
    std::array<std::array<Forme*, 6>, 12> trous_{};
    std::array<Forme*, 6> pionsCode_{};
    std::array<QWidget*, 6> caches_{};
    std::array<PionPalette*, 6> couleurs_{};
    std::array<Etiquette*, 12> bienPlaces_{};
    std::array<Etiquette*, 12> malPlaces_{};
    std::array<Etiquette*, 12> points_{}; // by row: LabPts120 is row 1
    BoiteGroupe* groupePoints_ = nullptr;
    ImageTitre* image_ = nullptr;
    DRLabel* labChampion_ = nullptr;
};

} // namespace tavrel
