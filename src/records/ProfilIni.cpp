#include "ProfilIni.h"

#include "Encodage.h"

#include <QList>
#include <QString>

#include <stdexcept>

#include <SimpleIni.h>

namespace tavrel {

// The char profile keeps the text as UTF-8 and matches names without regard to ASCII case.
struct ProfilIni::Donnees {
    CSimpleIniA ini{/*utf8*/ true, /*multiKey*/ true, /*multiLine*/ false};
};

namespace {

// SimpleIni reads text up to its first NUL; a line holding one is dropped so that the rest
// of the file is still read.
QByteArray sansLignesNul(const QString& texte) {
    if (!texte.contains(QChar(u'\0')))
        return texte.toUtf8();
    QString propre;
    propre.reserve(texte.size());
    for (const QStringView ligne : QStringView(texte).split(u'\n')) {
        if (!ligne.contains(QChar(u'\0'))) {
            propre.append(ligne);
            propre.append(u'\n');
        }
    }
    return propre.toUtf8();
}

} // namespace

ProfilIni::ProfilIni(QByteArrayView octets) : d_(std::make_unique<Donnees>()) {
    // Multi-key mode keeps every duplicate in reading order, so a read returns the first.
    d_->ini.SetQuotes(false);
    d_->ini.SetSpaces(false);
    const QByteArray texte = sansLignesNul(decodeFichier(octets));
    if (d_->ini.LoadData(texte.constData(), static_cast<size_t>(texte.size())) < 0)
        throw std::bad_alloc();
}

ProfilIni::~ProfilIni() = default;

std::optional<std::string> ProfilIni::lit(const char* section, const char* cle) const {
    const char* valeur = d_->ini.GetValue(section, cle, nullptr);
    if (valeur == nullptr)
        return std::nullopt;
    return std::string(valeur);
}

std::vector<std::string> ProfilIni::sections() const {
    CSimpleIniA::TNamesDepend noms;
    d_->ini.GetAllSections(noms);
    noms.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> liste;
    for (const auto& nom : noms)
        liste.emplace_back(nom.pItem);
    return liste;
}

std::vector<std::string> ProfilIni::cles(const char* section) const {
    CSimpleIniA::TNamesDepend noms;
    d_->ini.GetAllKeys(section, noms);
    noms.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> liste;
    for (const auto& nom : noms)
        liste.emplace_back(nom.pItem);
    return liste;
}

void ProfilIni::efface(const char* section) {
    d_->ini.Delete(section, nullptr);
}

void ProfilIni::ecrit(const char* section, const char* cle, const std::string& valeur) {
    if (d_->ini.SetValue(section, cle, valeur.c_str(), nullptr, false) < 0)
        throw std::bad_alloc();
}

void ProfilIni::remplace(const char* section, const char* cle, const std::string& valeur) {
    if (d_->ini.GetValue(section, cle, nullptr) == nullptr) {
        ecrit(section, cle, valeur);
        return;
    }
    // The first value is the one read: it takes the new text, the others go.
    d_->ini.Delete(section, cle, false);
    ecrit(section, cle, valeur);
}

QByteArray ProfilIni::octets() const {
    std::string texte;
    if (d_->ini.Save(texte, false) < 0)
        throw std::bad_alloc();
    return QByteArray::fromStdString(texte);
}

} // namespace tavrel
