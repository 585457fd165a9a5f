// Any byte string as TAVREL.INI: the load must not crash, hang or trip a sanitizer, and a save
// after it must write a file that loads back to what was saved. Every section the keeper of the
// file reads and writes is driven: the records, the statistics (with counts that the input's
// last bytes choose), the options, the kept games of several copies (the rules must be able to
// have left each one) and the sections the game does not know.
#include "Enregistrement.h"
#include "FichierPartie.h"
#include "FichierRecords.h"
#include "SectionStatistiques.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

QString cheminEssai() {
    static QTemporaryDir dossier;
    return QDir(dossier.path()).filePath("TAVREL.INI");
}

void echec(const char* pourquoi) {
    std::cerr << pourquoi << '\n';
    std::abort();
}

// What the input's last bytes say this copy did since it loaded the file.
tavrel::Demande demandeDe(const std::uint8_t* octets, std::size_t taille,
                          const tavrel::Bilan& charge) {
    const auto octet = [&](std::size_t i) { return i < taille ? octets[taille - 1 - i] : 0; };
    tavrel::Demande d;
    d.records = charge.records;
    if (octet(0) & 1)
        d.records->ScoreNormal = std::to_string(10 * (1 + octet(1) % 12));
    tavrel::ComptesStatistiques compte{};
    for (std::size_t i = 0; i < 6; ++i) {
        tavrel::CompteNiveau& c = compte[octet(2 + i) % tavrel::NbNiveaux];
        switch (octet(8 + i) % 5) {
        case 0:
            tavrel::Commence(c);
            break;
        case 1:
            tavrel::Gagne(c, 1 + octet(14 + i) % 12);
            break;
        case 2:
            tavrel::Perd(c);
            break;
        case 3:
            tavrel::Abandonne(c);
            break;
        default:
            c = tavrel::CompteNiveau{};
            c.remiseAZero = true;
        }
    }
    d.statistiques = compte;
    d.totaux = tavrel::Ajoute(charge.statistiques, compte);
    if (octet(0) & 2)
        d.lettres = (octet(0) & 4) != 0;
    if (octet(0) & 8)
        d.son = (octet(0) & 16) != 0;
    d.partieConnue = (octet(0) & 32) != 0;
    // The games read are taken over in turn: some kept under this copy's name, some dropped.
    for (std::size_t i = 0; i < charge.parties.size(); ++i) {
        if (octet(20 + i) & 1)
            d.parties.push_back(charge.parties[i].partie);
        if (octet(20 + i) & 2)
            d.reprises.push_back(charge.parties[i].copie);
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const QString chemin = cheminEssai();
    QFile::remove(chemin + ".trop-gros");
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            echec("cannot write the scratch file");
        f.write(reinterpret_cast<const char*>(octets), static_cast<qint64>(taille));
    }

    const tavrel::Bilan charge = tavrel::lit(chemin, std::chrono::milliseconds(0), true);
    for (const tavrel::PartieDeCopie& p : charge.parties) {
        if (!tavrel::PartieCoherente(p.partie))
            echec("a game set aside that the rules cannot have left was read");
    }

    // One copy's save, then a second copy's over it: each loads back to what it wrote.
    const tavrel::IdentiteCopie copie{"ici:1:a"}, autre{"ici:1:b"};
    std::optional<tavrel::Records> charges = charge.records;
    const tavrel::Demande d = demandeDe(octets, taille, charge);
    const tavrel::Bilan ecrit = tavrel::enregistre(chemin, d, charges, copie);
    if (!tavrel::reussie(ecrit.issue))
        echec("a save into a writable folder failed");
    const tavrel::Bilan relu = tavrel::lit(chemin, std::chrono::milliseconds(0), false);
    if (!(relu.records == tavrel::enUneLigne(ecrit.records)))
        echec("the saved records do not load back to the same texts");
    if (relu.statistiques != ecrit.statistiques)
        echec("the saved statistics do not load back the same");
    if (relu.options != ecrit.options || (d.lettres && relu.options.lettres != *d.lettres) ||
        (d.son && relu.options.son != *d.son))
        echec("the saved options do not load back the same");
    if (relu.parties != ecrit.parties)
        echec("the kept games do not load back the same");
    if (d.partieConnue && !d.parties.empty() &&
        (relu.parties.empty() || relu.parties.front().partie != d.parties.front()))
        echec("this copy's newest game is not the file's first");

    std::optional<tavrel::Records> chargesAutre = charge.records;
    tavrel::Demande suivante;
    suivante.partieConnue = true;
    if (!charge.parties.empty())
        suivante.parties.push_back(charge.parties.back().partie);
    if (!tavrel::reussie(tavrel::enregistre(chemin, suivante, chargesAutre, autre).issue))
        echec("a second copy's save failed");
    const tavrel::Bilan encore = tavrel::lit(chemin, std::chrono::milliseconds(0), false);
    if (!(encore.records == relu.records) || encore.statistiques != relu.statistiques)
        echec("a second copy's save changed what it did not touch");
    for (const tavrel::PartieDeCopie& p : relu.parties) {
        if (p.copie == copie.id &&
            std::find(encore.parties.begin(), encore.parties.end(), p) == encore.parties.end() &&
            encore.parties.size() < tavrel::NbPartiesGardees)
            echec("a second copy's save dropped the first copy's game");
    }

    // The single game of the older layout, through its own reader and writer.
    const tavrel::FichierPartie partie(chemin);
    const auto gardee = partie.charge();
    if (!partie.sauve(gardee))
        echec("a save of the game set aside into a writable folder failed");
    if (partie.charge() != gardee)
        echec("the game set aside does not load back the same");
    return 0;
}
