#include "PolicesEnFond.h"

#include <fontconfig/fontconfig.h>

namespace tavrel {

// FcInit is safe to call from any thread and, once done, is a no-op for Qt's own call.
PolicesEnFond::PolicesEnFond() : fil_([this] { lue_ = FcInit() == FcTrue; }) {}

PolicesEnFond::~PolicesEnFond() {
    if (fil_.joinable())
        fil_.join();
}

bool PolicesEnFond::attends() {
    if (fil_.joinable())
        fil_.join();
    return lue_;
}

} // namespace tavrel
