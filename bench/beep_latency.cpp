// Beeps as a player hears them, measured at a sound server's null sink,
// for three ways of beeping, taken in turn beep by beep, in an order drawn
// afresh for each round:
// - the game's own beeper (SoundBeeper, as the game makes it);
// - the same bell played straight from the server's sample cache by a
//   client of its own, the floor no player of the cache gets below;
// - QApplication::beep(), the window system's bell.
// For each: how many beeps were heard, the time from the call to the
// first sample above -40 dBFS after quiet at the sink's monitor (median
// and 95th percentile), and the time the call itself took.
//
//   beep_latency [beeps] [--each]
//
// --each prints every beep's figures as well.
// bench/beep_latency.sh starts the server (PulseAudio or PipeWire) and runs
// this with QUORAVE_TEST_SINK naming the null sink.
//
// The monitor is recorded here in 1 ms fragments. A sample's time is the
// time its fragment arrived less the fragment's samples after it.

#include "sound/ServerConnection.h"
#include "sound/SoundBeeper.h"
#include "support/CountingBeeper.h"

#include <QApplication>
#include <QThread>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace quorave;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int rate = 48000;
constexpr int loudSample = 328; // about -40 dBFS
constexpr int quietBeforeOnset = rate * 150 / 1000;
constexpr auto longestWait = std::chrono::seconds(1);

double millis(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// A connection to the server with libpulse's own thread.
class ServerClient
{
public:
    ServerClient() = default;
    ServerClient(const ServerClient &) = delete;
    ServerClient &operator=(const ServerClient &) = delete;
    ~ServerClient()
    {
        if (!m_mainloop)
            return;
        pa_threaded_mainloop_stop(m_mainloop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_mainloop);
    }

    // Connected and locked, or false.
    bool connectAndLock(const char *name)
    {
        m_mainloop = pa_threaded_mainloop_new();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), name);
        pa_context_set_state_callback(
            m_context,
            [](pa_context *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); },
            m_mainloop);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        pa_threaded_mainloop_lock(m_mainloop);
        pa_threaded_mainloop_start(m_mainloop);
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
                pa_threaded_mainloop_unlock(m_mainloop);
                return false;
            }
            pa_threaded_mainloop_wait(m_mainloop);
        }
        return true;
    }
    void lock() { pa_threaded_mainloop_lock(m_mainloop); }
    void unlock() { pa_threaded_mainloop_unlock(m_mainloop); }
    pa_context *context() { return m_context; }

private:
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
};

// The floor: the game's bell straight from the server's cache, with the
// properties the game gives it, by a client of its own that, as the
// game's, is idle between beeps.
class CachePlayer
{
public:
    CachePlayer() = default;
    CachePlayer(const CachePlayer &) = delete;
    CachePlayer &operator=(const CachePlayer &) = delete;
    ~CachePlayer() { pa_proplist_free(m_properties); }

    bool start()
    {
        const bool connected = m_client.connectAndLock("beep_latency floor");
        if (connected)
            m_client.unlock();
        return connected;
    }

    void play()
    {
        m_client.lock();
        if (pa_operation *operation =
                pa_context_play_sample_with_proplist(m_client.context(), ServerConnection::sampleName, nullptr,
                                                     PA_VOLUME_INVALID, m_properties, nullptr, nullptr))
            pa_operation_unref(operation);
        m_client.unlock();
    }

private:
    ServerClient m_client;
    pa_proplist *m_properties = ServerConnection::newBellProperties();
};

// The null sink's monitor, recorded in 1 ms fragments.
class Monitor
{
public:
    ~Monitor()
    {
        if (m_stream) {
            m_client.lock();
            // Recorded data already on its way must not reach a monitor
            // that is going.
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_client.unlock();
        }
    }

    bool start(const std::string &sink)
    {
        if (!m_client.connectAndLock("beep_latency monitor"))
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16LE, rate, 1};
        m_stream = pa_stream_new(m_client.context(), "monitor", &format, nullptr);
        pa_stream_set_read_callback(m_stream, &Monitor::onRead, this);
        pa_buffer_attr attributes;
        attributes.maxlength = std::uint32_t(-1);
        attributes.fragsize = rate / 1000 * 2;
        const std::string source = sink + ".monitor";
        const int connected = pa_stream_connect_record(m_stream, source.c_str(), &attributes, PA_STREAM_ADJUST_LATENCY);
        m_client.unlock();
        return connected == 0;
    }

    qint64 frames()
    {
        std::lock_guard lock(m_mutex);
        return qint64(m_samples.size());
    }

    // Whether the last `span` recorded is quiet.
    bool quietFor(double seconds)
    {
        std::lock_guard lock(m_mutex);
        const auto span = std::size_t(seconds * rate);
        if (m_samples.size() < span)
            return false;
        return std::none_of(m_samples.end() - std::ptrdiff_t(span), m_samples.end(),
                            [](qint16 v) { return std::abs(v) > loudSample; });
    }

    // The first sound recorded from frame `from` on, after quiet, with the
    // time its first loud sample was at the monitor.
    std::optional<Clock::time_point> onsetFrom(qint64 from)
    {
        std::lock_guard lock(m_mutex);
        qint64 quiet = quietBeforeOnset;
        for (qint64 i = from; i < qint64(m_samples.size()); ++i) {
            if (std::abs(m_samples[std::size_t(i)]) <= loudSample) {
                ++quiet;
                continue;
            }
            if (quiet < quietBeforeOnset) {
                quiet = 0;
                continue;
            }
            const auto chunk = std::find_if(m_chunks.begin(), m_chunks.end(), [i](Chunk c) { return c.end > i; });
            const auto after = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(double(chunk->end - 1 - i) / rate));
            return chunk->arrival - after;
        }
        return std::nullopt;
    }

