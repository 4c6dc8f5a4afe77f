// The bell's sound in memory: the game's own tone, and sound files as the
// themes hold them (written here with libsndfile).

#include "sound/BuiltInTone.h"
#include "sound/SoundFile.h"
#include "support/SoundThemeFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <functional>

using namespace quorave;
using namespace quorave::testing;

namespace {

constexpr int loud = 328; // about -40 dBFS

// Returns the largest magnitude over all channels in frames fromFrame up to, but not including,
// toFrame. An empty range gives 0.
int peakOf(const Sample &sample, qint64 fromFrame = 0, qint64 toFrame = -1)
{
    // A negative end means the whole sample.
    if (toFrame < 0)
        toFrame = sample.frames();
    int peak = 0;
    // Samples are interleaved, so frame numbers are multiplied by the channel count: frame 10 of a
    // stereo sound starts at index 20.
    for (qint64 i = fromFrame * sample.channels; i < toFrame * sample.channels; ++i)
        peak = std::max(peak, std::abs(int(sample.samples[std::size_t(i)])));
    return peak;
}

// Writes `seconds` of a sine tone of `level` (1.0 = full scale, more
// overshoots) through libsndfile in the given format.
bool writeSound(const QString &path, int format, int rate, int channels, double seconds, double level = 0.3)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The fraction is dropped: 0.25 s at 22050 Hz is 5512.5, so 5512 frames are written.
    const auto frames = sf_count_t(seconds * rate);
    std::vector<float> data(std::size_t(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        // Every channel carries the same wave, so the expected peak doesn't depend on the channel
        // count.
        for (int c = 0; c < channels; ++c)
            data[std::size_t(i * channels + c)] = float(level * std::sin(2 * M_PI * 440 * double(i) / rate));
    }
    // The result is kept until after sf_close, so a short write still closes the file and is then
    // reported as a failure.
    const bool written = sf_writef_float(file, data.data(), frames) == frames;
    sf_close(file);
    return written;
}

} // namespace

class TestBellSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInToneIsAShortCleanDing();
    void soundFiles_data();
    void soundFiles();
    void longSoundsAreCutWithAFade();
    void unusableFiles_data();
    void unusableFiles();

private:
    // Shared by all the tests, so each uses file names of its own; "missing.oga" in particular
    // must never be created.
    QTemporaryDir m_dir;
};

void TestBellSound::builtInToneIsAShortCleanDing()
{
    const Sample tone = builtInTone();
    QCOMPARE(tone.rate, 48000);
    QCOMPARE(tone.channels, 1);
    QVERIFY(tone.seconds() >= 0.1 && tone.seconds() <= 0.2);
    // Heard from its first millisecond: no silence delays the beep.
    QVERIFY(peakOf(tone, 0, tone.rate / 1000) > loud);
    // As loud as a theme's bell, and not clipped.
    const int peak = peakOf(tone);
    // Between 8191 and 16383, that is, roughly -12 to -6 dBFS.
    QVERIFY2(peak > 32767 / 4 && peak < 32767 / 2, qPrintable(QString::number(peak)));
    // Dies away to nothing, without a click at the end.
    QVERIFY(std::abs(tone.samples.back()) < 50);
    // The last 10 ms, 480 frames at 48 kHz, must stay below a tenth of the peak, so the tone has
    // to fade rather than just end on a small value.
    QVERIFY(peakOf(tone, tone.frames() - tone.rate / 100) < peak / 10);
}

void TestBellSound::soundFiles_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("level");
    QTest::newRow("Ogg Vorbis, stereo, 44.1 kHz") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 44100 << 2 << 0.3;
    QTest::newRow("WAV, mono, 48 kHz") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 48000 << 1 << 0.3;
    QTest::newRow("WAV, floating point, overshooting") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 22050 << 1 << 1.5;
    QTest::newRow("FLAC, 6 channels") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 48000 << 6 << 0.3;
}

void TestBellSound::soundFiles()
{
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, level);
    // The name has no suffix, so the format can't be told from it. Each row overwrites the file of
    // the row before.
    const QString path = m_dir.filePath(QStringLiteral("sound"));
    QVERIFY(writeSound(path, format, rate, channels, 0.25, level));
    const std::optional<Sample> sound = readSoundFile(path);
    QVERIFY(sound);
    QCOMPARE(sound->rate, rate);
    QCOMPARE(sound->channels, channels);
    QVERIFY2(std::abs(sound->seconds() - 0.25) < 0.01, qPrintable(QString::number(sound->seconds())));
    // At the file's own level: not raised to full scale; what overshoots
    // is clipped, not wrapped round to the other sign.
    const int expectedPeak = int(std::min(level, 1.0) * 32767);
    const int peak = peakOf(*sound);
    // The tolerance is 5% of full scale, 1638: a level of 0.3 expects 9830, give or take that.
    QVERIFY2(std::abs(peak - expectedPeak) < 32767 / 20, qPrintable(QString::number(peak)));
    if (level > 1.0) {
        // Frames to the sine's first crest, a quarter period: 22050 / 440 / 4 is about 12.5,
        // rounded to frame 13, where the wave is still near 1.5. The frame number serves as the
        // index because the overshooting row is mono.
        const double quarter = double(rate) / 440 / 4;
        QCOMPARE(sound->samples[std::size_t(std::lround(quarter))], qint16(32767));
    }
}

void TestBellSound::longSoundsAreCutWithAFade()
{
    const QString path = m_dir.filePath(QStringLiteral("long.wav"));
    QVERIFY(writeToneWav(path, 3.0));
    const std::optional<Sample> sound = readSoundFile(path);
    QVERIFY(sound);
    QCOMPARE(sound->frames(), qint64(longestBellSeconds * 48000));
    // From 20 ms to 18.75 ms before the end at 48 kHz the tone must still exceed 3280, so a fade
    // that starts much too early fails here.
    QVERIFY(peakOf(*sound, sound->frames() - 960, sound->frames() - 900) > loud * 10);
    QVERIFY(std::abs(sound->samples.back()) < 50);
}

void TestBellSound::unusableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<bool(const QString &)>>("make");
    QTest::newRow("missing") << "missing.oga"
                             << std::function<bool(const QString &)>([](const QString &) { return true; });
    QTest::newRow("not a sound") << "text.oga" << std::function<bool(const QString &)>([](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("this is no sound file\n") > 0;
    });
    QTest::newRow("empty") << "empty.oga" << std::function<bool(const QString &)>(touch);
    QTest::newRow("no sound in it") << "silent.wav" << std::function<bool(const QString &)>([](const QString &path) {
        return writeToneWav(path, 0.0);
    });
    QTest::newRow("too many channels") << "many.wav" << std::function<bool(const QString &)>([](const QString &path) {
        return writeToneWav(path, 0.1, 440, 48000, 12);
    });
    QTest::newRow("a folder") << "folder.oga" << std::function<bool(const QString &)>([](const QString &path) {
        return QDir().mkpath(path);
    });
}

void TestBellSound::unusableFiles()
{
    QFETCH(QString, name);
    QFETCH(std::function<bool(const QString &)>, make);
    const QString path = m_dir.filePath(name);
    // A file that couldn't be made fails here; otherwise the refusal below could pass for the
    // wrong reason.
    QVERIFY(make(path));
    QVERIFY(!readSoundFile(path));
}

QTEST_MAIN(TestBellSound)
#include "tst_bell_sound.moc"
