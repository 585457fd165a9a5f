#pragma once
// One save of TAVREL.INI: under the file's lock, the file as it is now is read, what this copy
// of the game has to keep is merged into it, and the whole is written back in one step. Every
// client of the file (records, statistics, options, kept games) saves this way, alone or all
// together, so that no save ever writes back a section another has just replaced.

#include "ContenuTavrel.h"

#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

// Who this copy of the game is, for the game it keeps in the file: "<host>:<pid>:<random>".
struct IdentiteCopie {
    std::string id;
    static IdentiteCopie nouvelle();
    // Whether `autre` names another copy of the game that runs now, on this machine: its game is
    // its own, not one to offer.
    bool autreVivante(const std::string& autre) const;
};

// What a copy has to keep. A part left empty leaves the file's as it is.
struct Demande {
    std::optional<Records> records; // the copy's records (never loaded: none)
    // What the copy counted since its last save, and the figures it shows (written again if the
    // file has gone since).
    std::optional<ComptesStatistiques> statistiques;
    Statistiques totaux{};
    std::optional<bool> lettres, son, valider, exigeant; // options changed since the last save
    std::optional<int> taille;
    std::optional<PlaceAide> aide; // the help window moved or resized since the last save
    // The games of the day the copy knows of: those the file lacks join it.
    std::optional<ResultatsJours> jours;
    // Whether the copy says which games it keeps: `parties`, newest first (none: it keeps none).
    bool partieConnue = false;
    std::vector<PartieGardee> parties;
    // Games of other copies that this one took over: their sections go.
    std::vector<std::string> reprises;
};

// Two saves in a row as one: the later state, what both counted, both options changes.
Demande suivie(const Demande& avant, const Demande& apres);

enum class Issue {
    Ecrit,          // the file holds it all
    Inchange,       // the file already held it all: nothing written
    VerrouOccupe,   // another copy holds the lock, still after the wait
    VerrouEtranger, // something that is not a lock is in the lock's place
    LienRefuse,     // TAVREL.INI is a link the game does not write through
    PasUnFichier,   // a folder (or a device) is where TAVREL.INI should be
    Impossible      // the file or its folder cannot be written (read-only, full, missing)
};

inline bool reussie(Issue i) {
    return i == Issue::Ecrit || i == Issue::Inchange;
}

// What the file holds after a save (or as read, when nothing could be written).
struct Bilan {
    Issue issue = Issue::Impossible;
    Records records;
    Statistiques statistiques{};
    Options options;
    std::optional<PlaceAide> aide;
    ResultatsJours jours;
    std::vector<PartieDeCopie> parties;
    QString cible;                  // the file written (a link's target)
    std::optional<QString> deplace; // a file too big to be a records file was moved there
};

// How long a save waits for the lock another copy holds.
inline constexpr std::chrono::milliseconds AttenteVerrou{2000};

// One save of `d` into `chemin`. `charges` holds the records as this copy last read or wrote
// them (to tell a record beaten here from one another copy set); it is updated once written.
Bilan enregistre(const QString& chemin, const Demande& d, std::optional<Records>& charges,
                 const IdentiteCopie& copie, std::chrono::milliseconds attente = AttenteVerrou);

// The file as it is now, under its lock when it can be had within `attente`. With `menage`
// (at start-up), the temporary files of killed saves are removed first, and a file too big to
// be a records file is moved aside. Never fails: what cannot be read is empty.
Bilan lit(const QString& chemin, std::chrono::milliseconds attente, bool menage);

} // namespace tavrel
