#pragma once
// The thread the sound service lives on, so that a sound server that hangs holds up nothing
// but this thread. Its player lives on its stack from start to end.

#include "SoundMailbox.h"
#include "SoundOutput.h"

#include <QThread>

#include <memory>

namespace tavrel {

class SoundThread final : public QThread {
public:
    SoundThread(std::shared_ptr<SoundMailbox> mailbox, SoundOutputFactory factory);

protected:
    void run() override;

private:
    std::shared_ptr<SoundMailbox> mailbox_;
    SoundOutputFactory factory_;
};

} // namespace tavrel
