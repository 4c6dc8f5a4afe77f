#pragma once

#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace quorave::testing {

constexpr int monitorRate = 48000;
// About -40 dBFS: a sample louder than this is sound.
constexpr int loudSample = 328;
// A sound starts where a loud sample follows this much quiet.
constexpr int quietBeforeOnset = monitorRate * 150 / 1000;

// Where sounds start in a recording: a loud sample after at least 150 ms
// of quiet within it.
inline std::vector<qint64> soundOnsets(const std::vector<qint16> &samples, qint64 from = 0)
{
    std::vector<qint64> onsets;
    qint64 quiet = 0;
    for (qint64 i = from; i < qint64(samples.size()); ++i) {
        if (std::abs(samples[std::size_t(i)]) > loudSample) {
            if (quiet >= quietBeforeOnset)
                onsets.push_back(i);
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return onsets;
}

// What the test's null sink plays (with-pulse.sh names it), recorded from
// its monitor as it comes: 48 kHz mono.
class MonitorRecording
{
public:
    MonitorRecording()
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, &m_parec, [this] { collect(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), qEnvironmentVariable("QUORAVE_TEST_SINK") + QStringLiteral(".monitor"),
                       QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                       QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    }
    ~MonitorRecording()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    // Waits until a quiet stretch long enough to tell the next sound's
    // onset has been recorded.
    bool waitUntilRecording() { return waitForFrames(frames() + quietBeforeOnset + monitorRate / 20); }

    qint64 frames() const { return qint64(m_samples.size()); }
    const std::vector<qint16> &samples() const { return m_samples; }
    std::vector<qint64> onsets(qint64 from = 0) const { return soundOnsets(m_samples, from); }

    bool waitForFrames(qint64 count, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return frames() >= count; }, timeoutMs);
    }
    // Waits for the count of onsets since `from` to reach `count`.
    bool waitForOnsets(std::size_t count, qint64 from = 0, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return onsets(from).size() >= count; }, timeoutMs);
    }
    // Waits until the last `quietFrames` recorded are quiet.
    bool waitForQuiet(qint64 quietFrames = quietBeforeOnset + monitorRate / 10, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return lastLoudFrame() < frames() - quietFrames; }, timeoutMs);
    }
    // The last loud frame recorded, or -1.
    qint64 lastLoudFrame(qint64 from = 0) const
    {
        for (qint64 i = frames() - 1; i >= from; --i) {
            if (std::abs(m_samples[std::size_t(i)]) > loudSample)
                return i;
        }
        return -1;
    }
    qint16 peak(qint64 from, qint64 to) const
    {
        int loudest = 0;
        for (qint64 i = from; i < std::min(to, frames()); ++i)
            loudest = std::max(loudest, std::abs(int(m_samples[std::size_t(i)])));
        return qint16(std::min(loudest, 32767));
    }

private:
    void collect()
    {
        m_pending += m_parec.readAllStandardOutput();
        const qsizetype whole = m_pending.size() / 2 * 2;
        const auto *data = reinterpret_cast<const uchar *>(m_pending.constData());
        for (qsizetype i = 0; i < whole; i += 2)
            m_samples.push_back(qint16(data[i] | (data[i + 1] << 8)));
        m_pending.remove(0, whole);
    }

    QProcess m_parec;
    QByteArray m_pending;
    std::vector<qint16> m_samples;
};

} // namespace quorave::testing
