#pragma once
// Saving the statistics on their own, between two saves of the records (after each game, say):
// the same merge as the save that goes with the records, on the same file and lock.

#include "CarnetStatistiques.h"

#include <QString>

namespace tavrel {

class FichierStatistiques {
public:
    explicit FichierStatistiques(QString chemin); // the records file's path

    // Gives the carnet the file's figures. Never fails: what cannot be read is zero.
    void charge(CarnetStatistiques& carnet) const;

    // Adds what the carnet counted since its last save to what the file holds now, and
    // rewrites the section "STATISTIQUES" only. The file is replaced as a whole; on failure
    // (false) it is exactly as it was and the carnet keeps its counts for the next save.
    bool sauve(CarnetStatistiques& carnet) const;

private:
    QString chemin_;
};

} // namespace tavrel
