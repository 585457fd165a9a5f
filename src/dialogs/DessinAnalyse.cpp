/*
 * Lays out and paints the table that analyses a game: a heading, a line for the code and one line
 * per guess. colonnesAnalyse measures the texts with the font and gives column offsets from a
 * line's left edge; the drawing functions take those offsets and add the line's own position. The
 * flag finie adds the two solver columns, so the same value must serve for measuring and for
 * drawing. The delegate part at the end lets the style paint an item's background and picks the
 * ink to draw over it.
 */
#include "DessinAnalyse.h"

#include <QApplication>

#include "DessinAides.h"
#include "DessinFormes.h"
#include "Initiales.h"
#include "NomsAnalyse.h"
#include "SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

namespace tavrel {

namespace {

constexpr int Marge = 6;  // at both ends of a line
constexpr int Ecart = 14; // between two columns
constexpr int Dessus = 3; // above and below the pegs

const char* const TitreNumero = "Rangée";
const char* const TitrePions = "Pions";
const char* const TitreBien = "Bien placés";
const char* const TitreMal = "Mal placés";
const char* const TitreAvant = "Possibles avant";
const char* const TitreApres = "après";
const char* const TitreCoherente = "Cohérente";
const char* const TitreSolveur = "Le solveur aurait joué";
const char* const TitreAuPire = "au pire";

// Width in pixels of the widest text, or 0 for an empty list.
int largeurMax(const QFontMetrics& fm, std::initializer_list<QString> textes) {
    int l = 0;
    for (const QString& t : textes)
        l = std::max(l, fm.horizontalAdvance(t));
    return l;
}

QString titre(const char* t) {
    return QString::fromUtf8(t);
}

// Draws in the strip of r that starts at x, centred vertically. The default alignment is right, so
// that the digits of successive lines fall under one another.
void texte(QPainter& p, const QRect& r, int x, int largeur, const QString& t,
           Qt::Alignment alignement = Qt::AlignRight) {
    p.drawText(QRect(x, r.top(), largeur, r.height()), int(alignement | Qt::AlignVCenter), t);
}

// The word "gagne" needs both conditions: nothing left at worst, and a guess that could itself be
// the code. In the other cases the number is shown, even when it is 0.
QString auPire(const Proposition& s) {
    return s.pireReste == 0 && s.possible ? QStringLiteral("gagne") : nombreFrancais(s.pireReste);
}

} // namespace

ColonnesAnalyse colonnesAnalyse(const QFontMetrics& fm, int longueur, bool finie) {
    // One step per peg, less the gap after the last one: 4 pegs take 3 steps and one peg's width.
    const int pions = longueur * PasPionAnalyse - (PasPionAnalyse - TaillePionAnalyse.width());
    const QString grand = nombreFrancais(46656); // every code of DIFFICILE
    ColonnesAnalyse c;
    int x = Marge;
    // Records the column's left edge, then moves x past the column and its gap. The first column
    // starts at 6; if it is 40 wide, the next starts at 6 + 40 + 14 = 60. The order of the calls
    // is therefore the order on screen.
    const auto colonne = [&](int& bord, int largeur) {
        bord = x;
        x += largeur + Ecart;
    };
    colonne(c.numero, largeurMax(fm, {titre(TitreNumero), QStringLiteral("12")}));
    colonne(c.pions, std::max(pions, fm.horizontalAdvance(titre(TitrePions))));
    colonne(c.bien, largeurMax(fm, {titre(TitreBien)}));
    colonne(c.mal, largeurMax(fm, {titre(TitreMal)}));
    colonne(c.avant, largeurMax(fm, {titre(TitreAvant), grand}));
    colonne(c.apres, largeurMax(fm, {titre(TitreApres), grand}));
    colonne(c.coherente, largeurMax(fm, {titre(TitreCoherente)}));
    // x already stands after the gap, so the gap is taken off. This end is kept apart because the
    // column to the right exists only when finie is true.
    c.finCoherente = x - Ecart;
    // Without finie the solver's two offsets are not set here, and must not be read.
    if (finie) {
        colonne(c.solveur, std::max(pions, fm.horizontalAdvance(titre(TitreSolveur))));
        colonne(c.auPire, largeurMax(fm, {titre(TitreAuPire), grand, QStringLiteral("gagne")}));
    }
    // The gap after the last column gives way to the right margin.
    c.largeur = x - Ecart + Marge;
    c.hauteur = std::max(TaillePionAnalyse.height(), fm.height()) + 2 * Dessus;
    return c;
}

void dessinePions(QPainter& p, QPoint coin, const Combinaison& c, bool lettres) {
    const QRect disque =
        boiteForme(GenreForme::Cercle, TaillePionAnalyse.width(), TaillePionAnalyse.height());
    for (int k = 0; k < c.longueur; ++k) {
        // A value above 5 is drawn as colour 5, which keeps the index within the six entries used
        // in both tables.
        const std::size_t couleur = std::min<std::size_t>(c.pions[std::size_t(k)], 5);
        const QColor fond = fromBgr(Palette[couleur]);
        p.save();
        // The shapes are drawn from the origin, so the origin moves to the peg's corner. The save
        // and restore around it keep the shifts from adding up from one peg to the next.
        p.translate(coin + QPoint(k * PasPionAnalyse, 0));
        dessineCercle(p, TaillePionAnalyse.width(), TaillePionAnalyse.height(), fond);
        if (lettres)
            dessineLettre(p, disque, fond, QChar(Initiales[couleur]));
        p.restore();
    }
}

void dessineEnTeteAnalyse(QPainter& p, const QRect& r, const ColonnesAnalyse& col, bool finie,
                          const QColor& encre) {
    p.save();
    p.setPen(encre);
    const int x0 = r.left();
    // Undoes the step made in colonnesAnalyse: with edges 6 and 60, the width is 60 - 14 - 6 = 40.
    const auto largeur = [&](int bord, int suivant) { return suivant - Ecart - bord; };
    texte(p, r, x0 + col.numero, largeur(col.numero, col.pions), titre(TitreNumero));
    texte(p, r, x0 + col.pions, largeur(col.pions, col.bien), titre(TitrePions), Qt::AlignLeft);
    texte(p, r, x0 + col.bien, largeur(col.bien, col.mal), titre(TitreBien));
    texte(p, r, x0 + col.mal, largeur(col.mal, col.avant), titre(TitreMal));
    texte(p, r, x0 + col.avant, largeur(col.avant, col.apres), titre(TitreAvant));
    texte(p, r, x0 + col.apres, largeur(col.apres, col.coherente), titre(TitreApres));
    texte(p, r, x0 + col.coherente, col.finCoherente - col.coherente, titre(TitreCoherente),
          Qt::AlignHCenter);
    if (finie) {
        texte(p, r, x0 + col.solveur, largeur(col.solveur, col.auPire), titre(TitreSolveur),
              Qt::AlignLeft);
        // The last column has no right neighbour, so the edge one would have is rebuilt from the
        // total width. With this column at 500 and 50 wide, the total is 556; 556 - 6 + 14 = 564,
        // and the width comes back as 50.
        texte(p, r, x0 + col.auPire, largeur(col.auPire, col.largeur - Marge + Ecart),
              titre(TitreAuPire));
    }
    p.restore();
}

// The label may run over half the gap before the pegs: with edges 6 and 60 it gets 60 - 7 - 6 = 47
// pixels, where a number gets 40.
void dessineCodeAnalyse(QPainter& p, const QRect& r, const ColonnesAnalyse& col,
                        const Combinaison& code, bool lettres, const QColor& encre) {
    p.save();
    p.setPen(encre);
    // Its pegs under the rows' pegs.
    texte(p, r, r.left() + col.numero, col.pions - Ecart / 2 - col.numero,
          QStringLiteral("Code\u00A0:"), Qt::AlignLeft);
    const int y = r.top() + (r.height() - TaillePionAnalyse.height()) / 2;
    dessinePions(p, {r.left() + col.pions, y}, code, lettres);
    p.restore();
}

void dessineLigneAnalysee(QPainter& p, const QRect& r, const ColonnesAnalyse& col, int numero,
                          const LigneAnalysee& ligne, bool finie, bool lettres,
                          const QColor& encre) {
    p.save();
    p.setPen(encre);
    const int x0 = r.left();
    const auto largeur = [&](int bord, int suivant) { return suivant - Ecart - bord; };
    const int y = r.top() + (r.height() - TaillePionAnalyse.height()) / 2;
    texte(p, r, x0 + col.numero, largeur(col.numero, col.pions), QString::number(numero));
    dessinePions(p, {x0 + col.pions, y}, ligne.essai.rangee, lettres);
    texte(p, r, x0 + col.bien, largeur(col.bien, col.mal),
          QString::number(ligne.essai.comptage.bienPlaces));
    texte(p, r, x0 + col.mal, largeur(col.mal, col.avant),
          QString::number(ligne.essai.comptage.malPlaces));
    texte(p, r, x0 + col.avant, largeur(col.avant, col.apres),
          nombreFrancais(ligne.possiblesAvant));
    texte(p, r, x0 + col.apres, largeur(col.apres, col.coherente),
          nombreFrancais(ligne.possiblesApres));
    texte(p, r, x0 + col.coherente, col.finCoherente - col.coherente,
          ligne.coherente ? QStringLiteral("oui") : QStringLiteral("non"), Qt::AlignHCenter);
    // ligne.solveur may be empty even in a finished game; it is tested before it is dereferenced,
    // and both columns then stay blank.
    if (finie && ligne.solveur) {
        dessinePions(p, {x0 + col.solveur, y}, ligne.solveur->rangee, lettres);
        texte(p, r, x0 + col.auPire, largeur(col.auPire, col.largeur - Marge + Ecart),
              auPire(*ligne.solveur));
    }
    p.restore();
}

QStyleOptionViewItem DelegueLigneDessinee::dessineFond(QPainter* p,
                                                       const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // Must come after initStyleOption, which fills the text from the model. Emptied, it leaves the
    // style to paint the item without its text, and the columns are drawn on top.
    o.text.clear();
    const QWidget* vue = option.widget;
    (vue ? vue->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, vue);
    // The completed option is returned so that the caller can hand it to encre, which reads its
    // state and palette.
    return o;
}

QColor DelegueLigneDessinee::encre(const QStyleOptionViewItem& o) {
    const bool choisie = o.state & QStyle::State_Selected;
    return o.palette.color(choisie ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace tavrel
