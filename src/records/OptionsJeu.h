#pragma once
// The player's options, kept in TAVREL.INI in a section of their own, "OPTIONS", beside the
// records: a file without that section (an older one, or none) means each option as it was
// before it could be chosen (letters off, sound on, the window at its own size).

#include <QString>

namespace tavrel {

struct Options {
    bool lettres = false;  // each peg shows its colour's initial
    bool son = true;       // the spoken cues play
    bool valider = false;  // a full row waits for Enter before it is scored
    bool exigeant = false; // a row that cannot be the code is refused before it is scored
    int taille = 100;      // the window's size, in per cent: one of TaillesFenetre

    friend bool operator==(const Options&, const Options&) = default;
};

inline constexpr const char* SectionOptions = "OPTIONS";
inline constexpr const char* CleLettres = "Lettres";
inline constexpr const char* CleSon = "Son";
inline constexpr const char* CleValider = "Valider";
inline constexpr const char* CleExigeant = "Exigeant";
inline constexpr const char* CleTaille = "Taille";

// The sizes the window can take, in per cent of its own; the first is its own.
inline constexpr int TaillesFenetre[] = {100, 150, 200};
// `pourcent` when it is one of TaillesFenetre, otherwise the window's own size.
int tailleAdmise(int pourcent);

class FichierOptions {
public:
    explicit FichierOptions(QString chemin); // the records file's path

    // Never fails: what cannot be read takes its default.
    Options charge() const;

    // Writes the options' keys and nothing else (the size's only when it is not 100 % or the
    // file has one): the section's other keys, the records and every other section stay as the
    // file holds them now. The file is replaced as a whole; false (and the file unchanged) when
    // it cannot be.
    bool sauve(const Options& options) const;

private:
    QString chemin_;
};

} // namespace tavrel
