// One load and one save of a typical records file: three levels with records and a section
// the game does not own; and the game set aside, saved and taken back many times over.
#include "EffetsMuets.h"
#include "Enregistrement.h"
#include "FichierPartie.h"
#include "FichierRecords.h"
#include "Jeu.h"
#include "LecturePlateau.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

const QByteArray Typique = "[AUTRE]\nCle=Valeur\n\n"
                           "[FACILE]\nScore=110\nChampion=JOSÉ\n\n"
                           "[NORMAL]\nScore=80\nChampion=ÉLODIE\n\n"
                           "[HARD]\nScore=40\nChampion=MARC-ANTOINE\n";

struct FichierTypique {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("TAVREL.INI");
    FichierTypique() {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(Typique) != Typique.size())
            throw std::runtime_error("cannot write the benchmark file");
    }
};

void ChargeRecords(benchmark::State& etat) {
    const FichierTypique fichier;
    tavrel::FichierRecords records(fichier.chemin);
    tavrel::Records r;
    for (auto _ : etat) {
        records.Charge_Records(r);
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel("Records file: one load");
}
BENCHMARK(ChargeRecords);

void SauveRecords(benchmark::State& etat) {
    const FichierTypique fichier;
    tavrel::FichierRecords records(fichier.chemin);
    tavrel::Records r;
    records.Charge_Records(r);
    for (auto _ : etat) {
        records.Sauve_Records(r);
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel("Records file: one save of what the file already holds (read under its lock, "
                  "nothing written)");
}
BENCHMARK(SauveRecords)->Unit(benchmark::kMicrosecond);

// One save as the keeper makes it at every change of a game: the whole file (records,
// statistics, options, the game in progress, a section the game does not know) read under its
// lock, merged with what the copy holds, written to a temporary file, synced, moved over the
// old one and the folder synced. The disk's sync dominates; on a slow disk it is all the
// keeper's thread waits for, never the window.
void EnregistreToutLeFichier(benchmark::State& etat) {
    const FichierTypique fichier;
    tavrel::EffetsMuets effets;
    tavrel::Jeu jeu(effets, [] { return std::uint64_t(7); });
    jeu.records = {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};
    jeu.BtNormalClick();
    jeu.Depose(1, 1, 2);
    const tavrel::IdentiteCopie copie = tavrel::IdentiteCopie::nouvelle();
    std::optional<tavrel::Records> charges = tavrel::lit(fichier.chemin, {}, false).records;
    tavrel::Demande d;
    d.records = charges;
    tavrel::Commence(d.statistiques.emplace()[1]);
    d.lettres = true;
    d.partieConnue = true;
    d.parties = {*jeu.partieEnCours()};
    int n = 0;
    for (auto _ : etat) {
        // A peg more or less each time: the file always changes, as at a peg placed.
        d.parties.front().ouverte[1] = (++n % 2) ? 3 : tavrel::TrouVide;
        if (!tavrel::reussie(tavrel::enregistre(fichier.chemin, d, charges, copie).issue))
            throw std::runtime_error("cannot save");
    }
    etat.SetLabel("Keeper: one save of the whole file, synced");
}
BENCHMARK(EnregistreToutLeFichier)->Unit(benchmark::kMicrosecond);

// The resident set of this process, in kB (VmRSS).
double residentKo() {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::stod(ligne.substr(6));
    return 0;
}

// What the game does after every scored row and at each start, 10 000 times: the game in
// progress written to the file, read back, kept, and taken back onto the board. The resident set
// must stay flat: nothing of one round may outlive it.
void SauveEtReprendPartie(benchmark::State& etat) {
    constexpr int Tours = 10'000;
    const FichierTypique fichier;
    const tavrel::FichierPartie partie(fichier.chemin);
    tavrel::EffetsMuets effets;
    std::uint64_t graine = 1;
    tavrel::Jeu jeu(effets, [&] { return ++graine; });
    jeu.records = {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};
    jeu.BtNormalClick();
    // One row that cannot win (its first peg misses the code), and a peg in the next.
    const int premier = tavrel::CodeDuPlateau(jeu.plateau(), jeu.Niveau)->pions[0];
    for (int c = 1; c <= 5; ++c)
        jeu.Depose(1, c, c == 1 ? (premier + 1) % 6 : 0);
    if (!jeu.partieEnCours() || jeu.essais().size() != 1)
        throw std::runtime_error("the game to save is not in progress");
    jeu.Depose(2, 1, 3);

    double debut = 0;
    int fait = 0;
    for (auto _ : etat) {
        for (int i = 0; i < Tours; ++i) {
            if (!partie.sauve(jeu.partieEnCours()))
                throw std::runtime_error("cannot save the game set aside");
            if (!jeu.setPartieGardee(partie.charge()))
                throw std::runtime_error("the game saved does not read back");
            // The game in progress is set aside; taking it back drops the new one, still empty.
            jeu.BtNouvelleClick();
            if (!jeu.ReprendPartie())
                throw std::runtime_error("nothing to take back");
            // The first thousand rounds fill the allocator's caches; growth is measured after.
            if (++fait == 1'000)
                debut = residentKo();
        }
    }
    etat.counters["tours"] = fait;
    etat.counters["rss_ko"] = residentKo();
    etat.counters["croissance_rss_ko"] = residentKo() - debut;
    etat.SetLabel("Game set aside: 10 000 saves, loads and take-backs");
}
BENCHMARK(SauveEtReprendPartie)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
