// Plays cues through the real sound service, for the scripts that run it against a sound
// server of their own. Each argument is a step:
//   NAME        start cue NAME in the background     NAME:wait   play cue NAME to its end
//   sleep:MS    let MS milliseconds pass             demarre     start the sound side
//   attend      wait until a line comes on standard input (the caller's cue to go on)
// Prints one line per step with the milliseconds the call took, then "done" once the
// service has been destroyed.
#include "ServiceSon.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    const auto enMs = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    {
        tavrel::ServiceSon sons;
        for (const QString& etape : app.arguments().mid(1)) {
            const auto start = Clock::now();
            if (etape == QLatin1String("demarre")) {
                sons.demarre();
            } else if (etape == QLatin1String("attend")) {
                std::string ligne;
                std::getline(std::cin, ligne);
            } else if (etape.startsWith(QLatin1String("sleep:"))) {
                QThread::msleep(etape.mid(6).toULong());
            } else if (etape.endsWith(QLatin1String(":wait"))) {
                sons.Joue_Son(etape.chopped(5), true);
            } else {
                sons.Joue_Son(etape, false);
            }
            std::printf("%s %.1f\n", qPrintable(etape), enMs(Clock::now() - start));
            std::fflush(stdout);
        }
    } // the service ends here

    std::printf("done\n");
    return 0;
}
