/*
 * Turns a map of days to results into a French month calendar. The given days and today's date are
 * kept in the widget and feed two channels: per-date text formats, which Qt applies for bold,
 * italics and tooltips, and the marks painted by hand over each cell. At paint time a cell past
 * the maximum date is drawn wholly here, while any other is drawn by Qt first and then gets its
 * mark, looked up by date.
 */
#include "CalendrierJours.h"

#include "NomsJours.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>

namespace tavrel {

void dessineMarqueJour(QPainter& p, const QRect& cellule, const MarqueJour& marque,
                       const QFont& police, const QPalette& couleurs, bool choisi) {
    p.save();
    if (marque.aujourdhui) {
        QPen cadre(couleurs.color(QPalette::Text), 2);
        cadre.setJoinStyle(Qt::MiterJoin);
        p.setPen(cadre);
        p.setBrush(Qt::NoBrush);
        // The pen straddles the path, so insetting by half its width keeps the frame inside the
        // cell: in a cell 40 wide starting at 0, the strokes cover 0 to 2 and 38 to 40.
        p.drawRect(QRectF(cellule).adjusted(1, 1, -1, -1));
    }
    if (marque.resultat) {
        QFont petite = police;
        // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize()
        // returns -1. Three quarters in integer arithmetic, at least 8: 16 gives 12, 10 gives 7
        // and so 8.
        petite.setPixelSize(std::max(8, QFontInfo(police).pixelSize() * 3 / 4));
        petite.setBold(true);
        petite.setItalic(false);
        p.setFont(petite);
        const bool gagne = *marque.resultat != JourPerdu;
        p.setPen(choisi  ? couleurs.color(QPalette::HighlightedText)
                 : gagne ? CouleurJourGagne
                         : CouleurJourPerdu);
        const QString texte = gagne ? QString::number(*marque.resultat) : QStringLiteral("\u00D7");
        p.drawText(cellule.adjusted(0, 1, -3, 0), Qt::AlignRight | Qt::AlignTop, texte);
    }
    p.restore();
}

void dessineJourAVenir(QPainter& p, const QRect& cellule, int jour, const QFont& police,
                       const QPalette& couleurs) {
    p.save();
    // Qt's own painting is skipped for such a cell, so its background has to be filled here.
    p.fillRect(cellule, couleurs.color(QPalette::Base));
    p.setFont(police);
    p.setPen(couleurs.color(QPalette::Disabled, QPalette::Text));
    p.drawText(cellule, Qt::AlignCenter, QString::number(jour));
    p.restore();
}

CalendrierJours::CalendrierJours(QWidget* parent) : QCalendarWidget(parent) {
    setObjectName(QStringLiteral("CalendrierJours"));
    setAccessibleName(QStringLiteral("Calendrier des parties du jour"));
    setLocale(QLocale(QLocale::French, QLocale::France));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(true);
    // Red weekends would read as days lost: every day in the text's colour.
    for (Qt::DayOfWeek j : {Qt::Saturday, Qt::Sunday})
        setWeekdayTextFormat(j, QTextCharFormat());
    // Qt's own parts, in French whatever translation is loaded. The month's and the year's
    // buttons are named by their texts, the month and the year shown.
    const std::pair<const char*, QString> noms[] = {
        {"qt_calendar_prevmonth", QStringLiteral("Mois précédent")},
        {"qt_calendar_nextmonth", QStringLiteral("Mois suivant")},
        {"qt_calendar_yearedit", QStringLiteral("Année")},
        {"qt_calendar_calendarview", QStringLiteral("Jours du mois")},
    };
    // These object names are internal to Qt, so a part that isn't found is simply left as it is.
    for (const auto& [nom, texte] : noms) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nom))) {
            w->setAccessibleName(texte);
            if (qobject_cast<QToolButton*>(w))
                w->setToolTip(texte);
        }
    }
    const std::pair<const char*, QString> descriptions[] = {
        {"qt_calendar_monthbutton", QStringLiteral("Choisir le mois")},
        {"qt_calendar_yearbutton", QStringLiteral("Changer l'année")},
    };
    for (const auto& [nom, texte] : descriptions) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nom))) {
            w->setAccessibleDescription(texte);
            w->setToolTip(texte);
        }
    }
}

void CalendrierJours::montreJours(const std::map<Jour, int>& jours, Jour aujourdhui) {
    jours_ = jours;
    aujourdhui_ = aujourdhui;
    // Must be today: paintCell takes this limit to tell the days to come from the rest.
    setMaximumDate(dateDe(aujourdhui));
    setDateTextFormat(QDate(), QTextCharFormat()); // every day's mark dropped
    for (const auto& [jour, ligne] : jours_) {
        QTextCharFormat f;
        if (ligne == JourPerdu)
            f.setFontItalic(true);
        else
            f.setFontWeight(QFont::Bold);
        f.setToolTip(texteResultatJour(ligne, jour == aujourdhui));
        setDateTextFormat(dateDe(jour), f);
    }
    // Only when today has no result: a format set here replaces the earlier one, and would wipe
    // out the bold or italics given in the loop.
    if (!jours_.contains(aujourdhui)) {
        QTextCharFormat f;
        f.setToolTip(texteResultatJour(std::nullopt, true));
        setDateTextFormat(dateDe(aujourdhui), f);
    }
    // The painted marks come from jours_ and aujourdhui_, which Qt doesn't watch, so the repaint
    // is asked for explicitly.
    updateCells();
}

MarqueJour CalendrierJours::marque(QDate date) const {
    const Jour jour = jourDe(date);
    MarqueJour m;
    // A day missing from the map keeps an empty result, which draws no number or cross.
    if (const auto it = jours_.find(jour); it != jours_.end())
        m.resultat = it->second;
    m.aujourdhui = jour == aujourdhui_;
    return m;
}

void CalendrierJours::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    if (date > maximumDate())
        return dessineJourAVenir(*painter, rect, date.day(), font(), palette());
    // Qt paints the cell's background too, so the mark has to come after it or be covered.
    QCalendarWidget::paintCell(painter, rect, date);
    dessineMarqueJour(*painter, rect, marque(date), font(), palette(), date == selectedDate());
}

} // namespace tavrel
