#pragma once
// The player's local date as the rules' days, and back.

#include "PartieDuJour.h"

#include <QDate>

namespace tavrel {

inline Jour jourDe(const QDate& date) {
    return Jour(std::chrono::year_month_day(std::chrono::year(date.year()),
                                            std::chrono::month(unsigned(date.month())),
                                            std::chrono::day(unsigned(date.day()))));
}

inline QDate dateDe(Jour jour) {
    const std::chrono::year_month_day d{jour};
    return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

// Today, by the clock and time zone of the player's machine.
inline Jour aujourdhui() {
    return jourDe(QDate::currentDate());
}

} // namespace tavrel
