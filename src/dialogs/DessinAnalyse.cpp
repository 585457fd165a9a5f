/*
 * Lays out and paints the analysis table. colonnesAnalyse measures the columns for a font, a code
 * length and a game state; the drawing functions then place titles, code and rows in that same
 * table by the ColonneAnalyse indices. They save the painter and restore it, so the caller's pen
 * and origin come back unchanged. DelegueLigneDessinee supplies what lies beneath a line: its
 * background in the style's look, and the ink to pass on to the drawing functions.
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

namespace tavrel {

namespace {

constexpr int Ecart = 14; // between two columns

// Each title serves twice, to measure its column and to write the header, so a longer wording
// widens its column by itself.
const char* const TitreNumero = "Rangée";
const char* const TitrePions = "Pions";
const char* const TitreBien = "Bien placés";
const char* const TitreMal = "Mal placés";
const char* const TitreAvant = "Possibles avant";
const char* const TitreApres = "après";
const char* const TitreCoherente = "Cohérente";
const char* const TitreSolveur = "Le solveur aurait joué";
const char* const TitreAuPire = "au pire";

// The titles hold their accents as UTF-8 bytes; read as Latin-1, each accented letter would come
// out as two characters.
QString titre(const char* t) {
    return QString::fromUtf8(t);
}

// A worst case of 0 reads "gagne" only when `possible` is set too; without it the cell shows the
// number 0.
QString auPire(const Proposition& s) {
    return s.pireReste == 0 && s.possible ? QStringLiteral("gagne") : nombreFrancais(s.pireReste);
}

} // namespace

// The calls to ajoute must keep the order of ColonneAnalyse, since the drawing functions find a
// column by that index. The two counts are measured with 46656 at any code length, so only the peg
// columns depend on `longueur`.
ColonnesAnalyse colonnesAnalyse(const QFontMetrics& fm, int longueur, bool finie) {
    const int pions = largeurPions(longueur);
    const QString grand = nombreFrancais(46656); // every code of DIFFICILE
    ColonnesAnalyse c(fm, Ecart);
    c.ajoute(largeurMax(fm, {titre(TitreNumero), QStringLiteral("12")}), Qt::AlignRight);
    c.ajoute(std::max(pions, fm.horizontalAdvance(titre(TitrePions))), Qt::AlignLeft);
    c.ajoute(largeurMax(fm, {titre(TitreBien)}), Qt::AlignRight);
    c.ajoute(largeurMax(fm, {titre(TitreMal)}), Qt::AlignRight);
    c.ajoute(largeurMax(fm, {titre(TitreAvant), grand}), Qt::AlignRight);
    c.ajoute(largeurMax(fm, {titre(TitreApres), grand}), Qt::AlignRight);
    c.ajoute(largeurMax(fm, {titre(TitreCoherente)}), Qt::AlignHCenter);
    if (finie) {
        c.ajoute(std::max(pions, fm.horizontalAdvance(titre(TitreSolveur))), Qt::AlignLeft);
        c.ajoute(largeurMax(fm, {titre(TitreAuPire), grand, QStringLiteral("gagne")}),
                 Qt::AlignRight);
    }
    return c;
}

// `coin` is the top left of the first peg; peg k stands k * PasPionAnalyse to its right, on the
// same line.
void dessinePions(QPainter& p, QPoint coin, const Combinaison& c, bool lettres) {
    const QRect disque =
        boiteForme(GenreForme::Cercle, TaillePionAnalyse.width(), TaillePionAnalyse.height());
    for (int k = 0; k < c.longueur; ++k) {
        // Limits the index into both Palette and Initiales: a value of 7 is drawn as 5.
        const std::size_t couleur = std::min<std::size_t>(c.pions[std::size_t(k)], 5);
        const QColor fond = fromBgr(Palette[couleur]);
        // Each peg's offset is counted from `coin`, so the move is undone after each one;
        // otherwise the offsets would add up along the row.
        p.save();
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
    const char* const titres[] = {TitreNumero, TitrePions,     TitreBien,    TitreMal,   TitreAvant,
                                  TitreApres,  TitreCoherente, TitreSolveur, TitreAuPire};
    // While the game runs this stops at SolveurAnalyse, which is 7, so titles 0 to 6 are written
    // even on a wider table. Once it is over the table's own count is the limit, and it must not
    // pass the nine titles above.
    const std::size_t n =
        finie ? col.colonnes() : std::min<std::size_t>(col.colonnes(), SolveurAnalyse);
    for (std::size_t i = 0; i < n; ++i)
        col.ecrit(p, r, i, titre(titres[i]));
    p.restore();
}

// The label does not go through col.ecrit: it starts at the number column's edge and may run to
// half a gap before the pegs, more room than a cell for two digits needs.
void dessineCodeAnalyse(QPainter& p, const QRect& r, const ColonnesAnalyse& col,
                        const Combinaison& code, bool lettres, const QColor& encre) {
    p.save();
    p.setPen(encre);
    // Its pegs under the rows' pegs.
    ecritDans(p, r, r.left() + col.bord(NumeroAnalyse),
              col.bord(PionsAnalyse) - col.ecart() / 2 - col.bord(NumeroAnalyse),
              QStringLiteral("Code\u00A0:"), Qt::AlignLeft);
    dessinePions(p, col.coinPions(r, PionsAnalyse), code, lettres);
    p.restore();
}

void dessineLigneAnalysee(QPainter& p, const QRect& r, const ColonnesAnalyse& col, int numero,
                          const LigneAnalysee& ligne, bool finie, bool lettres,
                          const QColor& encre) {
    p.save();
    p.setPen(encre);
    col.ecrit(p, r, NumeroAnalyse, QString::number(numero));
    dessinePions(p, col.coinPions(r, PionsAnalyse), ligne.essai.rangee, lettres);
    col.ecrit(p, r, BienAnalyse, QString::number(ligne.essai.comptage.bienPlaces));
    col.ecrit(p, r, MalAnalyse, QString::number(ligne.essai.comptage.malPlaces));
    col.ecrit(p, r, AvantAnalyse, nombreFrancais(ligne.possiblesAvant));
    col.ecrit(p, r, ApresAnalyse, nombreFrancais(ligne.possiblesApres));
    col.ecrit(p, r, CoherenteAnalyse,
              ligne.coherente ? QStringLiteral("oui") : QStringLiteral("non"));
    // The solver's cells need a finished game, a row from the solver and a table that has the
    // columns: AuPireAnalyse is 8, so at least nine. A row without a solver's proposal leaves both
    // cells blank.
    if (finie && ligne.solveur && col.colonnes() > AuPireAnalyse) {
        dessinePions(p, col.coinPions(r, SolveurAnalyse), ligne.solveur->rangee, lettres);
        col.ecrit(p, r, AuPireAnalyse, auPire(*ligne.solveur));
    }
    p.restore();
}

// The text is cleared after initStyleOption, which fills it in from the model; left there, the
// style would write it under the drawn cells. With no widget in the option, the application's
// style draws instead.
QStyleOptionViewItem DelegueLigneDessinee::dessineFond(QPainter* p,
                                                       const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.text.clear();
    const QWidget* vue = option.widget;
    (vue ? vue->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, vue);
    return o;
}

// Pass the option dessineFond returned, so that the ink matches the selection state just painted.
QColor DelegueLigneDessinee::encre(const QStyleOptionViewItem& o) {
    const bool choisie = o.state & QStyle::State_Selected;
    return o.palette.color(choisie ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace tavrel
