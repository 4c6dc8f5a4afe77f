"""Headless Chromium driven over the DevTools protocol, for the browser
game's tests and benchmarks: a browser of its own (a new profile folder,
no network beyond 127.0.0.1), one page, commands and the events they cause.

Run with Debian's Python (/usr/bin/python3), which has python3-websocket.
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

from channel import CommandChannel

CHROMIUM = "/usr/bin/chromium"


class DevToolsError(RuntimeError):
    pass


class Browser(CommandChannel):
    """A headless Chromium with one page, closed with the object."""

    def __init__(self, width=1280, height=1024, scale=1, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="quorave-chromium-")
        flags = [
            CHROMIUM, "--headless=new", "--no-sandbox", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--disable-default-apps", "--disable-extensions",
            "--mute-audio", "--autoplay-policy=user-gesture-required",
            # WebGL, which Qt's page platform draws with, in software.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
            "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
            *extra_flags, "about:blank",
        ]
        self.process = subprocess.Popen(flags, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise DevToolsError("Chromium did not start")
            time.sleep(0.05)
        with open(port_file) as f:
            port = int(f.readline())
        self.socket = websocket.create_connection(self._page_socket(port), timeout=60)
        self.next_id = 0
        self.events = []

    def _page_socket(self, port):
        import urllib.request
        deadline = time.monotonic() + 10
        while True:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as reply:
                targets = json.load(reply)
            pages = [t for t in targets if t.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            if time.monotonic() > deadline:
                raise DevToolsError("Chromium has no page")
            time.sleep(0.05)

    def close(self):
        try:
            if getattr(self, "socket", None):
                self.socket.close()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            # Chromium's helpers can still be writing the profile as it goes:
            # removed again until nothing of it is left.
            deadline = time.monotonic() + 5
            shutil.rmtree(self.profile, ignore_errors=True)
            while os.path.exists(self.profile) and time.monotonic() < deadline:
                time.sleep(0.1)
                shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def renderers(self):
        """The process ids of the browser's renderer processes."""
        children = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    command = f.read()
            except OSError:
                continue
            children.setdefault(parent, []).append((int(entry), command))
        found, pending = [], [self.process.pid]
        while pending:
            for pid, command in children.get(pending.pop(), []):
                pending.append(pid)
                if b"--type=renderer" in command:
                    found.append(pid)
        return found

    @staticmethod
    def _is_event(message):
        return "method" in message

    @staticmethod
    def _error(method, message):
        return DevToolsError(f"{method}: {message['error']}") if "error" in message else None

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, interval=0.05, await_promise=False):
        """Waits until the expression is true in the page (an expression that
        throws, as on a page still loading, is not); returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression, await_promise)
            except DevToolsError:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"timed out waiting for {expression}")
            self.pump(interval)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    # Keys as a keyboard gives them: KeyboardEvent.key, .code, the legacy
    # key code and the text a key types.
    def key(self, kind, key, code, key_code, text=None, modifiers=0, repeat=False, location=0):
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                  "nativeVirtualKeyCode": key_code, "modifiers": modifiers, "autoRepeat": repeat,
                  "location": location}
        if text is not None and kind == "keyDown":
            params["text"] = text
            params["unmodifiedText"] = text
        self.send("Input.dispatchKeyEvent", **params)

    def press(self, key, code, key_code, text=None, modifiers=0):
        self.key("keyDown", key, code, key_code, text, modifiers)
        self.key("keyUp", key, code, key_code, None, modifiers)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
