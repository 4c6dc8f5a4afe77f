// The game's beep in a web page: its own tone (BuiltInTone), played through
// Web Audio. Browsers start a page's sound only once the player has pressed
// a key or clicked: the audio context is made then, and a beep before it is
// silent. As on the desktop, a beep starts at once, and the oldest of more
// than three sounding together is cut.

#include "sound/SoundBeeper.h"

#include "sound/BuiltInTone.h"
#include "sound/SoundThread.h"

#include <emscripten.h>

#include <vector>

namespace quorave {

namespace {

// The page's own code is JavaScript, not C++.
// clang-format off
// Hands the tone to the page and waits for the player's first key or click.
EM_JS(void, quorave_prepare_bell, (const float *samples, int count, int rate), {
    const bell = {
        samples: HEAPF32.slice(samples >> 2, (samples >> 2) + count),
        rate: rate,
        context: null,
        buffer: null,
        sounding: [],
    };
    Module.quoraveBell = bell;
    const wake = () => {
        if (!bell.context) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context)
                return;
            bell.context = new Context();
            bell.buffer = bell.context.createBuffer(1, bell.samples.length, bell.rate);
            bell.buffer.getChannelData(0).set(bell.samples);
        }
        if (bell.context.state === "suspended")
            bell.context.resume();
    };
    for (const type of ["keydown", "pointerdown"])
        window.addEventListener(type, wake, true);
});

// False where the page has no Web Audio at all.
EM_JS(bool, quorave_ring_bell, (), {
    if (!(window.AudioContext || window.webkitAudioContext))
        return false;
    const bell = Module.quoraveBell;
    if (!bell || !bell.context || bell.context.state !== "running")
        return true;
    const source = bell.context.createBufferSource();
    source.buffer = bell.buffer;
    source.connect(bell.context.destination);
    source.onended = () => {
        const i = bell.sounding.indexOf(source);
        if (i >= 0)
            bell.sounding.splice(i, 1);
    };
    source.start();
    bell.sounding.push(source);
    while (bell.sounding.length > 3)
        bell.sounding.shift().stop();
    return true;
});
// clang-format on

} // namespace

SoundBeeper::SoundBeeper(Beeper &fallback, Mode mode)
    : m_fallback(fallback)
    , m_mode(mode)
{}

SoundBeeper::~SoundBeeper() = default;

void SoundBeeper::start(const QStringList &)
{
    if (m_mode == Mode::Muted)
        return;
    const Sample tone = builtInTone();
    std::vector<float> samples(tone.samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(tone.samples[i]) / 32768.0f;
    quorave_prepare_bell(samples.data(), int(samples.size()), tone.rate);
}

QStringList SoundBeeper::defaultSoundModules()
{
    return {};
}

void SoundBeeper::beep()
{
    if (m_mode == Mode::Muted)
        return;
    // A browser without Web Audio: the window system's bell, which is
    // silent there too.
    if (!quorave_ring_bell())
        m_fallback.beep();
}

// The beeper's hand-over and thread are never used here: they exist only
// as its members, with nothing to open or end.
BeepHandoff::BeepHandoff() = default;
BeepHandoff::~BeepHandoff() = default;
SoundThread::~SoundThread() = default;

} // namespace quorave
