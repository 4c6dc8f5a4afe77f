// The game's beep in a web page: the game's own tone, handed to Web Audio
// whole and at its own rate; silent until the player's first key or click
// has let the page start its sound, and when muted; no more than three
// sounding at once, the oldest cut; and the window system's bell where the
// browser has no Web Audio.

#include "sound/BuiltInTone.h"
#include "sound/SoundBeeper.h"
#include "support/CountingBeeper.h"

#include <QTest>

#include <emscripten.h>

using namespace quorave;
using quorave::testing::CountingBeeper;

// The page's own code is JavaScript, not C++.
// clang-format off
// The bell the beeper hands the page (Module.quoraveBell), read back.
EM_JS(void, pageBeep_forget, (), { delete Module.quoraveBell; });
EM_JS(int, pageBeep_frames, (), { return Module.quoraveBell ? Module.quoraveBell.samples.length : -1; });
EM_JS(int, pageBeep_rate, (), { return Module.quoraveBell ? Module.quoraveBell.rate : -1; });
EM_JS(double, pageBeep_sample, (int i), { return Module.quoraveBell.samples[i]; });
EM_JS(bool, pageBeep_woken, (), { return Module.quoraveBell !== undefined && Module.quoraveBell.context !== null; });

// The player's first key as far as the bell goes: an audio context that
// plays at once, whose sounds are kept here rather than heard.
EM_JS(void, pageBeep_wake, (), {
    const bell = Module.quoraveBell;
    const kept = { started: [], stopped: [] };
    Module.quoraveBeepsKept = kept;
    bell.buffer = {};
    bell.context = {
        state: "running",
        destination: {},
        createBufferSource() {
            const source = {
                buffer: null,
                connect() {},
                start() { kept.started.push(source); },
                stop() { kept.stopped.push(source); },
            };
            return source;
        },
    };
});
EM_JS(int, pageBeep_started, (), { return Module.quoraveBeepsKept ? Module.quoraveBeepsKept.started.length : 0; });
EM_JS(int, pageBeep_stopped, (), { return Module.quoraveBeepsKept ? Module.quoraveBeepsKept.stopped.length : 0; });
// Whether the sounds cut are the oldest ones, in the order they started.
EM_JS(bool, pageBeep_oldestStopped, (), {
    const kept = Module.quoraveBeepsKept;
    return kept.stopped.every((source, i) => source === kept.started[i]);
});
EM_JS(void, pageBeep_forgetKept, (), { delete Module.quoraveBeepsKept; });

// A browser without Web Audio, and back.
EM_JS(void, pageBeep_hideWebAudio, (), {
    Module.quoraveWebAudio = { standard: window.AudioContext, webkit: window.webkitAudioContext };
    delete window.AudioContext;
    delete window.webkitAudioContext;
});
EM_JS(void, pageBeep_restoreWebAudio, (), {
    const saved = Module.quoraveWebAudio;
    if (saved.standard)
        window.AudioContext = saved.standard;
    if (saved.webkit)
        window.webkitAudioContext = saved.webkit;
});
// clang-format on

class TestPageBeep : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void theToneWhole();
    void silentBeforeTheFirstKey();
    void threeAtOnce();
    void mutedNeverSounds();
    void noWebAudio();
};

void TestPageBeep::init()
{
    pageBeep_forget();
    pageBeep_forgetKept();
}

void TestPageBeep::theToneWhole()
{
    CountingBeeper fallback;
    SoundBeeper beeper(fallback);
    beeper.start();
    const Sample tone = builtInTone();
    QCOMPARE(pageBeep_rate(), tone.rate);
    QCOMPARE(pageBeep_frames(), int(tone.samples.size()));
    for (int i = 0; i < int(tone.samples.size()); ++i) {
        if (float(pageBeep_sample(i)) != float(tone.samples[size_t(i)]) / 32768.0f)
            QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(i)));
    }
}

void TestPageBeep::silentBeforeTheFirstKey()
{
    CountingBeeper fallback;
    SoundBeeper beeper(fallback);
    beeper.start();
    beeper.beep();
    QVERIFY(!pageBeep_woken());
    QCOMPARE(fallback.count, 0);
}

void TestPageBeep::threeAtOnce()
{
    CountingBeeper fallback;
    SoundBeeper beeper(fallback);
    beeper.start();
    pageBeep_wake();
    for (int i = 0; i < 5; ++i)
        beeper.beep();
    QCOMPARE(pageBeep_started(), 5);
    QCOMPARE(pageBeep_stopped(), 2);
    QVERIFY(pageBeep_oldestStopped());
    QCOMPARE(fallback.count, 0);
}

void TestPageBeep::mutedNeverSounds()
{
    CountingBeeper fallback;
    SoundBeeper beeper(fallback, SoundBeeper::Mode::Muted);
    beeper.start();
    // Whether or not a muted beeper hands over its tone, nothing sounds.
    if (pageBeep_frames() >= 0)
        pageBeep_wake();
    beeper.beep();
    QCOMPARE(pageBeep_started(), 0);
    QCOMPARE(fallback.count, 0);
}

void TestPageBeep::noWebAudio()
{
    CountingBeeper fallback;
    SoundBeeper beeper(fallback);
    beeper.start();
    pageBeep_hideWebAudio();
    beeper.beep();
    pageBeep_restoreWebAudio();
    QCOMPARE(fallback.count, 1);
}

QTEST_MAIN(TestPageBeep)
#include "tst_page_beep.moc"
