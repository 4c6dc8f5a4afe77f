#pragma once

#include <atomic>
#include <chrono>

namespace quorave {

// Beeps handed from the game's thread to the sound thread. The game's side
// takes no lock and never waits: an atomic flag and, for the first beep
// while none is pending, one write to an eventfd the sound thread polls.
// Beeps that come while one is pending join it, so a storm of them leaves
// at most one behind. A beep rung on the window system's bell instead asks
// the sound thread, the same way, to look for the server again, once its
// next try is due: nothing else wakes that thread while no server answers.
class BeepHandoff
{
public:
    BeepHandoff();
    ~BeepHandoff();
    BeepHandoff(const BeepHandoff &) = delete;
    BeepHandoff &operator=(const BeepHandoff &) = delete;

    // The game's side.
    void request();
    // A beep went to the window system's bell: the sound thread may try its
    // server again, if a try is due.
    void requestServer();
    // Whether the sound server holds the bell and the desktop wants it
    // played: if not, the game rings the window system's bell instead.
    bool playable() const { return m_playable.load(std::memory_order_acquire); }

    // The sound thread's side: readable while a beep is pending.
    int fd() const { return m_fd; }
    // Whether a beep was pending; clears it.
    bool take();
    // Whether the server was asked for since; clears it. Call after take(),
    // which empties the eventfd.
    bool takeServerRequest() { return m_serverRequested.exchange(false, std::memory_order_acq_rel); }
    void setPlayable(bool playable) { m_playable.store(playable, std::memory_order_release); }
    // Until then, requestServer() does not wake the sound thread.
    void setNextServerTry(std::chrono::steady_clock::time_point when)
    {
        m_nextServerTry.store(when.time_since_epoch().count(), std::memory_order_release);
    }

private:
    int m_fd = -1;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_playable{false};
    std::atomic<bool> m_serverRequested{false};
    std::atomic<std::chrono::steady_clock::rep> m_nextServerTry{0};
};

} // namespace quorave
