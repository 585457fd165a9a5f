#pragma once
// The board state: every element the main window shows, addressed by row and column.
// Each change is reported at once to the observer, so the window can mirror it.

#include "Couleurs.h"
#include "Element.h"
#include "FormesDePartie.h"

#include <array>
#include <functional>
#include <string>

namespace tavrel {

inline constexpr int NbLignes = 12;
inline constexpr int NbColonnes = 6;

// The points the label beside row `ligne` shows: what a win there is worth at the three levels,
// whose games all take the board's twelve rows.
inline constexpr int PointsALaLigne(int ligne) {
    return FormeFacile.points(ligne);
}

struct Trou {
    PegColor couleur = clSilver;
    bool visible = false;
    bool actif = true;
};

struct PionCode {
    PegColor couleur = clMaroon;
    bool visible = false;
};

// A count beside a row (BP<ligne>, MP<ligne>): a number until the label writes it.
struct Compteur {
    int nombre = 0;
    bool visible = false;
};

class Plateau {
public:
    using Observateur = std::function<void(const Element&)>;

    Plateau(); // the state of a freshly created window

    // Called after every change of an element (only when a value actually changes).
    void setObservateur(Observateur obs);

    // Rows 1..12 (bottom to top), columns 1..6. Out-of-range indices throw std::out_of_range.
    const Trou& trou(int ligne, int colonne) const;
    void setCouleurTrou(int ligne, int colonne, PegColor c);
    void setTrouVisible(int ligne, int colonne, bool v);
    void setTrouActif(int ligne, int colonne, bool a);

    const PionCode& pionCode(int k) const; // Shape1..Shape6
    void setCouleurPionCode(int k, PegColor c);
    void setPionCodeVisible(int k, bool v);

    bool cacheVisible(int k) const; // Lab1..Lab6, caption "?"
    void setCacheVisible(int k, bool v);

    const Compteur& bienPlaces(int ligne) const; // BP<ligne>
    const Compteur& malPlaces(int ligne) const;  // MP<ligne>
    void setBienPlaces(int ligne, int nombre, bool visible);
    void setMalPlaces(int ligne, int nombre, bool visible);
    void setBienPlacesVisible(int ligne, bool v);
    void setMalPlacesVisible(int ligne, bool v);

    // LabPts<points>, points = 10..120; also by row: points = PointsALaLigne(ligne).
    PegColor couleurPoints(int points) const;
    void setCouleurPoints(int points, PegColor c);

    const std::string& champion() const; // LabChampion's caption
    void setChampion(const std::string& caption);

    int largeurFonds() const; // width of FondPions and ShapeFond
    void setLargeurFonds(int w);

    // Rows open from the bottom up. The row in play is the highest one shown: open, or just
    // filled and being scored; 0 before the first game.
    int ligneEnJeu() const;
    // The open row: the row in play while its holes take pegs; 0 when none (the game is over,
    // or there is no game yet).
    int ligneOuverte() const;
    // How many holes of row `ligne` are shown: 4, 5 or 6 by level, 0 for a row not shown.
    int trousEnJeu(int ligne) const;

private:
    void signale(const Element& e) const;
    Trou& trouModifiable(int ligne, int colonne);
    PionCode& pionModifiable(int k);
    Compteur& compteur(std::array<Compteur, NbLignes>& tous, int ligne);

    std::array<std::array<Trou, NbColonnes>, NbLignes> trous_{};
    std::array<PionCode, NbColonnes> pions_{};
    std::array<bool, NbColonnes> caches_{true, true, true, true, true, false};
    std::array<Compteur, NbLignes> bienPlaces_{};
    std::array<Compteur, NbLignes> malPlaces_{};
    std::array<PegColor, NbLignes> couleursPoints_{}; // by row: index 0 is LabPts120
    std::string champion_ = "CHAMPION EN TITRE: ...";
    // FondPions is stored 198 wide and ShapeFond 178 in the design; both follow the level
    // commands together, so one width is kept, starting at the NORMAL width the window shows.
    int largeurFonds_ = 178;
    Observateur observateur_;
};

} // namespace tavrel
