// What Joue_Son costs the user-interface thread: the time from the call of a background cue to
// its return, with no sound server at all and with an output that only takes note.
#include "ModuleSon.h"
#include "ServiceSon.h"
#include "SortieSon.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

using namespace tavrel;

namespace {

class SortieQuiCompte final : public SortieSon {
public:
    explicit SortieQuiCompte(std::atomic<long>& joues) : joues_(joues) {}
    bool joue(const Onde&, Fin) override {
        ++joues_;
        return true;
    }
    void arrete() override {}

private:
    std::atomic<long>& joues_;
};

const char* const Sons[] = {"BONJOUR", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"};

void joueEnFond(benchmark::State& state, ServiceSon& sons) {
    sons.demarre();
    sons.Joue_Son("BONJOUR", false); // the catalogue reads each image once
    int i = 0;
    for (auto _ : state) {
        sons.Joue_Son(Sons[i], false);
        i = (i + 1) % 5;
    }
}

// The real back-end, loaded from the build's module folder (a benchmark program does not sit
// where the game looks for it).
FabriqueSortie moduleDuBuild() {
    auto module = std::make_shared<ModuleSon>(QStringList{TAVREL_SOUND_MODULE_DIR});
    return [module] { return module->cree(); };
}

void BM_BackgroundCueWithNoSoundServer(benchmark::State& state) {
    QTemporaryDir dossier;
    qputenv("PULSE_SERVER", ("unix:" + dossier.filePath("none")).toLocal8Bit());
    ServiceSon sons(moduleDuBuild(), ServiceSon::MargeAttente);
    joueEnFond(state, sons);
    state.SetLabel("Joue_Son in the background with no sound server: time to return");
}
BENCHMARK(BM_BackgroundCueWithNoSoundServer)->Unit(benchmark::kMicrosecond);

void BM_BackgroundCueWithACountingOutput(benchmark::State& state) {
    std::atomic<long> joues{0};
    ServiceSon sons([&joues] { return std::make_unique<SortieQuiCompte>(joues); },
                    ServiceSon::MargeAttente);
    joueEnFond(state, sons);
    state.counters["played"] = double(joues.load());
    state.SetLabel("Joue_Son in the background, counting output: time to return");
}
BENCHMARK(BM_BackgroundCueWithACountingOutput)->Unit(benchmark::kMicrosecond);

void BM_FirstCueOfARun(benchmark::State& state) {
    QTemporaryDir dossier;
    qputenv("PULSE_SERVER", ("unix:" + dossier.filePath("none")).toLocal8Bit());
    for (auto _ : state) {
        ServiceSon sons(moduleDuBuild(), ServiceSon::MargeAttente);
        const auto start = std::chrono::steady_clock::now();
        sons.Joue_Son("BONJOUR", false);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("First Joue_Son of a run (starts the sound thread): time to return");
}
BENCHMARK(BM_FirstCueOfARun)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace
