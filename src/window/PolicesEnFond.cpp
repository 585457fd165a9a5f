#include "PolicesEnFond.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace tavrel {

// FcInit is safe to call from any thread and, once done, is a no-op for Qt's own call.
PolicesEnFond::PolicesEnFond() {
    // One malloc arena for every thread, set before the first one starts. Each font thread
    // would otherwise get one of its own, whose freed memory no other thread takes up again (a
    // quarter of a megabyte more at start-up).
    mallopt(M_ARENA_MAX, 1);
    fil_ = std::thread([this] { lue_ = FcInit() == FcTrue; });
}

PolicesEnFond::~PolicesEnFond() {
    attends();
}

bool PolicesEnFond::attends() {
    if (fil_.joinable())
        fil_.join();
    return lue_;
}

void PolicesEnFond::remplitBaseQt() {
    attends();
    // Every function of QFontDatabase is thread-safe; the first one lists the system's fonts.
    fil_ = std::thread([] { (void)QFontDatabase::families(); });
}

} // namespace tavrel
