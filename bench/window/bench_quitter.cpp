// Quitter as the player meets it: the built game, a fresh copy each round beside a TAVREL.INI
// of its own, a real click on "Quitter" (xdotool, under the X server and window manager that
// quitter.sh starts), and the time from the click to the end of the process, with the cues on
// (the farewell "ABIENTOT" through the sound server that quitter.sh starts on a null sink) and
// with them off. The goal: no more than the farewell's length plus 150 ms, as a median over the
// rounds; a median above it is reported as an error of the benchmark. Each round first places a
// peg (saved at once, as every peg is) and waits for the greeting's end; after it, the game must
// have ended normally with the game in progress in TAVREL.INI.
//
// The game and its sound module are the build's own, or TAVREL_QUITTER_JEU and
// TAVREL_QUITTER_MODULE when set (to time another build the same way).
#include "CatalogueSons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

constexpr double MargeVisee = 150; // ms past the farewell's length

QString chemin(const char* variable, const char* parDefaut) {
    const QString donne = qEnvironmentVariable(variable);
    return donne.isEmpty() ? QString::fromUtf8(parDefaut) : donne;
}

// A tool's standard output; throws when it fails or outlasts its deadline.
QString sortie(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((programme + ' ' + arguments.join(' ') + " failed").toStdString());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Runs `pret` every 20 ms until it holds; throws once the deadline has passed.
template <typename Pret> void attends(const char* quoi, std::chrono::seconds limite, Pret pret) {
    const auto echeance = Horloge::now() + limite;
    while (!pret()) {
        if (Horloge::now() > echeance)
            throw std::runtime_error(std::string("timed out waiting for ") + quoi);
        std::this_thread::sleep_for(20ms);
    }
}

// A cue's stream is on the server (the paused one the game keeps between cues is "Veille").
bool fluxEnCours() {
    return sortie(QStringLiteral("pactl"), {"list", "sink-inputs"})
        .contains(QLatin1String("media.name = \"Son\""));
}

class Partie {
public:
    Partie(const QString& jeu, const QString& module, bool son) {
        try {
            prepare(jeu, module, son);
        } catch (...) {
            arrete();
            throw;
        }
    }
    ~Partie() { arrete(); }

    // From the click on "Quitter" to the end of the process.
    std::chrono::duration<double, std::milli> quitte();

private:
    void prepare(const QString& jeu, const QString& module, bool son) {
        if (!dossier_.isValid() || !QDir(dossier_.path()).mkpath("bin") ||
            !QDir(dossier_.path()).mkpath("lib/tavrel") ||
            !QFile::copy(jeu, dossier_.filePath("bin/tavrel")) ||
            !QFile::copy(module, dossier_.filePath("lib/tavrel/libtavrel_sound_pulse.so")))
            throw std::runtime_error("the game could not be copied");
        QFile ini(dossier_.filePath("bin/TAVREL.INI"));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("TAVREL.INI could not be written");
        ini.write(QByteArray("[NORMAL]\nScore=ERROR\nChampion=ERROR\n[OPTIONS]\nSon=") +
                  (son ? "1" : "0") + "\n");
        ini.close();
        // On the X server: the benchmark itself runs headless.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
        jeu_.setProcessEnvironment(environnement);
        jeu_.setProgram(dossier_.filePath("bin/tavrel"));
        jeu_.setStandardOutputFile(QProcess::nullDevice());
        jeu_.setStandardErrorFile(QProcess::nullDevice());
        jeu_.start();
        if (!jeu_.waitForStarted(5000))
            throw std::runtime_error("the game did not start");
        pidfd_ = int(::syscall(SYS_pidfd_open, pid_t(jeu_.processId()), 0));
        if (pidfd_ < 0)
            throw std::runtime_error("pidfd_open failed");
        const QString pid = QString::number(jeu_.processId());
        attends("the game's window", 30s, [&] {
            QProcess p;
            p.start("xdotool", {"search", "--onlyvisible", "--pid", pid, "--name", "^Tavrel$"});
            p.waitForFinished(5000);
            fenetre_ = QString::fromUtf8(p.readAllStandardOutput()).section('\n', 0, 0).trimmed();
            return !fenetre_.isEmpty();
        });
        // Active: its first activation has run (the greeting, the first game).
        attends("the game's window to be active", 10s,
                [&] { return sortie("xdotool", {"getactivewindow"}) == fenetre_; });
        // A peg placed, so that there is a game to keep: saved at once, as every peg is.
        sortie("xdotool", {"key", "--window", fenetre_, "1"});
        attends("the first peg to be saved", 10s, [this] { return iniContient("[PARTIE]"); });
        if (son) {
            // The greeting is heard to its end before the click, as a player would wait.
            attends("the greeting", 10s, fluxEnCours);
            attends("the greeting's end", 10s, [] { return !fluxEnCours(); });
        }
    }
    bool iniContient(const char* texte) const {
        QFile ini(dossier_.filePath("bin/TAVREL.INI"));
        return ini.open(QIODevice::ReadOnly) && ini.readAll().contains(texte);
    }

    void arrete() {
        if (pidfd_ >= 0)
            ::close(std::exchange(pidfd_, -1));
        if (jeu_.state() != QProcess::NotRunning) {
            jeu_.kill();
            jeu_.waitForFinished(5000);
        }
    }

    QTemporaryDir dossier_;
    QProcess jeu_;
    int pidfd_ = -1;
    QString fenetre_;
};

std::chrono::duration<double, std::milli> Partie::quitte() {
    // The pointer over the button first: only the click is timed, counted from before the
    // tool that sends it is started.
    sortie("xdotool", {"mousemove", "--window", fenetre_, "548", "436"});
    const auto clic = Horloge::now();
    // Press and release, as "click" sends them but without the tenth of a second it then waits.
    sortie("xdotool", {"mousedown", "1", "mouseup", "1"});
    pollfd fin{pidfd_, POLLIN, 0};
    if (::poll(&fin, 1, 10000) != 1)
        throw std::runtime_error("the game was still running 10 s after Quitter");
    const auto duree = Horloge::now() - clic;
    jeu_.waitForFinished(5000);
    if (jeu_.exitStatus() != QProcess::NormalExit || jeu_.exitCode() != 0)
        throw std::runtime_error("the game did not end normally");
    if (!iniContient("[PARTIE]"))
        throw std::runtime_error("the game to resume is not in TAVREL.INI after Quitter");
    return duree;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Quitter(benchmark::State& state, bool son) {
    const QString jeu = chemin("TAVREL_QUITTER_JEU", TAVREL_JEU);
    const QString module = chemin("TAVREL_QUITTER_MODULE", TAVREL_MODULE);
    const double adieu =
        son ? double(tavrel::CatalogueSons().trouve("ABIENTOT")->duree().count()) / 1000 : 0;
    std::vector<double> marges;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            Partie partie(jeu, module, son);
            state.ResumeTiming();
            const auto duree = partie.quitte();
            state.SetIterationTime(duree.count() / 1000);
            marges.push_back(duree.count() - adieu);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto [plusPetite, plusGrande] = std::minmax_element(marges.begin(), marges.end());
    const double marge = mediane(marges);
    state.counters["farewell_ms"] = adieu;
    state.counters["margin_ms"] = marge;
    state.counters["margin_min_ms"] = *plusPetite;
    state.counters["margin_max_ms"] = *plusGrande;
    state.SetLabel(std::string("Quitter, cues ") + (son ? "on" : "off") +
                   ": click to the end of the process; margin past the farewell " +
                   std::to_string(int(marge)) + " ms, goal 150 ms");
    if (marge > MargeVisee)
        state.SkipWithError(("the margin past the farewell, " + std::to_string(int(marge)) +
                             " ms (median; " + std::to_string(int(*plusPetite)) + " to " +
                             std::to_string(int(*plusGrande)) + " ms over " +
                             std::to_string(marges.size()) + " rounds), exceeds 150 ms")
                                .c_str());
}
BENCHMARK_CAPTURE(BM_Quitter, cues_on, true)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quitter, cues_off, false)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
