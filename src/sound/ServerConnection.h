#pragma once

#include "sound/Sample.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

struct _GMainContext;
struct _GSource;
struct pa_context;
struct pa_glib_mainloop;
struct pa_proplist;
struct pa_stream;

namespace quorave {

// The game's link to the sound server (PulseAudio, or PipeWire through its
// PulseAudio interface), living on the sound thread's GLib context. It
// never starts a server, keeps the bell in the server's sample cache and
// plays it from there. While no server answers it waits, on no timer, for
// the game to ask again: see tryAgain(). `readyChanged` runs whenever
// ready() may have changed.
class ServerConnection
{
public:
    ServerConnection(_GMainContext *context, std::function<void()> readyChanged);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    void connect();
    // Connects (or uploads the bell) again if the last try failed and is
    // at least `retryInterval` old: called when the game beeps without the
    // server, so that a machine without one is never woken for it.
    void tryAgain();
    // Before this, tryAgain() does nothing.
    std::chrono::steady_clock::time_point nextTry() const { return m_nextTry; }
    // The bell to keep in the server's cache from now on: uploaded at once,
    // or when connected.
    void setSample(Sample sample);
    // Connected, and the server holds the bell.
    bool ready() const;
    // Plays the bell from the cache. A few sound at once at most: the
    // oldest is cut for a new one beyond that.
    void play();
    // Takes the bell out of the server's cache, waiting at most `wait` for
    // the server's answer, and disconnects.
    void close(std::chrono::milliseconds wait);

    // The bell's name in the server's sample cache.
    static constexpr const char *sampleName = "quorave-bell";
    // What each bell played carries (the game's name, id and icon, the
    // event's role and id); the caller frees it.
    static pa_proplist *newBellProperties();
    // How often at most a lost or missing server is tried again.
    static constexpr std::chrono::milliseconds retryInterval{2000};
    static constexpr std::size_t mostSounding = 3;

private:
    struct Sounding {
        std::uint32_t index;
        std::chrono::steady_clock::time_point start;
    };

    static void onContextState(pa_context *context, void *self);
    static void onUploadState(pa_stream *stream, void *self);
    static void onUploadWritable(pa_stream *stream, std::size_t bytes, void *self);
    static void onPlayed(pa_context *context, std::uint32_t index, void *self);

    void upload();
    void dropUpload();
    // Drops the connection, without a word to the owner.
    void disconnect();
    void lose();
    void cutOldSounds();
    void notify();

    _GMainContext *m_glibContext;
    std::function<void()> m_readyChanged;
    pa_glib_mainloop *m_mainloop = nullptr;
    pa_proplist *m_properties = nullptr;
    pa_proplist *m_playProperties = nullptr;
    pa_context *m_context = nullptr;
    std::chrono::steady_clock::time_point m_nextTry{};

    Sample m_sample;
    pa_stream *m_upload = nullptr;
    std::size_t m_uploadOffset = 0;
    bool m_uploaded = false;

    bool m_playInFlight = false;
    bool m_playWanted = false;
    std::deque<Sounding> m_sounding;
};

} // namespace quorave
