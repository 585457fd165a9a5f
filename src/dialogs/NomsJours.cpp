/*
 * Converts between Qt's dates and the rules' days, and words the results, series and waiting time
 * of the daily games. The wait is worked out in two steps: attenteProchainJour measures it from a
 * given moment, then texteProchainePartie rounds and writes it. Neither reads the clock, so the
 * caller chooses the moment.
 */
#include "NomsJours.h"

#include "Mots.h"
#include "TexteQt.h"

#include <algorithm>
#include <cstdint>

namespace tavrel {

// Needs a valid date: Qt gives 0 for the year, month and day of an invalid one, which is no day of
// the calendar.
Jour jourDe(QDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

QDate dateDe(Jour jour) {
    // Month and day convert explicitly to unsigned only, hence the two casts to reach int.
    const std::chrono::year_month_day d{jour};
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

// `aujourdhui` matters only for a day without a result. JourPerdu is tested before the wording of
// a win, which would otherwise write it as a number of rows.
QString texteResultatJour(std::optional<int> resultat, bool aujourdhui) {
    if (!resultat)
        return aujourdhui ? QStringLiteral("partie du jour d'aujourd'hui")
                          : QStringLiteral("pas encore jouée");
    if (*resultat == JourPerdu)
        return QStringLiteral("perdue");
    return QStringLiteral("gagnée en ") + texteQt(rangeesEcrites(*resultat));
}

QString texteJour(Jour jour, std::optional<int> resultat, bool aujourdhui) {
    return texteQt(dateEcrite(jour)) + QStringLiteral("\u00A0: ") +
           texteResultatJour(resultat, aujourdhui);
}

// `jours` must not be negative, since the cast would make it a huge count.
QString texteSerieEnCours(int jours) {
    return QStringLiteral("Série en cours\u00A0: ") +
           texteQt(compteEcrit(static_cast<std::size_t>(jours), "jour", "jours"));
}

QString texteMeilleureSerie(int jours) {
    return QStringLiteral("Meilleure série\u00A0: ") +
           texteQt(compteEcrit(static_cast<std::size_t>(jours), "jour", "jours"));
}

std::chrono::milliseconds attenteProchainJour(const QDateTime& maintenant) {
    // The day after at 00:00 in the same time zone or offset; a midnight the clocks skip
    // becomes the first time that day has.
    QDateTime minuit = maintenant;
    minuit.setDate(maintenant.date().addDays(1));
    minuit.setTime(QTime(0, 0));
    // msecsTo measures elapsed time and not the difference between clock readings, so an hour
    // skipped or repeated on the way is accounted for.
    return std::chrono::milliseconds(maintenant.msecsTo(minuit));
}

// Adding 59,999 ms before the division rounds up: at 20:48:59 the wait is 11,461,000 ms, which
// gives 192 minutes, then 3 h and 12 min. The floor of 1 keeps a wait of zero from being written
// as "0 min".
QString texteProchainePartie(std::chrono::milliseconds attente) {
    // Minutes begun count, as a clock is read: 3 h 12 min from 20:48:00 to 20:48:59.
    const auto minutes = std::max<std::int64_t>(1, (attente.count() + 59999) / 60000);
    const auto heures = minutes / 60, reste = minutes % 60;
    QString duree;
    if (heures == 0)
        duree = QStringLiteral("%1\u00A0min").arg(reste);
    else if (reste == 0)
        duree = QStringLiteral("%1\u00A0h").arg(heures);
    else
        duree = QStringLiteral("%1\u00A0h %2\u00A0min").arg(heures).arg(reste);
    return QStringLiteral("Prochaine partie du jour dans ") + duree;
}

} // namespace tavrel
