#include "SoundWorker.h"

#include <QThread>

#include <utility>

namespace tavrel {

namespace {

void release(const SoundEnd& fin) {
    if (fin)
        fin->release();
}

} // namespace

SoundWorker::SoundWorker(SoundOutputFactory factory,
                         std::shared_ptr<const std::atomic<std::uint64_t>> latest)
    : factory_(std::move(factory)), latest_(std::move(latest)) {}

SoundWorker::~SoundWorker() {
    cut();
}

void SoundWorker::prepare() {
    if (!output_ && factory_)
        output_ = factory_();
}

void SoundWorker::cut() {
    if (output_)
        output_->stop();
    release(std::exchange(sounding_, nullptr));
}

void SoundWorker::joue(std::optional<Wave> wave, std::uint64_t numero, SoundEnd fin) {
    if (numero != latest_->load()) {
        release(fin); // a later cue will cut this one before it is heard
        return;
    }
    cut();
    prepare(); // again, if the output could not be made before
    if (!wave || !output_ || !output_->play(*wave, [fin] { release(fin); })) {
        release(fin);
        return;
    }
    sounding_ = std::move(fin);
}

void SoundWorker::arrete() {
    cut();
    output_.reset();
    thread()->quit();
}

} // namespace tavrel
