#pragma once

#include <QStringList>

#include <atomic>
#include <thread>

struct _GMainContext;

namespace quorave {

class BeepHandoff;

// The thread the game's sound lives on, with a GLib main loop of its own:
// the desktop's settings, the sound theme, the sound server's connection
// and the beeps handed over. Nothing there runs on the game's event loop.
// That work is done by the sound module, loaded here from the first of
// `modules` that loads; with none, beeps stay with the window system's
// bell.
class SoundThread
{
public:
    // Starts the thread.
    SoundThread(BeepHandoff &handoff, QStringList modules);
    // Takes the bell out of the server's cache, giving the server a moment
    // to answer, and ends the thread.
    ~SoundThread();
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    // The file name of the sound module, found beside the game's executable
    // or where it is installed.
    static const char *const moduleName;

private:
    void run();

    BeepHandoff &m_handoff;
    const QStringList m_modules;
    _GMainContext *m_context;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace quorave
