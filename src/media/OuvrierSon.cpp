#include "OuvrierSon.h"

#include <QThread>

#include <utility>

namespace tavrel {

namespace {

void libere(const FinSon& fin) {
    if (fin)
        fin->release();
}

} // namespace

OuvrierSon::OuvrierSon(FabriqueSortie fabrique,
                       std::shared_ptr<const std::atomic<std::uint64_t>> dernier)
    : fabrique_(std::move(fabrique)), dernier_(std::move(dernier)) {}

OuvrierSon::~OuvrierSon() {
    coupe();
}

void OuvrierSon::prepare() {
    if (!sortie_ && fabrique_)
        sortie_ = fabrique_();
}

void OuvrierSon::coupe() {
    if (sortie_)
        sortie_->arrete();
    libere(std::exchange(enCours_, nullptr));
}

void OuvrierSon::joue(std::optional<Onde> onde, std::uint64_t numero, FinSon fin) {
    if (numero != dernier_->load()) {
        libere(fin); // a later cue will cut this one before it is heard
        return;
    }
    coupe();
    prepare(); // again, if the output could not be made before
    if (!onde || !sortie_ || !sortie_->joue(*onde, [fin] { libere(fin); })) {
        libere(fin);
        return;
    }
    enCours_ = std::move(fin);
}

void OuvrierSon::arrete() {
    coupe();
    sortie_.reset();
    thread()->quit();
}

} // namespace tavrel
