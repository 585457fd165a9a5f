#pragma once
// An INI profile held in memory: read from a file's bytes, changed, written back as UTF-8.
// Section and key names match without regard to letter case; when a key or a section appears
// twice, the first one read wins; other sections and keys are kept as they were read.

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

class ProfilIni {
public:
    // Any bytes are accepted (see decodeFichier); a line holding a NUL character is unreadable
    // and skipped, the lines after it are read as usual.
    explicit ProfilIni(QByteArrayView octets = {});
    ~ProfilIni();
    ProfilIni(const ProfilIni&) = delete;
    ProfilIni& operator=(const ProfilIni&) = delete;

    // The value with the blanks around it trimmed, as UTF-8; nothing when the section or key
    // is missing.
    std::optional<std::string> lit(const char* section, const char* cle) const;

    // The names of the sections, in file order, as they are written.
    std::vector<std::string> sections() const;

    // The names of a section's keys, in file order, each once; none when the section is missing.
    std::vector<std::string> cles(const char* section) const;

    // Removes a section and all its keys.
    void efface(const char* section);

    // Adds the key at the end of its section, the section at the end of the profile if new.
    // `valeur` is written as given and must hold no line break.
    void ecrit(const char* section, const char* cle, const std::string& valeur);

    // Sets the key to `valeur`, in place of every value it had; a new key goes at the end of its
    // section.
    void remplace(const char* section, const char* cle, const std::string& valeur);

    // The whole profile as UTF-8 text, without byte-order mark.
    QByteArray octets() const;

private:
    struct Donnees;
    std::unique_ptr<Donnees> d_;
};

} // namespace tavrel
