"""A blind player's screen reader on a desktop of tests/web/desktop.py: a
session bus of its own, the accessibility bus with accessibility on (as a
desktop session turns it on when a screen reader runs), speech-dispatcher
speaking through espeak-ng into ALSA's null device, and Orca, writing
everything it does into a debug log, from which tests/web/orca_speech.py
reads what it said. Orca runs from its default settings, as a player's
first Orca does.

Every process started here, and whatever they or the browsers started on
env() start in turn, carries a mark in its environment; close() ends the
processes it started, then any left with the mark, by their process ids.
"""

import os
import shutil
import signal
import subprocess
import time

from desktop import stop_processes, wait_for
from orca_speech import Speech

PYTHON = "/usr/bin/python3"
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
MARK = "QUORAVE_SCREEN_READER"

# Orca's own program, started without /usr/bin/orca's check for another
# Orca of the same user (which a player's machine and this one may run):
# its settings from a folder of its own, everything logged, line by line.
ORCA = """
import sys
settings, log = sys.argv[1:3]
del sys.argv[1:]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8", errors="replace")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(settings, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""


class ScreenReaderError(RuntimeError):
    pass


def _wait(condition, seconds, what):
    wait_for(condition, seconds, what, ScreenReaderError)


class ScreenReader:
    """Orca listening on the desktop; env() is what a browser started on it
    needs to be heard; speech is what Orca said (an orca_speech.Speech)."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.folder = os.path.join(desktop.folder, "screen-reader")
        os.makedirs(self.folder)
        self.processes = []
        self.log = os.path.join(self.folder, "orca-debug.log")
        self.speech = Speech(self.log)
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _own_env(self):
        home = os.path.join(self.folder, "home")
        os.makedirs(home, exist_ok=True)
        # The helpers' own toolkits stay off the accessibility bus, and keep
        # their settings in memory.
        return {**self.env(), "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                "GSETTINGS_BACKEND": "memory", "NO_AT_BRIDGE": "1", "GDK_BACKEND": "x11"}

    def _spawn(self, command, log_name, env=None, **options):
        log = open(os.path.join(self.folder, log_name), "wb")
        process = subprocess.Popen(command, env=env or self._own_env(), stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, **options)
        log.close()
        self.processes.append(process)
        return process

    def _start(self):
        # A session bus of its own.
        self.bus = "unix:path=" + os.path.join(self.folder, "bus")
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + self.bus],
                    "dbus.log")
        _wait(lambda: os.path.exists(os.path.join(self.folder, "bus")), 20, "the session bus did not start")

        # The accessibility bus, turned on as a desktop does for a screen reader.
        launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
        if not launcher:
            raise ScreenReaderError("no at-spi-bus-launcher (at-spi2-core)")
        self._spawn([launcher, "--launch-immediately"], "at-spi.log")
        _wait(lambda: self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"), 30,
              "the accessibility bus did not start")
        for setting in ("IsEnabled", "ScreenReaderEnabled"):
            if not self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                                  "string:org.a11y.Status", "string:" + setting, "variant:boolean:true"):
                raise ScreenReaderError(f"the accessibility bus refused {setting}")

        # Speech: espeak-ng into nothing; what matters is what Orca says.
        speechd = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
        module = "/etc/speech-dispatcher/modules/espeak-ng.conf"
        if os.path.exists(module):
            shutil.copy(module, os.path.join(speechd, "modules"))
        else:
            open(os.path.join(speechd, "modules", "espeak-ng.conf"), "w").close()
        socket = os.path.join(self.folder, "speechd.sock")
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                     "--log-dir", speechd, "--communication-method", "unix_socket", "--socket-path", socket,
                     "--pid-file", os.path.join(self.folder, "speechd.pid")], "speechd.log")
        _wait(lambda: os.path.exists(socket), 30, "speech-dispatcher did not start")

        # Orca, ready once it has said so.
        open(self.log, "w").close()
        settings = os.path.join(self.folder, "orca")
        os.makedirs(settings)
        orca = self._spawn([PYTHON, "-c", ORCA, settings, self.log], "orca.log",
                           env={**self._own_env(), "SPEECHD_ADDRESS": "unix_socket:" + socket})
        _wait(lambda: "Screen reader on." in self.speech.words_since(0) or orca.poll() is not None, 60,
              "Orca did not start")
        if orca.poll() is not None:
            raise ScreenReaderError(f"Orca ended at its start (see {self.folder}/orca.log)")

    def _bus_call(self, destination, path, method, *arguments):
        done = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method,
                               *arguments], env=self.env(), capture_output=True)
        return done.returncode == 0

    def env(self):
        """The environment of a program the screen reader hears: the
        desktop's, with the session bus, and accessibility asked for as a
        desktop session with a screen reader asks it of GTK and Chromium."""
        return {**self.desktop.env(), "DBUS_SESSION_BUS_ADDRESS": self.bus, "GNOME_ACCESSIBILITY": "1",
                "ACCESSIBILITY_ENABLED": "1", MARK: self.folder}

    def keep_log(self, path):
        """A copy of Orca's log, for a look after the run."""
        try:
            shutil.copy(self.log, path)
        except OSError:
            pass

    def _marked(self):
        """The processes that carry this screen reader's mark."""
        mark = f"{MARK}={self.folder}".encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if mark in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def close(self):
        stop_processes(self.processes)
        self.processes = []
        # What the helpers and the browsers started and left behind.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            left = self._marked()
            for pid in left:
                try:
                    os.kill(pid, sig)
                except OSError:
                    pass
            deadline = time.monotonic() + 5
            while left and time.monotonic() < deadline:
                time.sleep(0.1)
                left = self._marked()
            if not left:
                break

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
