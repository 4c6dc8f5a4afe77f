#pragma once

#include <atomic>

namespace quorave {

// Beeps handed from the game's thread to the sound thread. The game's side
// takes no lock and never waits: an atomic flag and, for the first beep
// while none is pending, one write to an eventfd the sound thread polls.
// Beeps that come while one is pending join it, so a storm of them leaves
// at most one behind.
class BeepHandoff
{
public:
    BeepHandoff();
    ~BeepHandoff();
    BeepHandoff(const BeepHandoff &) = delete;
    BeepHandoff &operator=(const BeepHandoff &) = delete;

    // The game's side.
    void request();
    // Whether the sound server holds the bell and the desktop wants it
    // played: if not, the game rings the window system's bell instead.
    bool playable() const { return m_playable.load(std::memory_order_acquire); }

    // The sound thread's side: readable while a beep is pending.
    int fd() const { return m_fd; }
    // Whether a beep was pending; clears it.
    bool take();
    void setPlayable(bool playable) { m_playable.store(playable, std::memory_order_release); }

private:
    int m_fd = -1;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_playable{false};
};

} // namespace quorave
