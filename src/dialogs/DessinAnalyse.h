#pragma once
// The drawing of "Analyse de la partie": its column titles, the code, and each played row with
// its pegs as the board draws them (the letters too when they are shown there), its counts, the
// codes possible before and after it, whether it fitted, and the solver's row once the game is
// over. Plain functions on a QPainter.

#include "AnalysePartie.h"
#include "TableauRangees.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

class QFontMetrics;
class QPainter;

namespace tavrel {

// The lines of a list drawn by hand ("Analyse de la partie", "L'ordinateur cherche"): the style's
// own background and selection first, then what the line shows.
class DelegueLigneDessinee : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Draws the line's background (selection, focus) without its text; gives the option the
    // style used, and the ink a line's text takes on it.
    QStyleOptionViewItem dessineFond(QPainter* p, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;
    static QColor encre(const QStyleOptionViewItem& o);
};

// The analysis's columns, in their order in its table; the solver's two come last.
enum ColonneAnalyse : std::size_t {
    NumeroAnalyse,
    PionsAnalyse,
    BienAnalyse,
    MalAnalyse,
    AvantAnalyse,
    ApresAnalyse,
    CoherenteAnalyse,
    SolveurAnalyse,
    AuPireAnalyse,
};
using ColonnesAnalyse = TableauRangees;

// Columns wide enough for their titles and for what they hold at a code length of `longueur`;
// the solver's two only once the game is over.
ColonnesAnalyse colonnesAnalyse(const QFontMetrics& fm, int longueur, bool finie);

// The pegs of `c` from `coin` rightwards.
void dessinePions(QPainter& p, QPoint coin, const Combinaison& c, bool lettres);

void dessineEnTeteAnalyse(QPainter& p, const QRect& r, const ColonnesAnalyse& col, bool finie,
                          const QColor& encre);
void dessineCodeAnalyse(QPainter& p, const QRect& r, const ColonnesAnalyse& col,
                        const Combinaison& code, bool lettres, const QColor& encre);
// Row `numero` (from 1) in the line `r`.
void dessineLigneAnalysee(QPainter& p, const QRect& r, const ColonnesAnalyse& col, int numero,
                          const LigneAnalysee& ligne, bool finie, bool lettres,
                          const QColor& encre);

} // namespace tavrel
