#pragma once
// What "Parties des jours passés" writes and what a screen reader says of it, in French: a day
// and its result, the level's series, and the time left until the next game of the day. Also
// the passage between the calendar's days and Qt's dates.

#include "PartieDuJour.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace tavrel {

// The same day as Qt and as the rules count it.
Jour jourDe(QDate date);
QDate dateDe(Jour jour);
// Today, by the clock and the time zone of the player's machine.
inline Jour aujourdhui() {
    return jourDe(QDate::currentDate());
}

// A day's result: "gagnée en 4 rangées", "gagnée en 1 rangée", "perdue", "pas encore jouée", and
// for today not played yet "partie du jour d'aujourd'hui". `resultat` is the row won in (1..12)
// or JourPerdu, none for a day not played.
QString texteResultatJour(std::optional<int> resultat, bool aujourdhui);

// The day and its result, as the line under the calendar and the list of days played say it:
// "2 janvier 2027 : gagnée en 4 rangées".
QString texteJour(Jour jour, std::optional<int> resultat, bool aujourdhui);

// "Série en cours : 3 jours", "Meilleure série : 1 jour".
QString texteSerieEnCours(int jours);
QString texteMeilleureSerie(int jours);

// The time from `maintenant` to the next local midnight, when the next game of the day comes:
// 24 h at midnight itself, 23 h or 25 h from the start of a day whose clocks change.
std::chrono::milliseconds attenteProchainJour(const QDateTime& maintenant);

// "Prochaine partie du jour dans 3 h 12 min", the minutes begun counted as a clock reads them:
// "dans 24 h" in the day's first minute, "dans 12 min", "dans 1 min" in its last.
QString texteProchainePartie(std::chrono::milliseconds attente);

} // namespace tavrel
