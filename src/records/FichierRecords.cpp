/*
 * Loads and saves the records, together with the statistics when a carnet is joined. A load keeps
 * what it read in charge_ and a save passes that to enregistre() as the base of its merge, so the
 * two calls belong on one object, load first. The carnet takes part only in calls made after
 * joint().
 */
#include "FichierRecords.h"

#include "CarnetStatistiques.h"
#include "Enregistrement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrel {

namespace {

constexpr auto NomFichier = "TAVREL.INI";

// A copy that saves no game: its identity is never written.
const IdentiteCopie& sansPartie() {
    static const IdentiteCopie copie{};
    return copie;
}

} // namespace

ErreurEcriture::ErreurEcriture(const QString& chemin)
    : std::runtime_error(QStringLiteral("Ne peut écrire dans %1").arg(chemin).toStdString()),
      chemin_(chemin) {}

QString ErreurEcriture::chemin() const {
    return chemin_;
}

FichierRecords::FichierRecords()
    : FichierRecords(cheminParDefaut(QCoreApplication::applicationDirPath())) {}

QString FichierRecords::cheminParDefaut(const QString& dossierProgramme) {
    if (QFileInfo(dossierProgramme).isWritable())
        return QDir(dossierProgramme).filePath(NomFichier);
    // Installed for every user in a system folder: each player keeps records of their own.
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(donnees).filePath(QStringLiteral("tavrel/") + NomFichier);
}

// Made absolute once, here: a later change of the working folder does not move the file.
FichierRecords::FichierRecords(QString chemin) : chemin_(QFileInfo(chemin).absoluteFilePath()) {}

QString FichierRecords::chemin() const {
    return chemin_;
}

void FichierRecords::Charge_Records(Records& r) {
    const Bilan fichier = lit(chemin_, AttenteVerrou, false);
    r = fichier.records;
    charge_ = r;
    if (statistiques_)
        statistiques_->charge(fichier.statistiques);
}

void FichierRecords::Sauve_Records(Records& r) {
    Demande d;
    d.records = r;
    if (statistiques_) {
        d.statistiques = statistiques_->aAjouter();
        d.totaux = statistiques_->totaux();
    }
    const Bilan bilan = enregistre(chemin_, d, charge_, sansPartie());
    if (!reussie(bilan.issue))
        throw ErreurEcriture(chemin_);
    // Reached only after a successful write: the caller and the carnet take over the merged
    // figures, which may include what another copy saved meanwhile.
    r = bilan.records;
    if (statistiques_)
        statistiques_->ecrites(bilan.statistiques);
}

void FichierRecords::joint(CarnetStatistiques* carnet) {
    statistiques_ = carnet;
}

} // namespace tavrel
