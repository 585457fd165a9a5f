// What Joue_Son costs the user-interface thread: the time from the call of a background cue to
// its return, with no sound server at all and with an output that only takes note.
#include "SoundBackend.h"
#include "SoundOutput.h"
#include "SoundService.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

using namespace tavrel;

namespace {

class CountingOutput final : public SoundOutput {
public:
    explicit CountingOutput(std::atomic<long>& played) : played_(played) {}
    bool play(const Wave&, Ended) override {
        ++played_;
        return true;
    }
    void stop() override {}

private:
    std::atomic<long>& played_;
};

const char* const kCues[] = {"BONJOUR", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"};

void runBackgroundCues(benchmark::State& state, SoundService& sons) {
    sons.demarre();
    sons.Joue_Son("BONJOUR", false); // the catalogue reads each image once
    int i = 0;
    for (auto _ : state) {
        sons.Joue_Son(kCues[i], false);
        i = (i + 1) % 5;
    }
}

// The real back-end, loaded from the build's module folder (a benchmark program does not sit
// where the game looks for it).
SoundOutputFactory moduleDuBuild() {
    auto backend = std::make_shared<SoundBackend>(QStringList{TAVREL_SOUND_MODULE_DIR});
    return [backend] { return backend->make(); };
}

constexpr std::chrono::milliseconds MargeAttente(1500);

void BM_BackgroundCueWithNoSoundServer(benchmark::State& state) {
    QTemporaryDir folder;
    qputenv("PULSE_SERVER", ("unix:" + folder.filePath("none")).toLocal8Bit());
    SoundService sons(moduleDuBuild(), MargeAttente);
    runBackgroundCues(state, sons);
    state.SetLabel("Joue_Son in the background with no sound server: time to return");
}
BENCHMARK(BM_BackgroundCueWithNoSoundServer)->Unit(benchmark::kMicrosecond);

void BM_BackgroundCueWithACountingOutput(benchmark::State& state) {
    std::atomic<long> played{0};
    SoundService sons([&played] { return std::make_unique<CountingOutput>(played); }, MargeAttente);
    runBackgroundCues(state, sons);
    state.counters["played"] = double(played.load());
    state.SetLabel("Joue_Son in the background, counting output: time to return");
}
BENCHMARK(BM_BackgroundCueWithACountingOutput)->Unit(benchmark::kMicrosecond);

void BM_FirstCueOfARun(benchmark::State& state) {
    QTemporaryDir folder;
    qputenv("PULSE_SERVER", ("unix:" + folder.filePath("none")).toLocal8Bit());
    for (auto _ : state) {
        SoundService sons(moduleDuBuild(), MargeAttente);
        const auto start = std::chrono::steady_clock::now();
        sons.Joue_Son("BONJOUR", false);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("First Joue_Son of a run (starts the sound thread): time to return");
}
BENCHMARK(BM_FirstCueOfARun)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace
