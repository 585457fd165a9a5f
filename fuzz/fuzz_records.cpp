// Any byte string as TAVREL.INI: the load must not crash, hang or trip a sanitizer, and a save
// after it must write a file that loads back to the very texts saved. The game set aside is read
// too: what it gives must be a game the rules could have left, and a save of it must read back
// the same.
#include "FichierPartie.h"
#include "FichierRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const QString chemin = cheminEssai();
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            echec("cannot write the scratch file");
        f.write(reinterpret_cast<const char*>(octets), static_cast<qint64>(taille));
    }

    const tavrel::FichierPartie partie(chemin);
    const auto gardee = partie.charge();
    if (gardee && !tavrel::PartieCoherente(*gardee))
        echec("a game set aside that the rules cannot have left was read");

    tavrel::FichierRecords fichier(chemin);
    tavrel::Records charges;
    fichier.Charge_Records(charges);

    tavrel::Records sauves = charges;
    try {
        fichier.Sauve_Records(sauves);
    } catch (const tavrel::ErreurEcriture&) {
        echec("a save into a writable folder failed");
    }

    tavrel::FichierRecords relecture(chemin);
    tavrel::Records relus;
    relecture.Charge_Records(relus);
    if (!(relus == sauves))
        echec("the saved records do not load back to the same texts");

    if (!partie.sauve(gardee))
        echec("a save of the game set aside into a writable folder failed");
    if (partie.charge() != gardee)
        echec("the game set aside does not load back the same");
    return 0;
}
