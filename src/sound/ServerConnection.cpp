#include "sound/ServerConnection.h"

#include "sound/GlibSource.h"

#include <glib.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/scache.h>
#include <pulse/stream.h>

namespace quorave {

namespace {

constexpr const char *applicationName = "QUORAVE";
constexpr const char *applicationId = QUORAVE_APP_ID;

// Who plays, as the desktop's volume mixer shows it, and what: an event
// sound, which the desktop's event volume governs.
pa_proplist *gameProperties()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, applicationId);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, applicationId);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    return properties;
}

std::size_t byteSize(const Sample &sample)
{
    return sample.samples.size() * sizeof(qint16);
}

} // namespace

pa_proplist *ServerConnection::newBellProperties()
{
    pa_proplist *properties = gameProperties();
    pa_proplist_sets(properties, PA_PROP_EVENT_ID, "bell-window-system");
    pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Bell");
    return properties;
}

ServerConnection::ServerConnection(_GMainContext *context, std::function<void()> readyChanged)
    : m_glibContext(context)
    , m_readyChanged(std::move(readyChanged))
    , m_mainloop(pa_glib_mainloop_new(context))
    , m_properties(gameProperties())
    , m_playProperties(newBellProperties())
{}

ServerConnection::~ServerConnection()
{
    disconnect();
    pa_proplist_free(m_playProperties);
    pa_proplist_free(m_properties);
    pa_glib_mainloop_free(m_mainloop);
}

void ServerConnection::connect()
{
    if (m_context)
        return;
    m_nextTry = std::chrono::steady_clock::now() + retryInterval;
    m_context = pa_context_new_with_proplist(pa_glib_mainloop_get_api(m_mainloop), applicationName, m_properties);
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &ServerConnection::onContextState, this);
    // Never start a server: the desktop runs one or there is none.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        lose();
}

void ServerConnection::setSample(Sample sample)
{
    m_sample = std::move(sample);
    dropUpload();
    // The old bell stays in the cache and plays until the new one replaces
    // it.
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        upload();
}

void ServerConnection::tryAgain()
{
    if (std::chrono::steady_clock::now() < m_nextTry)
        return;
    if (!m_context) {
        connect();
    } else if (pa_context_get_state(m_context) == PA_CONTEXT_READY && !m_uploaded && !m_upload) {
        m_nextTry = std::chrono::steady_clock::now() + retryInterval;
        upload();
    }
}

bool ServerConnection::ready() const
{
    return m_context && m_uploaded && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void ServerConnection::play()
{
    if (!ready())
        return;
    // One request at a time: beeps that come while the server has not yet
    // answered make one more at most, so a stalled server is not flooded.
    if (m_playInFlight) {
        m_playWanted = true;
        return;
    }
    pa_operation *operation = pa_context_play_sample_with_proplist(m_context, sampleName, nullptr, PA_VOLUME_INVALID,
                                                                   m_playProperties, &ServerConnection::onPlayed, this);
    if (!operation)
        return;
    pa_operation_unref(operation);
    m_playInFlight = true;
    m_playWanted = false;
}

void ServerConnection::close(std::chrono::milliseconds wait)
{
    if (ready()) {
        pa_operation *removal = pa_context_remove_sample(m_context, sampleName, nullptr, nullptr);
        if (removal) {
            // A stalled server must not hold the game's exit up.
            GSource *deadline = g_timeout_source_new(guint(wait.count()));
            const auto once = [](gpointer) -> gboolean { return G_SOURCE_REMOVE; };
            g_source_set_callback(deadline, once, nullptr, nullptr);
            g_source_attach(deadline, m_glibContext);
            const auto end = std::chrono::steady_clock::now() + wait;
            while (pa_operation_get_state(removal) == PA_OPERATION_RUNNING && m_context
                   && std::chrono::steady_clock::now() < end)
                g_main_context_iteration(m_glibContext, TRUE);
            dropSource(deadline);
            pa_operation_unref(removal);
        }
    }
    disconnect();
}

void ServerConnection::onContextState(pa_context *context, void *self)
{
    auto *connection = static_cast<ServerConnection *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // A server that was away lost the bell with its cache.
        connection->m_uploaded = false;
        connection->upload();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        connection->lose();
        break;
    default:
        break;
    }
}

