#include "FichierRecords.h"

#include "FichierEntier.h"
#include "FusionRecords.h"
#include "NiveauxRecords.h"
#include "ProfilIni.h"
#include "SectionStatistiques.h"
#include "ValeurIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrel {

namespace {

constexpr auto NomFichier = "TAVREL.INI";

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
    const ProfilIni profil(litOctets(chemin_).value_or(QByteArray()));
    r = litRecords(profil);
    charge_ = r;
    if (statistiques_)
        statistiques_->charge(litStatistiques(profil));
}

void FichierRecords::Sauve_Records(Records& r) {
    // The player's data folder may not be there yet; if it cannot be made, the save fails below.
    if (creeDossier_)
        QDir().mkpath(QFileInfo(chemin_).absolutePath());

    // Keeps a second copy from saving between this one's reading and writing; where no lock
    // can be taken the save goes on, and fails on its own if the folder is not writable.
    const SauvegardeSousVerrou sauvegarde(chemin_);
    if (!sauvegarde.actuel())
        throw ErreurEcriture(chemin_);
    ProfilIni profil(*sauvegarde.actuel());
    const Records memoire = enUneLigne(r);
    // A file that has gone since the load (deleted, or its folder moved away and back) holds no
    // other copy's records: what this run holds is all there is to keep.
    const Records fichier = QFileInfo::exists(chemin_) ? litRecords(profil) : memoire;
    const Records aEcrire = fusionne(charge_, memoire, fichier);
    const auto statistiques =
        statistiques_
            ? std::optional(ajouteStatistiques(profil, *statistiques_, QFileInfo::exists(chemin_)))
            : std::nullopt;
    for (const NiveauRecord& niveau : NiveauxRecords)
        profil.efface(niveau.section);
    for (const NiveauRecord& niveau : NiveauxRecords) {
        profil.ecrit(niveau.section, CleScore, valeurEcrite(aEcrire.*niveau.score));
        profil.ecrit(niveau.section, CleChampion, valeurEcrite(aEcrire.*niveau.champion));
    }
    if (!sauvegarde.remplace(profil.octets()))
        throw ErreurEcriture(chemin_);
    r = aEcrire;
    charge_ = aEcrire;
    if (statistiques_)
        statistiques_->ecrites(*statistiques);
}

void FichierRecords::joint(CarnetStatistiques* carnet) {
    statistiques_ = carnet;
}

} // namespace tavrel
