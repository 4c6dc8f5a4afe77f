// The part of the game's sound that speaks to the sound server, reads sound
// files and the desktop's settings, built as a module of its own: the
// libraries it needs (libpulse, libsndfile and theirs, GIO) are loaded by
// the sound thread once the first window is up, not by every start of the
// game before its window shows.

#include "sound/BeepHandoff.h"
#include "sound/DesktopBell.h"

#include <glib.h>

#include <atomic>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds closingWait{200};

} // namespace

// Runs the bell on the calling thread, whose thread-default context is
// `context`, until `stopping` is set and the context woken; then takes the
// bell out of the server's cache, giving the server a moment to answer.
extern "C" __attribute__((visibility("default"))) void quorave_run_desktop_bell(quorave::BeepHandoff &handoff,
                                                                                GMainContext *context,
                                                                                const std::atomic<bool> &stopping)
{
    quorave::DesktopBell bell(context, handoff);
    while (!stopping.load())
        g_main_context_iteration(context, TRUE);
    bell.close(closingWait);
}
