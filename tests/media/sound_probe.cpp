// Plays cues through the real sound service, for the scripts that run it against a sound
// server of their own. Each argument is a step:
//   NAME        start cue NAME in the background     NAME:wait   play cue NAME to its end
//   sleep:MS    let MS milliseconds pass             demarre     start the sound side
//   attend      wait until a line comes on standard input (the caller's cue to go on)
// Prints one line per step with the milliseconds the call took, then "done" once the
// service has been destroyed.
#include "SoundService.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    {
        tavrel::SoundService sons;
        for (const QString& step : app.arguments().mid(1)) {
            const auto start = Clock::now();
            if (step == QLatin1String("demarre")) {
                sons.demarre();
            } else if (step == QLatin1String("attend")) {
                std::string line;
                std::getline(std::cin, line);
            } else if (step.startsWith(QLatin1String("sleep:"))) {
                QThread::msleep(step.mid(6).toULong());
            } else if (step.endsWith(QLatin1String(":wait"))) {
                sons.Joue_Son(step.chopped(5), true);
            } else {
                sons.Joue_Son(step, false);
            }
            std::printf("%s %.1f\n", qPrintable(step), ms(Clock::now() - start));
            std::fflush(stdout);
        }
    } // the service ends here

    std::printf("done\n");
    return 0;
}
