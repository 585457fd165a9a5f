#pragma once
// The layout of a table of rows drawn by hand ("Analyse de la partie", "L'ordinateur cherche"):
// columns laid out left to right from a margin, a gap between two, each column's texts in its
// own box with its own alignment, and lines as tall as a peg or the font with a little room above
// and below.

#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <vector>

class QFontMetrics;
class QPainter;

namespace tavrel {

// A peg takes the board's hole (22 × 25), with a few pixels between two.
inline constexpr QSize TaillePionAnalyse{22, 25};
inline constexpr int PasPionAnalyse = 26;

// The width of `longueur` pegs side by side.
constexpr int largeurPions(int longueur) {
    return longueur * PasPionAnalyse - (PasPionAnalyse - TaillePionAnalyse.width());
}

// The widest of `textes` in `fm`.
int largeurMax(const QFontMetrics& fm, std::initializer_list<QString> textes);

class TableauRangees {
public:
    TableauRangees() = default;
    // No column yet; two columns `ecart` pixels apart, lines tall enough for `fm`.
    TableauRangees(const QFontMetrics& fm, int ecart);

    // Adds a column `largeur` wide on the right, its texts aligned so; gives its index.
    std::size_t ajoute(int largeur, Qt::Alignment alignement);

    std::size_t colonnes() const { return colonnes_.size(); }
    // Column `i`'s left edge from the line's, and its width.
    int bord(std::size_t i) const { return colonnes_.at(i).bord; }
    int largeurColonne(std::size_t i) const { return colonnes_.at(i).largeur; }
    int ecart() const { return ecart_; }
    // A whole line: its width, margins included, and its height.
    int largeur() const;
    int hauteur() const { return hauteur_; }

    // Writes `t` in column `i` of the line `ligne`, centred across the line's height.
    void ecrit(QPainter& p, const QRect& ligne, std::size_t i, const QString& t) const;
    // Where a row of pegs starts in column `i` of the line `ligne`, centred across its height.
    QPoint coinPions(const QRect& ligne, std::size_t i) const;

    // The margin at both ends of a line, and above and below a peg.
    static constexpr int Marge = 6;
    static constexpr int Dessus = 3;

private:
    struct Colonne {
        int bord;
        int largeur;
        Qt::Alignment alignement;
    };
    std::vector<Colonne> colonnes_;
    int ecart_ = 0;
    int hauteur_ = 0;
};

// Writes `t` in the box from `x`, `largeur` wide, across the height of `ligne`.
void ecritDans(QPainter& p, const QRect& ligne, int x, int largeur, const QString& t,
               Qt::Alignment alignement);

} // namespace tavrel
