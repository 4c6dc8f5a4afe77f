"""A player's desktop for browsers that run in real windows: an X server
(Xvfb) with a Japanese keyboard (jp106), keys sent as the keyboard sends
them (XTEST, through xdotool), and a sound server with a silent output
(a private PulseAudio with a null sink), as browsers start a page's sound
only where there is an output to play it on.

Everything runs in a folder of its own and stops with the object.
"""

import os
import shutil
import subprocess
import tempfile
import time

# The X keycodes (evdev code + 8) of a JIS keyboard's keys, by
# KeyboardEvent.code: each browser derives the code from these itself.
X_KEYCODES = {
    "Escape": 9, "Minus": 20, "Equal": 21, "Backspace": 22, "Tab": 23,
    "BracketLeft": 34, "BracketRight": 35, "Enter": 36, "Semicolon": 47, "Quote": 48,
    "ShiftLeft": 50, "Backslash": 51, "Comma": 59, "Period": 60, "Slash": 61, "Space": 65,
    "F2": 68, "F3": 69, "F4": 70, "IntlRo": 97, "ArrowUp": 111, "ArrowLeft": 113, "ArrowRight": 114,
    "ArrowDown": 116, "IntlYen": 132,
}
for _row, _first in (("QWERTYUIOP", 24), ("ASDFGHJKL", 38), ("ZXCVBNM", 52)):
    for _i, _letter in enumerate(_row):
        X_KEYCODES["Key" + _letter] = _first + _i
for _i, _digit in enumerate("1234567890"):
    X_KEYCODES["Digit" + _digit] = 10 + _i


class DesktopError(RuntimeError):
    pass


def wait_for(condition, seconds, what, error=DesktopError):
    """Polls condition until it holds; raises error(what) after seconds."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise error(what)
        time.sleep(0.05)


def stop_processes(processes):
    """Ends the processes, the last started first: each is asked, then
    killed after 10 s."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Desktop:
    """Xvfb on a free display, its keymap a JIS keyboard's, and PulseAudio
    with a null sink; env() is what a browser started on it needs."""

    def __init__(self, width=1280, height=1024):
        self.folder = tempfile.mkdtemp(prefix="quorave-desktop-")
        self.processes = []
        try:
            self._start_x(width, height)
            self._start_sound()
        except BaseException:
            self.close()
            raise

    def _start_x(self, width, height):
        read, write = os.pipe()
        # -noreset: the keymap set below stays when the last client leaves.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                                 "-screen", "0", f"{width}x{height}x24"],
                                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.processes.append(xvfb)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start")
        self.display = ":" + number
        self.run("setxkbmap", "-model", "jp106", "-layout", "jp")
        # Held keys repeat, as on a player's desktop.
        self.run("xset", "r", "on")

    def _start_sound(self):
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        client = os.path.join(self.folder, "client.conf")
        with open(client, "w") as f:
            f.write("autospawn = no\n")
        script = os.path.join(self.folder, "sound.pa")
        with open(script, "w") as f:
            f.write("load-module module-null-sink sink_name=quorave format=s16le rate=48000 channels=1\n"
                    "set-default-sink quorave\n"
                    "load-module module-native-protocol-unix auth-anonymous=1\n")
        self.runtime = runtime
        self.sound_env = {"XDG_RUNTIME_DIR": runtime, "PULSE_CLIENTCONFIG": client,
                          "PULSE_SERVER": "unix:" + os.path.join(runtime, "pulse", "native")}
        home = os.path.join(self.folder, "home")
        os.mkdir(home)
        self.home = home
        pulse = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                  "--disallow-exit=yes", "-F", script],
                                 env={**os.environ, **self.sound_env, "HOME": home},
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(pulse)
        socket = os.path.join(runtime, "pulse", "native")
        wait_for(lambda: os.path.exists(socket) or pulse.poll() is not None, 20, "PulseAudio did not start")
        if pulse.poll() is not None:
            raise DesktopError("PulseAudio did not start")

    def env(self):
        """The environment of a program on this desktop."""
        return {**os.environ, **self.sound_env, "DISPLAY": self.display, "HOME": self.home}

    def run(self, *command):
        done = subprocess.run(command, env={**os.environ, "DISPLAY": self.display}, capture_output=True, text=True)
        if done.returncode != 0:
            raise DesktopError(f"{' '.join(command[:3])} ...: {done.stderr.strip()}")
        return done.stdout

    def window_of(self, klass, timeout=30):
        """The largest visible window whose class matches."""
        found = []

        def search():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", klass],
                                    env={**os.environ, "DISPLAY": self.display}, capture_output=True, text=True)
            found[:] = result.stdout.split()
            return bool(found)

        wait_for(search, timeout, f"no window of class {klass}")
        return max(found, key=lambda w: self._area(w))

    def _area(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["WIDTH"]) * int(values["HEIGHT"])

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", window)

    def keys(self, *steps):
        """Presses and releases keys as the keyboard does: each step is
        ("down" or "up", KeyboardEvent.code); sent in order, in one go."""
        command = ["xdotool"]
        for kind, code in steps:
            keycode = X_KEYCODES[code]
            # xdotool reads a single digit as that digit's key.
            command += ["key" + kind, "--delay", "0", str(keycode) if keycode >= 10 else "Escape"]
        self.run(*command)

    def close(self):
        stop_processes(self.processes)
        self.processes = []
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
