#pragma once
// The calendar of a level's games of the day: Qt's month calendar in French, each day played
// marked by more than a colour (a colour-blind player reads it as well), days to come out of
// reach. A day won shows in bold with its row count in the corner of its cell, a day lost in
// italics with a cross there, today framed; each says its result in its tooltip.

#include "PartieDuJour.h"

#include <QCalendarWidget>
#include <QColor>
#include <QPalette>

#include <map>
#include <optional>

class QPainter;

namespace tavrel {

// What a day's cell shows beyond its date.
struct MarqueJour {
    std::optional<int> resultat; // the row won in (1..12) or JourPerdu; none, not played
    bool aujourdhui = false;
};

// The colours of the marks, each with a shape of its own.
inline const QColor CouleurJourGagne{0x00, 0x70, 0x00};
inline const QColor CouleurJourPerdu{0xB0, 0x00, 0x00};

// Draws a day's mark over its cell, once the calendar has drawn its date there: a day won its
// row count and a day lost a "×", in `police` made smaller and bold, in the cell's top right
// corner, in their colours, or in the highlighted text's colour of `couleurs` on the chosen
// day; today a frame of two pixels in the text's colour along the cell's edges, around the
// highlight of a chosen today too. Nothing for a day without a mark.
void dessineMarqueJour(QPainter& p, const QRect& cellule, const MarqueJour& marque,
                       const QFont& police, const QPalette& couleurs, bool choisi);

// Draws the cell of a day to come, out of reach: its day of the month `jour` in the disabled
// text's colour of `couleurs` on their base, as the days of the months beside show.
void dessineJourAVenir(QPainter& p, const QRect& cellule, int jour, const QFont& police,
                       const QPalette& couleurs);

class CalendrierJours : public QCalendarWidget {
    Q_OBJECT
public:
    explicit CalendrierJours(QWidget* parent = nullptr);

    // Marks `jours` (day → row won or JourPerdu) and puts the days after `aujourdhui` out of
    // reach.
    void montreJours(const std::map<Jour, int>& jours, Jour aujourdhui);
    MarqueJour marque(QDate date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    std::map<Jour, int> jours_;
    Jour aujourdhui_{};
};

} // namespace tavrel
