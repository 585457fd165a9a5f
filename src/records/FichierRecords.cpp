#include "FichierRecords.h"

#include "FusionRecords.h"
#include "NiveauxRecords.h"
#include "ProfilIni.h"
#include "ValeurIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrel {

namespace {

constexpr auto NomFichier = "TAVREL.INI";

// Another copy of the game saves within milliseconds; past this, save without the lock.
constexpr int AttenteVerrouMs = 2000;

// The file's bytes, none if there is no file; nothing if it is there but cannot be read.
std::optional<QByteArray> litOctets(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QFileInfo::exists(chemin) ? std::nullopt : std::optional(QByteArray());
    return fichier.readAll();
}

std::string lue(const ProfilIni& profil, const char* section, const char* cle) {
    const auto brut = profil.lit(section, cle);
    return brut ? valeurLue(*brut) : std::string(PasDeRecord);
}

Records litRecords(const ProfilIni& profil) {
    Records r;
    for (const NiveauRecord& niveau : NiveauxRecords) {
        r.*niveau.score = lue(profil, niveau.section, CleScore);
        r.*niveau.champion = lue(profil, niveau.section, CleChampion);
    }
    return r;
}

Records enUneLigne(Records r) {
    for (const NiveauRecord& niveau : NiveauxRecords) {
        r.*niveau.score = valeurEnUneLigne(r.*niveau.score);
        r.*niveau.champion = valeurEnUneLigne(r.*niveau.champion);
    }
    return r;
}

void remplace(const QString& chemin, const QByteArray& contenu) {
    // Moving a new file over the old one only needs the folder to be writable: a records file
    // that may not be written must refuse the save all the same.
    if (QFileInfo::exists(chemin)) {
        QFile existant(chemin);
        if (!existant.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            throw ErreurEcriture(chemin);
    }
    // Unbuffered, so that a write the disk refuses (full disk) fails here: a buffered write
    // only fails in the flush at commit time, which QSaveFile does not always notice, and an
    // empty file would then replace the records.
    QSaveFile nouveau(chemin);
    if (!nouveau.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        nouveau.write(contenu) != contenu.size() || !nouveau.flush() ||
        nouveau.error() != QFileDevice::NoError) {
        nouveau.cancelWriting();
        throw ErreurEcriture(chemin);
    }
    if (!nouveau.commit())
        throw ErreurEcriture(chemin);
}

} // namespace

ErreurEcriture::ErreurEcriture(const QString& chemin)
    : std::runtime_error(QStringLiteral("Ne peut écrire dans %1").arg(chemin).toStdString()),
      chemin_(chemin) {}

QString ErreurEcriture::chemin() const {
    return chemin_;
}

FichierRecords::FichierRecords()
    : FichierRecords(cheminParDefaut(QCoreApplication::applicationDirPath())) {
    creeDossier_ = QFileInfo(chemin_).dir() != QDir(QCoreApplication::applicationDirPath());
}

QString FichierRecords::cheminParDefaut(const QString& dossierProgramme) {
    if (QFileInfo(dossierProgramme).isWritable())
        return QDir(dossierProgramme).filePath(NomFichier);
    // Installed for every user in a system folder: each player keeps records of their own.
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(donnees).filePath(QStringLiteral("tavrel/") + NomFichier);
}

FichierRecords::FichierRecords(QString chemin) : chemin_(QFileInfo(chemin).absoluteFilePath()) {}

QString FichierRecords::chemin() const {
    return chemin_;
}

void FichierRecords::Charge_Records(Records& r) {
    r = litRecords(ProfilIni(litOctets(chemin_).value_or(QByteArray())));
    charge_ = r;
}

void FichierRecords::Sauve_Records(Records& r) {
    // The player's data folder may not be there yet; if it cannot be made, the save fails below.
    if (creeDossier_)
        QDir().mkpath(QFileInfo(chemin_).absolutePath());

    // Keeps a second copy from saving between this one's reading and writing; where no lock
    // can be taken the save goes on, and fails on its own if the folder is not writable.
    QLockFile verrou(chemin_ + QStringLiteral(".lock"));
    verrou.tryLock(AttenteVerrouMs);

    // Writing over a file that cannot be read would lose its other sections.
    const auto actuel = litOctets(chemin_);
    if (!actuel)
        throw ErreurEcriture(chemin_);
    ProfilIni profil(*actuel);
    const Records memoire = enUneLigne(r);
    // A file that has gone since the load (deleted, or its folder moved away and back) holds no
    // other copy's records: what this run holds is all there is to keep.
    const Records fichier = QFileInfo::exists(chemin_) ? litRecords(profil) : memoire;
    const Records aEcrire = fusionne(charge_, memoire, fichier);
    for (const NiveauRecord& niveau : NiveauxRecords)
        profil.efface(niveau.section);
    for (const NiveauRecord& niveau : NiveauxRecords) {
        profil.ecrit(niveau.section, CleScore, valeurEcrite(aEcrire.*niveau.score));
        profil.ecrit(niveau.section, CleChampion, valeurEcrite(aEcrire.*niveau.champion));
    }
    remplace(chemin_, profil.octets());
    r = aEcrire;
    charge_ = aEcrire;
}

} // namespace tavrel
