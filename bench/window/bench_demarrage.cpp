// Start-up of the game against a minimal Qt Widgets window of the same size: each is started as
// a fresh process, in turn, as many times as asked, and timed from its start to the report of
// its first painted frame. Medians of both, their ratio, and the peak resident memory of both;
// also the ratio against the same window painting one caption, the fixed cost of showing text.
// Run it on a display of its own (X with -noreset): absolute times drift between runs on a
// shared machine, the ratio much less.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

QString programmeVoisin(const char* nom) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(nom));
}

struct Mesure {
    double ms;
    double pointeKio;
};

// One run: milliseconds from starting the process to its "peint" line, and the peak it reports.
Mesure demarre(const QString& programme, const QStringList& arguments = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto debut = std::chrono::steady_clock::now();
    p.start(programme, arguments);
    while (p.state() != QProcess::NotRunning && !p.canReadLine())
        p.waitForReadyRead(5000);
    // "peint <steady clock of the frame, ns> <peak KiB>"; the clock is the same across processes.
    const QList<QByteArray> mots = p.readLine().trimmed().split(' ');
    p.waitForFinished(5000);
    if (mots.size() != 3 || mots[0] != "peint")
        throw std::runtime_error(programme.toStdString() + " did not report its first frame");
    const auto image =
        std::chrono::steady_clock::time_point(std::chrono::nanoseconds(mots[1].toLongLong()));
    return {std::chrono::duration<double, std::milli>(image - debut).count(), mots[2].toDouble()};
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_DemarrageContreFenetreMinimale(benchmark::State& state) {
    const QString tavrel = programmeVoisin("demarrage_tavrel");
    const QString minimal = programmeVoisin("demarrage_minimal");
    // Libraries and fonts into the page cache, the X server's first-client costs paid.
    for (int i = 0; i < 2; ++i) {
        demarre(minimal);
        demarre(tavrel);
    }
    const QStringList texte{QStringLiteral("--texte")};
    std::vector<double> tMs, mMs, tKio, mKio, xMs;
    try {
        for (auto _ : state) {
            // Alternated, so that a slow spell of the machine falls on both.
            const Mesure m = demarre(minimal);
            const Mesure t = demarre(tavrel);
            xMs.push_back(demarre(minimal, texte).ms);
            mMs.push_back(m.ms);
            mKio.push_back(m.pointeKio);
            tMs.push_back(t.ms);
            tKio.push_back(t.pointeKio);
            state.SetIterationTime(t.ms / 1000.0);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["tavrel_ms"] = mediane(tMs);
    state.counters["minimal_ms"] = mediane(mMs);
    state.counters["ratio"] = mediane(tMs) / mediane(mMs);
    state.counters["minimal_texte_ms"] = mediane(xMs);
    state.counters["ratio_texte"] = mediane(tMs) / mediane(xMs);
    state.counters["tavrel_pic_kio"] = mediane(tKio);
    state.counters["minimal_pic_kio"] = mediane(mKio);
    state.counters["ratio_pic"] = mediane(tKio) / mediane(mKio);
}
BENCHMARK(BM_DemarrageContreFenetreMinimale)
    ->UseManualTime()
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

} // namespace
