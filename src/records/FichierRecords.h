#pragma once
// The records file TAVREL.INI: the best score and champion of each level, kept between runs
// in the sections "FACILE", "NORMAL" and "HARD", keys "Score" and "Champion".

#include "Records.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace tavrel {

class CarnetStatistiques;

// The records file could not be written. what() is "Ne peut écrire dans <full path>" (UTF-8).
class ErreurEcriture : public std::runtime_error {
public:
    explicit ErreurEcriture(const QString& chemin);
    QString chemin() const;

private:
    QString chemin_;
};

// Use the same object to load and to save: a save relies on what the load read to tell the
// records beaten in this run from those another copy of the game may have saved meanwhile.
class FichierRecords {
public:
    // cheminParDefaut of the running executable's folder, whatever the working folder.
    FichierRecords();
    explicit FichierRecords(QString chemin);

    // TAVREL.INI in the program's folder when that folder can be written (a build, an install
    // in the player's own folders); else in the player's data folder,
    // $XDG_DATA_HOME/tavrel/TAVREL.INI (~/.local/share/tavrel), made by the first save.
    static QString cheminParDefaut(const QString& dossierProgramme);

    QString chemin() const; // absolute path of the file

    // Fills all six texts; "ERROR" for anything missing or unreadable. Never fails.
    void Charge_Records(Records& r);

    // Replaces the three sections with the six texts and keeps every other section. The file
    // is replaced as a whole, so a failure leaves it exactly as it was, and `r` too; on
    // success `r` holds what was written (see fusionne for records saved meanwhile by another
    // copy; line breaks in a text are written as spaces). Throws ErreurEcriture on failure.
    void Sauve_Records(Records& r);

    // The player's statistics, loaded and saved with the records in the same reading and
    // writing of the file (see SectionStatistiques.h); none by default. Not owned.
    void joint(CarnetStatistiques* carnet);

private:
    QString chemin_;
    std::optional<Records> charge_;
    CarnetStatistiques* statistiques_ = nullptr;
};

} // namespace tavrel
