#pragma once
// The game set aside, kept in TAVREL.INI between runs in a section of its own, "PARTIE", beside
// the records and the options: written after every scored row and when the program ends, read
// at start-up for "Reprendre la partie".
//
//   [PARTIE]
//   Version=1
//   Niveau=NORMAL
//   Code=<the code, encoded>
//   Rangee1=<pegs 1..6> <bien placés> <mal placés>   (one key per scored row, from row 1)
//   Ouverte=<the open row: pegs 1..6, "." for an empty hole>
//   Indice=0|1     (the hint's first step was taken in the open row)
//   Suggestion=<pegs 1..6>  (the solver's row the hint shows in the open row; only when shown)
//   Aide=0|1       (a suggestion was shown in this game)
//   Controle=<a checksum of the keys above>
//   Curseur=<column>  (the keyboard cursor's ring in the open row; only while shown; outside
//                      the checksum, which a version that does not know the key reads past)

#include "EvenementsPartie.h"
#include "PartieGardee.h"

#include <QString>

#include <optional>
#include <string>

namespace tavrel {

inline constexpr const char* SectionPartie = "PARTIE";

class FichierPartie {
public:
    explicit FichierPartie(QString chemin); // the records file's path

    // The game the file keeps; none when there is no section, or when it is damaged, from
    // another version or not a game the rules could have left in progress. Never fails.
    std::optional<PartieGardee> charge() const;

    // Rewrites the section "PARTIE" with `partie`, or removes it when there is none, and touches
    // nothing else of the file. The file is replaced as a whole under the records' lock; false
    // (and the file unchanged) when it cannot be.
    bool sauve(const std::optional<PartieGardee>& partie) const;

private:
    QString chemin_;
};

class Jeu;

// Keeps a game's state in the file as it goes: the game worth resuming is written after every
// scored row (once the rules have said whether the game goes on) and when the program ends. A
// save that fails is left for the next one: the game goes on meanwhile.
class GardeDeLaPartie : public EvenementsPartie {
public:
    GardeDeLaPartie(Jeu& jeu, QString chemin);

    // At start-up: the game the file kept becomes the game set aside.
    void reprendDuFichier();
    // The program ends: the game in progress, else the one set aside, is written.
    bool enPartant();

    void ligneOuverte(int) override { sauve(); }
    void partieGagnee(int, int, const Combinaison&) override { sauve(); }
    void partiePerdue(const Combinaison&) override { sauve(); }

private:
    bool sauve();

    Jeu& jeu_;
    FichierPartie fichier_;
};

// The section's values, and back (exposed for the tests and the fuzzer).
class ProfilIni;
void ecritPartie(ProfilIni& profil, const PartieGardee& partie);
std::optional<PartieGardee> litPartie(const ProfilIni& profil);

} // namespace tavrel