private:
    struct Chunk {
        qint64 end;
        Clock::time_point arrival;
    };

    static void onRead(pa_stream *stream, std::size_t, void *self)
    {
        auto *monitor = static_cast<Monitor *>(self);
        const auto arrival = Clock::now();
        const void *data = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            std::lock_guard lock(monitor->m_mutex);
            const std::size_t count = bytes / 2;
            if (data) {
                const auto *values = static_cast<const qint16 *>(data);
                monitor->m_samples.insert(monitor->m_samples.end(), values, values + count);
            } else {
                monitor->m_samples.insert(monitor->m_samples.end(), count, 0);
            }
            monitor->m_chunks.push_back({qint64(monitor->m_samples.size()), arrival});
            pa_stream_drop(stream);
        }
    }

    ServerClient m_client;
    pa_stream *m_stream = nullptr;
    std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Chunk> m_chunks;
};

struct Way {
    const char *name;
    std::function<void()> beep;
    std::vector<double> latencies; // ms, of the beeps heard
    std::vector<double> calls;     // µs
    int heard = 0;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        QThread::usleep(2000);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int beeps = arguments.size() > 1 && arguments.at(1).toInt() > 0 ? arguments.at(1).toInt() : 30;
    const bool each = arguments.contains(QStringLiteral("--each"));
    const std::string sink = qEnvironmentVariable("QUORAVE_TEST_SINK").toStdString();
    if (sink.empty()) {
        std::fprintf(stderr, "no sink: run bench/beep_latency.sh\n");
        return 1;
    }

    Monitor monitor;
    if (!monitor.start(sink)) {
        std::fprintf(stderr, "cannot record %s.monitor\n", sink.c_str());
        return 1;
    }
    CachePlayer floor;
    if (!floor.start()) {
        std::fprintf(stderr, "cannot reach the server\n");
        return 1;
    }
    testing::CountingBeeper fallback;
    SoundBeeper game(fallback);
    game.start({QStringLiteral(QUORAVE_SOUND_MODULE_PATH)});
    if (!waitUntil([&] { return game.playsThroughServer(); }, std::chrono::seconds(20))) {
        std::fprintf(stderr, "the game's beeper did not reach the server\n");
        return 1;
    }

    std::vector<Way> ways{
        {"the game's beeper", [&] { game.beep(); }, {}, {}, 0},
        {"sample cache (floor)", [&] { floor.play(); }, {}, {}, 0},
        {"QApplication::beep()", [] { QApplication::beep(); }, {}, {}, 0},
    };
    // A sink's first sound comes late: one beep before the count.
    floor.play();
    std::mt19937 jitter(12345);
    // Each round takes the ways in an order of its own: none always
    // follows the longest silence (after the window system's bell, which is
    // never heard).
    std::vector<std::size_t> order{0, 1, 2};
    for (int round = 0; round < beeps; ++round) {
        std::shuffle(order.begin(), order.end(), jitter);
        for (std::size_t index : order) {
            Way &way = ways[index];
            waitUntil([&] { return monitor.quietFor(0.3); }, std::chrono::seconds(10));
            QThread::usleep(std::uniform_int_distribution<unsigned>(0, 10000)(jitter));
            const qint64 from = monitor.frames();
            const auto t0 = Clock::now();
            way.beep();
            const auto t1 = Clock::now();
            way.calls.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            std::optional<Clock::time_point> onset;
            waitUntil([&] { return (onset = monitor.onsetFrom(from)).has_value(); }, longestWait);
            const bool heard = onset && *onset - t0 <= longestWait;
            if (heard) {
                ++way.heard;
                way.latencies.push_back(millis(*onset - t0));
            }
            if (each)
                std::printf("%-22s beep %2d: call %7.1f us, %s\n", way.name, round + 1, way.calls.back(),
                            heard ? QByteArray::number(way.latencies.back(), 'f', 2).append(" ms").constData()
                                  : "not heard");
        }
    }

    std::printf("%-22s %7s %18s %18s %20s\n", "", "heard", "latency median", "latency p95", "call median / p95");
    for (const Way &way : ways) {
        char median[32] = "-";
        char p95[32] = "-";
        if (!way.latencies.empty()) {
            std::snprintf(median, sizeof median, "%.2f ms", percentile(way.latencies, 0.5));
            std::snprintf(p95, sizeof p95, "%.2f ms", percentile(way.latencies, 0.95));
        }
        std::printf("%-22s %4d/%-2d %18s %18s %9.1f / %5.1f us\n", way.name, way.heard, beeps, median, p95,
                    percentile(way.calls, 0.5), percentile(way.calls, 0.95));
    }
    const double ratio = percentile(ways[0].latencies, 0.95) / percentile(ways[1].latencies, 0.95);
    std::printf("goals: heard %d/%d (all); p95 latency %.2fx the floor (at most 1.2x); call p95 %.1f us (at most "
                "100 us); fell back to the window system's bell: %d\n",
                ways[0].heard, beeps, ratio, percentile(ways[0].calls, 0.95), fallback.count);
    return 0;
}
