// Start-up of the game against its floor (its first frame alone, built with the game's own
// controls: demarrage_plancher.cpp), a minimal Qt Widgets window of the same size and, when they
// are installed, two other games of the kind from Debian (sgt-puzzles' "guess", GTK 3, and
// colorcode, Qt 5). Each is started as a fresh process, in turn, as many times as asked.
//
// Two clocks. Our two programs report their first painted frame themselves (PremiereImage.h),
// with their peak resident memory then: the ratios of the game to the minimal window come from
// that. Every program, ours and the others, is also timed from the outside with one rule: the
// last drawing on the X screen before it stays quiet (EcranCalme.h), with the peak resident
// memory read at that drawing. Medians throughout. Run it on a display of its own (Xvfb with
// -noreset): absolute times drift between runs on a shared machine, the ratios much less.
//
// TAVREL_DEMARRAGE_AUTRES adds other builds of the game to the same alternated run, to compare
// a change with the commit before it: "name=path/to/demarrage_tavrel", several separated by
// ':'. Each gets its own counters (<name>_ms, <name>_pic_kio, and its ratios to the window
// painting one caption, <name>_ratio_texte and <name>_ratio_pic_texte).
#include "EcranCalme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tavrel::bench::EcranCalme;

// Drawing more than this apart is two moments, not one frame.
constexpr auto Calme = 300ms;

QString programmeVoisin(const char* nom) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(nom));
}

// The first of the paths that is an executable, or empty.
QString installe(std::initializer_list<const char*> chemins) {
    for (const char* c : chemins)
        if (QFileInfo(QString::fromLatin1(c)).isExecutable())
            return QString::fromLatin1(c);
    return {};
}

struct Programme {
    std::string nom;
    QString chemin;
    QStringList arguments;
    bool rapporte; // reports its own first frame ("peint" line)
};

struct Mesure {
    double ms = 0;        // own report: to the first frame
    double pointeKio = 0; // own report: peak at the first frame
    double ecranMs = 0;   // from the outside: to the last drawing before the quiet
    double ecranKio = 0;  // from the outside: peak at that drawing
};

class Lanceur {
public:
    Lanceur() {
        // The others keep their settings in a scratch folder, kept from run to run.
        environnement_.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration_.path());
        environnement_.insert(QStringLiteral("HOME"), configuration_.path());
    }

    Mesure lance(const Programme& prog) {
        QProcess p;
        p.setProcessEnvironment(environnement_);
        p.setStandardErrorFile(QProcess::nullDevice());
        const auto debut = EcranCalme::Horloge::now();
        p.start(prog.chemin, prog.arguments);
        if (!p.waitForStarted(5000))
            throw std::runtime_error(prog.nom + " did not start");
        const auto image = ecran_.attendImage(pid_t(p.processId()), Calme, 10s);
        Mesure m;
        if (image) {
            m.ecranMs = std::chrono::duration<double, std::milli>(image->derniere - debut).count();
            m.ecranKio = double(image->pointeKio);
        }
        if (prog.rapporte) {
            // "peint <steady clock of the frame, ns> <peak KiB>"; the clock is the same
            // across processes.
            p.waitForReadyRead(5000);
            const QList<QByteArray> mots = p.readLine().trimmed().split(' ');
            if (mots.size() != 3 || mots[0] != "peint")
                throw std::runtime_error(prog.nom + " did not report its first frame");
            const auto peint =
                EcranCalme::Horloge::time_point(std::chrono::nanoseconds(mots[1].toLongLong()));
            m.ms = std::chrono::duration<double, std::milli>(peint - debut).count();
            m.pointeKio = mots[2].toDouble();
        }
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
        ecran_.vide(50ms); // the window's going draws the screen behind it
        if (!image)
            throw std::runtime_error(prog.nom + " drew nothing on the screen");
        return m;
    }

private:
    EcranCalme ecran_;
    QTemporaryDir configuration_;
    QProcessEnvironment environnement_ = QProcessEnvironment::systemEnvironment();
};

