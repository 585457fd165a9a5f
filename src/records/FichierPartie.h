#pragma once
// The game set aside, kept in TAVREL.INI between runs in a section of its own, "PARTIE", beside
// the records and the options: written at every change of the game, read at start-up for
// "Reprendre la partie" (see ContenuTavrel.h for the games of several copies).
//
//   [PARTIE]
//   Version=1
//   Niveau=NORMAL  (or PERSONNALISEE, a form of the player's own, which a version that does not
//                   know it drops as it drops any text that is no level)
//   Forme=<pegs> <colours> <rows> <0|1>  (only for PERSONNALISEE: "5 8 10 1", 1 when a colour
//                   may come twice in the code)
//   Code=<the code, encoded>
//   Rangee1=<pegs> <bien placés> <mal placés>   (one key per scored row, from row 1; each peg a
//                   digit, 1..6 at the levels, up to 8 at a form of eight colours)
//   Ouverte=<the open row: pegs, "." for an empty hole>
//   Indice=0|1     (the hint's first step was taken in the open row)
//   Suggestion=<pegs>  (the solver's row the hint shows in the open row; only when shown)
//   Aide=0|1       (a suggestion was shown in this game)
//   Controle=<a checksum of the keys above>
//   Curseur=<column>  (the keyboard cursor's ring in the open row; only while shown; outside
//                      the checksum, which a version that does not know the key reads past)
//   Attente=<peg>  (a full open row waiting to be scored: "Ouverte" leaves its last hole empty
//                   and this is that hole's peg; outside the checksum, so a version that does not
//                   know the key reads the game with that hole empty)
//   Numero=<number>  (the game's number, which gives its code at its level; outside the
//                     checksum: a file without it, or with one that does not give the code,
//                     reads the game without a number)
//   Origine=Numero | Jour <day> | Jour <day> Compte  (a game chosen by its number or played
//                     again; a game of the day, "2027-01-02", that counts for its day or not;
//                     none for a game drawn at random. Outside the checksum; a value that cannot
//                     be read, or a day whose number is not the game's, reads as a game chosen
//                     by its number, which sets no record)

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

    // Makes `partie` the one game the file keeps, or keeps none, and touches nothing else of the
    // file. The file is replaced as a whole under its lock; false (and the file unchanged) when
    // it cannot be.
    bool sauve(const std::optional<PartieGardee>& partie) const;

private:
    QString chemin_;
};

// The section's values, and back (exposed for the tests and the fuzzer).
class ProfilIni;
void ecritPartie(ProfilIni& profil, const PartieGardee& partie,
                 const char* section = SectionPartie);
std::optional<PartieGardee> litPartie(const ProfilIni& profil, const char* section = SectionPartie);

} // namespace tavrel
