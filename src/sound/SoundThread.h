#pragma once

#include <atomic>
#include <thread>

struct _GMainContext;

namespace quorave {

class BeepHandoff;

// The thread the game's sound lives on, with a GLib main loop of its own:
// the desktop's settings, the sound theme, the sound server's connection
// and the beeps handed over. Nothing there runs on the game's event loop.
class SoundThread
{
public:
    // Starts the thread.
    explicit SoundThread(BeepHandoff &handoff);
    // Takes the bell out of the server's cache, giving the server a moment
    // to answer, and ends the thread.
    ~SoundThread();
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

private:
    void run();

    BeepHandoff &m_handoff;
    _GMainContext *m_context;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace quorave
