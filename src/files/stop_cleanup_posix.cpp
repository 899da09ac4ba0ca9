/*
 * Keeps the registered names one after another in a fixed pool, as a stack of start offsets and
 * folder flags. The first name registered installs a handler for SIGINT, SIGTERM and SIGHUP and
 * saves their previous actions. keepFrom truncates the stack and restores those actions once it is
 * empty. holdStop and releaseStop block and unblock the same three signals.
 */
#include "files/stop_cleanup.h"

#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

// The names, one after another in one pool, and where each starts.
const int mostNames = 96;
const int poolSize = 1 << 18;
char pool[poolSize];
int starts[mostNames];
bool folders[mostNames];
int poolUsed;
volatile sig_atomic_t nameCount;

const int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};
const int signalCount = 3;
struct sigaction previousActions[signalCount];

void stopHandler(int signalNumber)
{
    for (int i = nameCount - 1; i >= 0; i--) {
        if (folders[i])
            rmdir(pool + starts[i]);
        else
            unlink(pool + starts[i]);
    }
    nameCount = 0;
    // Restoring the default action and raising the signal again ends the process with that
    // signal's usual status.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

} // namespace

int removeOnStop(const char* name, bool folder)
{
    int length = (int)std::strlen(name) + 1;
    // With poolUsed at 262140, a four-letter name needs 5 bytes, and 262145 exceeds 262144, so it
    // returns -1.
    if (nameCount == mostNames || poolUsed + length > poolSize)
        return -1;
    if (nameCount == 0) {
        struct sigaction action = {};
        action.sa_handler = stopHandler;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < signalCount; i++)
            sigaction(stopSignals[i], &action, &previousActions[i]);
    }
    int place = nameCount;
    starts[place] = poolUsed;
    folders[place] = folder;
    std::memcpy(pool + poolUsed, name, (size_t)length);
    poolUsed += length;
    nameCount = place + 1; // the handler sees the name only once it is whole
    return place;
}

void holdStop()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (int i = 0; i < signalCount; i++)
        sigaddset(&stops, stopSignals[i]);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
}

void releaseStop()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (int i = 0; i < signalCount; i++)
        sigaddset(&stops, stopSignals[i]);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

int nextStopPlace()
{
    return nameCount;
}

void keepFrom(int place)
{
    if (place < 0 || place >= nameCount)
        return;
    nameCount = place;
    // Setting poolUsed back to the first released name's start reuses its bytes for later names.
    poolUsed = starts[place];
    if (place == 0) {
        for (int i = 0; i < signalCount; i++)
            sigaction(stopSignals[i], &previousActions[i], nullptr);
    }
}
