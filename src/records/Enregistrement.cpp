#include "Enregistrement.h"

#include "FichierEntier.h"
#include "FusionRecords.h"
#include "SectionJours.h"
#include "SectionStatistiques.h"
#include "VerrouFichier.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>

#include <csignal>
#include <unistd.h>

namespace tavrel {

namespace {

std::string hote() {
    return QSysInfo::machineHostName().toStdString();
}

// The file's bytes as a save may read them: nothing when it is there and cannot be read, and
// an empty file (after moving it aside) when it is too big to be a records file.
struct Lu {
    std::optional<QByteArray> octets;
    bool existe = false;
    std::optional<QString> deplace;
};

Lu litCible(const Cible& cible, bool peutDeplacer) {
    Lu lu;
    const QFileInfo info(cible.chemin);
    lu.existe = info.isFile();
    if (!lu.existe) {
        lu.octets = QByteArray();
        return lu;
    }
    if (info.size() > TailleMaxFichier) {
        // Never read: moved aside once, and a fresh file begins; left unread where it may not be.
        if (peutDeplacer && (lu.deplace = metDeCoteTropGros(cible.chemin))) {
            lu.existe = false;
            lu.octets = QByteArray();
        }
        return lu;
    }
    lu.octets = litOctets(cible.chemin);
    return lu;
}

Issue issueDuVerrou(VerrouFichier::Etat etat) {
    switch (etat) {
    case VerrouFichier::Etat::Occupe:
        return Issue::VerrouOccupe;
    case VerrouFichier::Etat::Etranger:
        return Issue::VerrouEtranger;
    default:
        return Issue::Impossible;
    }
}

Issue issueDeLaCible(const Cible& cible) {
    return cible.genre == Cible::Genre::LienRefuse ? Issue::LienRefuse : Issue::PasUnFichier;
}

std::int64_t maintenant() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

IdentiteCopie IdentiteCopie::nouvelle() {
    const quint64 hasard = QRandomGenerator::system()->generate64();
    char texte[17] = {};
    std::to_chars(texte, texte + 16, hasard, 16);
    return {hote() + ':' + std::to_string(::getpid()) + ':' + texte};
}

bool IdentiteCopie::autreVivante(const std::string& autre) const {
    if (autre.empty() || autre == id)
        return false;
    const auto fin = autre.rfind(':');
    const auto debut = fin == std::string::npos ? fin : autre.rfind(':', fin - 1);
    if (debut == std::string::npos || std::string_view(autre).substr(0, debut) != hote())
        return false; // from another machine, or unreadable: nobody here plays it
    int pid = 0;
    const char* premier = autre.data() + debut + 1;
    const auto [ptr, erreur] = std::from_chars(premier, autre.data() + fin, pid);
    // Another keeper in this very process is no other copy of the game (the tests make several).
    if (erreur != std::errc{} || ptr != autre.data() + fin || pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

Demande suivie(const Demande& avant, const Demande& apres) {
    Demande d = apres;
    if (!d.records)
        d.records = avant.records;
    if (avant.statistiques || apres.statistiques)
        d.statistiques = Suivi(avant.statistiques.value_or(ComptesStatistiques{}),
                               apres.statistiques.value_or(ComptesStatistiques{}));
    if (!apres.statistiques)
        d.totaux = avant.totaux;
    if (!d.lettres)
        d.lettres = avant.lettres;
    if (!d.son)
        d.son = avant.son;
    if (!d.valider)
        d.valider = avant.valider;
    if (!d.exigeant)
        d.exigeant = avant.exigeant;
    if (!d.taille)
        d.taille = avant.taille;
    if (!d.aide)
        d.aide = avant.aide;
    if (avant.jours) {
        if (!d.jours)
            d.jours.emplace();
        AjouteJours(*d.jours, *avant.jours);
    }
    if (!apres.partieConnue) {
        d.partieConnue = avant.partieConnue;
        d.parties = avant.parties;
    }
    d.reprises = avant.reprises;
    for (const std::string& r : apres.reprises) {
        if (std::find(d.reprises.begin(), d.reprises.end(), r) == d.reprises.end())
            d.reprises.push_back(r);
    }
    return d;
}

Bilan enregistre(const QString& chemin, const Demande& d, std::optional<Records>& charges,
                 const IdentiteCopie& copie, std::chrono::milliseconds attente) {
    Bilan bilan;
    bilan.records = d.records.value_or(Records{});
    bilan.statistiques = d.totaux;
    const Cible cible = cibleDe(chemin);
    bilan.cible = cible.chemin;
    if (!cible.ecrivable()) {
        bilan.issue = issueDeLaCible(cible);
        return bilan;
    }
    // The first save of anything makes the data folder, and makes it again if it was removed.
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QFileInfo::exists(dossier) && !QDir().mkpath(dossier))
        return bilan;
    const VerrouFichier verrou(chemin, attente);
    if (!verrou.pris()) {
        bilan.issue = issueDuVerrou(verrou.etat());
        return bilan;
    }
    const Lu lu = litCible(cible, true);
    bilan.deplace = lu.deplace;
    if (!lu.octets)
        return bilan; // there but unreadable: writing over it would lose what it holds
    ProfilIni profil(*lu.octets);

    if (d.records) {
        // A file that has gone since holds no other copy's records: this copy's are all there is.
        const Records memoire = enUneLigne(*d.records);
        const Records fichier = lu.existe ? litRecords(profil) : memoire;
        bilan.records = fusionne(charges, memoire, fichier);
        ecritRecords(profil, bilan.records);
    } else {
        bilan.records = litRecords(profil);
    }
    if (d.statistiques)
        bilan.statistiques = ajouteStatistiques(profil, *d.statistiques, d.totaux, lu.existe);
    else
        bilan.statistiques = litStatistiques(profil);
    if (d.lettres)
        ecritOption(profil, CleLettres, *d.lettres);
    if (d.son)
        ecritOption(profil, CleSon, *d.son);
    if (d.valider)
        ecritOption(profil, CleValider, *d.valider);
    if (d.exigeant)
        ecritOption(profil, CleExigeant, *d.exigeant);
    if (d.taille)
        ecritTaille(profil, *d.taille);
    bilan.options = litOptions(profil);
    if (d.aide)
        ecritPlaceAide(profil, *d.aide);
    bilan.aide = litPlaceAide(profil);
    bilan.jours = d.jours ? ajouteJours(profil, *d.jours) : litJours(profil);

    // Every copy's game stays: this copy's own replaces the one it kept before, and the games it
    // took over from others go. A section the rules could not have left is dropped.
    bilan.parties = litParties(profil);
    if (d.partieConnue) {
        std::erase_if(bilan.parties, [&](const PartieDeCopie& p) {
            return p.copie == copie.id ||
                   std::find(d.reprises.begin(), d.reprises.end(), p.copie) != d.reprises.end();
        });
        // Written now, in their order: the first is the newest.
        const std::int64_t moment = maintenant();
        for (std::size_t i = 0; i < d.parties.size(); ++i)
            bilan.parties.insert(bilan.parties.begin() + static_cast<std::ptrdiff_t>(i),
                                 {d.parties[i], copie.id, moment - static_cast<std::int64_t>(i)});
    }
    ecritParties(profil, bilan.parties);
    if (bilan.parties.size() > NbPartiesGardees)
        bilan.parties.resize(NbPartiesGardees);

    const QByteArray octets = profil.octets();
    if (lu.existe && octets == *lu.octets) {
        bilan.issue = Issue::Inchange;
    } else if (!lu.existe && octets.isEmpty()) {
        bilan.issue = Issue::Inchange; // nothing to keep and nothing kept: no file is made
    } else if (!remplaceOctets(cible.chemin, octets)) {
        return bilan;
    } else {
        bilan.issue = Issue::Ecrit;
    }
    if (d.records)
        charges = bilan.records;
    return bilan;
}

Bilan lit(const QString& chemin, std::chrono::milliseconds attente, bool menage) {
    Bilan bilan;
    const Cible cible = cibleDe(chemin);
    bilan.cible = cible.chemin;
    std::optional<VerrouFichier> verrou;
    if (QFileInfo(QFileInfo(chemin).absolutePath()).isDir())
        verrou.emplace(chemin, attente);
    const bool sousVerrou = verrou && verrou->pris();
    if (sousVerrou && menage)
        retireTemporairesOrphelins(cible.chemin);
    const Lu lu = litCible(cible, sousVerrou && menage && cible.ecrivable());
    bilan.deplace = lu.deplace;
    const ProfilIni profil(lu.octets.value_or(QByteArray()));
    bilan.records = litRecords(profil);
    bilan.statistiques = litStatistiques(profil);
    bilan.options = litOptions(profil);
    bilan.aide = litPlaceAide(profil);
    bilan.jours = litJours(profil);
    bilan.parties = litParties(profil);
    bilan.issue = sousVerrou
                      ? Issue::Inchange
                      : issueDuVerrou(verrou ? verrou->etat() : VerrouFichier::Etat::Impossible);
    return bilan;
}

} // namespace tavrel
