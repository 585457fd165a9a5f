#pragma once
// The player's options, kept in TAVREL.INI in a section of their own, "OPTIONS", beside the
// records: a file without that section (an older one, or none) means each option as it was
// before it could be chosen (letters off, sound on).

#include <QString>

namespace tavrel {

struct Options {
    bool lettres = false; // each peg shows its colour's initial
    bool son = true;      // the spoken cues play
    bool valider = false; // a full row waits for Enter before it is scored

    friend bool operator==(const Options&, const Options&) = default;
};

inline constexpr const char* SectionOptions = "OPTIONS";
inline constexpr const char* CleLettres = "Lettres";
inline constexpr const char* CleSon = "Son";
inline constexpr const char* CleValider = "Valider";

class FichierOptions {
public:
    explicit FichierOptions(QString chemin); // the records file's path

    // Never fails: what cannot be read takes its default.
    Options charge() const;

    // Writes the options' keys and nothing else: the section's other keys, the records and
    // every other section stay as the file holds them now. The file is replaced as a whole; false
    // (and the file unchanged) when it cannot be.
    bool sauve(const Options& options) const;

private:
    QString chemin_;
};

} // namespace tavrel