void ServerConnection::upload()
{
    if (m_sample.isEmpty() || m_upload)
        return;
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(m_sample.rate), std::uint8_t(m_sample.channels)};
    pa_channel_map map;
    pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
    // A second game replaces the bell in the cache with the same sound
    // rather than adding one. The server names the sample after the
    // upload's event id, or else its media name: this upload carries only
    // the name given here.
    m_upload = pa_stream_new_with_proplist(m_context, sampleName, &format, &map, m_properties);
    if (!m_upload)
        return;
    m_uploadOffset = 0;
    pa_stream_set_state_callback(m_upload, &ServerConnection::onUploadState, this);
    pa_stream_set_write_callback(m_upload, &ServerConnection::onUploadWritable, this);
    if (pa_stream_connect_upload(m_upload, byteSize(m_sample)) < 0)
        dropUpload();
}

void ServerConnection::onUploadWritable(pa_stream *stream, std::size_t bytes, void *self)
{
    auto *connection = static_cast<ServerConnection *>(self);
    const std::size_t total = byteSize(connection->m_sample);
    const std::size_t length = std::min(bytes, total - connection->m_uploadOffset);
    const auto *data = reinterpret_cast<const char *>(connection->m_sample.samples.data());
    pa_stream_write(stream, data + connection->m_uploadOffset, length, nullptr, 0, PA_SEEK_RELATIVE);
    connection->m_uploadOffset += length;
    if (connection->m_uploadOffset >= total) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_finish_upload(stream);
    }
}

void ServerConnection::onUploadState(pa_stream *stream, void *self)
{
    auto *connection = static_cast<ServerConnection *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_TERMINATED:
        // The cache holds the bell.
        connection->dropUpload();
        connection->m_uploaded = true;
        connection->notify();
        break;
    case PA_STREAM_FAILED:
        // Tried again at a later beep, and with a new connection should
        // this one be lost meanwhile.
        connection->dropUpload();
        connection->notify();
        break;
    default:
        break;
    }
}

void ServerConnection::dropUpload()
{
    if (!m_upload)
        return;
    pa_stream_set_state_callback(m_upload, nullptr, nullptr);
    pa_stream_set_write_callback(m_upload, nullptr, nullptr);
    if (pa_stream_get_state(m_upload) == PA_STREAM_CREATING || pa_stream_get_state(m_upload) == PA_STREAM_READY)
        pa_stream_disconnect(m_upload);
    pa_stream_unref(m_upload);
    m_upload = nullptr;
}

void ServerConnection::onPlayed(pa_context *, std::uint32_t index, void *self)
{
    auto *connection = static_cast<ServerConnection *>(self);
    connection->m_playInFlight = false;
    if (index == PA_INVALID_INDEX) {
        // Another program took the bell out of the cache: put it back.
        connection->m_uploaded = false;
        connection->notify();
        connection->upload();
        return;
    }
    connection->m_sounding.push_back({index, std::chrono::steady_clock::now()});
    connection->cutOldSounds();
    if (connection->m_playWanted)
        connection->play();
}

void ServerConnection::cutOldSounds()
{
    const auto now = std::chrono::steady_clock::now();
    const auto length = std::chrono::duration<double>(m_sample.seconds() + 0.1);
    while (!m_sounding.empty() && now - m_sounding.front().start > length)
        m_sounding.pop_front();
    while (m_sounding.size() > mostSounding) {
        pa_operation *kill = pa_context_kill_sink_input(m_context, m_sounding.front().index, nullptr, nullptr);
        if (kill)
            pa_operation_unref(kill);
        m_sounding.pop_front();
    }
}

void ServerConnection::disconnect()
{
    dropUpload();
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void ServerConnection::lose()
{
    disconnect();
    m_uploaded = false;
    m_playInFlight = false;
    m_playWanted = false;
    m_sounding.clear();
    notify();
}

void ServerConnection::notify()
{
    if (m_readyChanged)
        m_readyChanged();
}

} // namespace quorave