// The other builds named in TAVREL_DEMARRAGE_AUTRES ("name=path:name=path").
std::vector<Programme> autresConstructions(const QStringList& arguments) {
    std::vector<Programme> autres;
    const QString liste = qEnvironmentVariable("TAVREL_DEMARRAGE_AUTRES");
    for (const QString& entree : liste.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const qsizetype egal = entree.indexOf(QLatin1Char('='));
        if (egal <= 0)
            throw std::runtime_error("TAVREL_DEMARRAGE_AUTRES: expected name=path, got " +
                                     entree.toStdString());
        const QString chemin = entree.mid(egal + 1);
        if (!QFileInfo(chemin).isExecutable())
            throw std::runtime_error("TAVREL_DEMARRAGE_AUTRES: not an executable: " +
                                     chemin.toStdString());
        autres.push_back({entree.left(egal).toStdString(), chemin, arguments, true});
    }
    return autres;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_DemarrageContreFenetreMinimale(benchmark::State& state) {
    const QStringList reste{QStringLiteral("--reste")};
    std::vector<Programme> programmes{
        {"tavrel", programmeVoisin("demarrage_tavrel"), reste, true},
        {"plancher", programmeVoisin("demarrage_plancher"), reste, true},
        {"minimal", programmeVoisin("demarrage_minimal"), reste, true},
        {"minimal_texte", programmeVoisin("demarrage_minimal"),
         reste + QStringList{QStringLiteral("--texte")}, true},
    };
    std::vector<Programme> autres;
    try {
        autres = autresConstructions(reste);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    programmes.insert(programmes.end(), autres.begin(), autres.end());
    const QString guess = installe({"/usr/games/sgt-guess", "/usr/games/guess"});
    if (!guess.isEmpty())
        programmes.push_back({"guess", guess, {}, false});
    const QString colorcode = installe({"/usr/games/colorcode", "/usr/bin/colorcode"});
    if (!colorcode.isEmpty())
        programmes.push_back({"colorcode", colorcode, {}, false});

    std::map<std::string, std::vector<Mesure>> mesures;
    try {
        Lanceur lanceur;
        // Libraries and fonts into the page cache, the X server's first-client costs paid.
        for (const auto& prog : programmes)
            lanceur.lance(prog);
        for (auto _ : state) {
            // Alternated, so that a slow spell of the machine falls on all of them.
            for (const auto& prog : programmes)
                mesures[prog.nom].push_back(lanceur.lance(prog));
            state.SetIterationTime(mesures["tavrel"].back().ms / 1000.0);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto med = [&](const std::string& nom, double Mesure::*champ) {
        std::vector<double> v;
        for (const Mesure& m : mesures[nom])
            v.push_back(m.*champ);
        return mediane(v);
    };
    state.counters["tavrel_ms"] = med("tavrel", &Mesure::ms);
    state.counters["minimal_ms"] = med("minimal", &Mesure::ms);
    state.counters["ratio"] = med("tavrel", &Mesure::ms) / med("minimal", &Mesure::ms);
    state.counters["minimal_texte_ms"] = med("minimal_texte", &Mesure::ms);
    state.counters["ratio_texte"] = med("tavrel", &Mesure::ms) / med("minimal_texte", &Mesure::ms);
    state.counters["tavrel_pic_kio"] = med("tavrel", &Mesure::pointeKio);
    state.counters["minimal_pic_kio"] = med("minimal", &Mesure::pointeKio);
    state.counters["ratio_pic"] =
        med("tavrel", &Mesure::pointeKio) / med("minimal", &Mesure::pointeKio);
    // The floor: the game's first frame alone, built with the game's own controls.
    state.counters["plancher_ms"] = med("plancher", &Mesure::ms);
    state.counters["plancher_pic_kio"] = med("plancher", &Mesure::pointeKio);
    state.counters["ratio_plancher"] = med("tavrel", &Mesure::ms) / med("plancher", &Mesure::ms);
    state.counters["ratio_pic_plancher"] =
        med("tavrel", &Mesure::pointeKio) / med("plancher", &Mesure::pointeKio);
    state.counters["plancher_ratio_texte"] =
        med("plancher", &Mesure::ms) / med("minimal_texte", &Mesure::ms);
    state.counters["plancher_ratio_pic_texte"] =
        med("plancher", &Mesure::pointeKio) / med("minimal_texte", &Mesure::pointeKio);
    for (const auto& autre : autres) {
        state.counters[autre.nom + "_ms"] = med(autre.nom, &Mesure::ms);
        state.counters[autre.nom + "_pic_kio"] = med(autre.nom, &Mesure::pointeKio);
        state.counters[autre.nom + "_ratio_texte"] =
            med(autre.nom, &Mesure::ms) / med("minimal_texte", &Mesure::ms);
        state.counters[autre.nom + "_ratio_pic_texte"] =
            med(autre.nom, &Mesure::pointeKio) / med("minimal_texte", &Mesure::pointeKio);
    }
    state.counters["minimal_texte_pic_kio"] = med("minimal_texte", &Mesure::pointeKio);
    state.counters["ratio_pic_texte"] =
        med("tavrel", &Mesure::pointeKio) / med("minimal_texte", &Mesure::pointeKio);
    for (const auto& prog : programmes) {
        state.counters["ecran_" + prog.nom + "_ms"] = med(prog.nom, &Mesure::ecranMs);
        state.counters["ecran_" + prog.nom + "_pic_kio"] = med(prog.nom, &Mesure::ecranKio);
    }
    state.SetLabel("Start-up to the first painted frame, " + std::to_string(state.iterations()) +
                   " runs of each program, alternated, under Xvfb");
}
BENCHMARK(BM_DemarrageContreFenetreMinimale)
    ->UseManualTime()
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

} // namespace
