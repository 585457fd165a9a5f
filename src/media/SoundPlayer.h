#pragma once
// The sound thread's side of the service: takes the latest request from the mailbox and
// plays it on the output, cutting the cue before it.

#include "SoundMailbox.h"
#include "SoundOutput.h"

#include <QObject>

#include <memory>

namespace tavrel {

class SoundPlayer final : public QObject {
public:
    SoundPlayer(std::shared_ptr<SoundMailbox> mailbox, SoundOutputFactory factory);
    ~SoundPlayer() override;

    // Makes the output; blocks for as long as the sound server takes to answer.
    void setUp();
    // Plays what the mailbox holds, if anything.
    void process();

private:
    void cut();

    std::shared_ptr<SoundMailbox> mailbox_;
    SoundOutputFactory factory_;
    std::unique_ptr<SoundOutput> output_;
    std::shared_ptr<SoundWaiter> sounding_; // the waiter of the cue now sounding
};

} // namespace tavrel
