"""Firefox ESR driven over WebDriver BiDi, which it speaks itself: a
browser of its own (a new profile), in a real window on a Desktop
(tests/web/desktop.py), one page.

Run with Debian's Python (/usr/bin/python3), which has python3-websocket.
"""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

import websocket

from channel import CommandChannel

FIREFOX = "/usr/bin/firefox-esr"

# A profile that asks nothing of the network and shows no first-run pages.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.auto": False,
    "app.update.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.tabs.warnOnClose": False,
    # Sound starts with the player's first key, as on a desktop.
    "media.autoplay.default": 0,
}


class BiDiError(RuntimeError):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Firefox(CommandChannel):
    def __init__(self, desktop, width=1280, height=1024):
        self.desktop = desktop
        self.profile = tempfile.mkdtemp(prefix="quorave-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFERENCES.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        port = free_port()
        self.process = subprocess.Popen(
            [FIREFOX, "--remote-debugging-port", str(port), "--profile", self.profile, "--no-remote",
             "--new-instance", "--width", str(width), "--height", str(height), "about:blank"],
            env=desktop.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.events = []
        deadline = time.monotonic() + 60
        while True:
            try:
                # No Origin header: Firefox refuses a socket that names one.
                self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=60,
                                                          suppress_origin=True)
                break
            except (OSError, websocket.WebSocketException):
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.close()
                    raise BiDiError("Firefox did not start")
                time.sleep(0.2)
        session = self.send("session.new",
                            capabilities={"alwaysMatch": {"unhandledPromptBehavior": {"default": "ignore"}}})
        self.version = "Firefox " + session["capabilities"].get("browserVersion", "?")
        self.send("session.subscribe", events=["log.entryAdded"])
        contexts = self.send("browsingContext.getTree")["contexts"]
        self.context = contexts[0]["context"]
        self.window = desktop.window_of("firefox")

    @staticmethod
    def _is_event(message):
        return message.get("type") == "event"

    @staticmethod
    def _error(method, message):
        if message.get("type") != "error":
            return None
        return BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")

    def add_preload(self, source):
        self.send("script.addPreloadScript", functionDeclaration="() => {\n" + source + "\n}")

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.send("browsingContext.reload", context=self.context, wait="complete")

    def evaluate(self, expression, await_promise=False):
        result = self.send("script.evaluate", expression=expression, awaitPromise=await_promise,
                           target={"context": self.context}, serializationOptions={"maxObjectDepth": 4})
        if result.get("type") == "exception":
            raise BiDiError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return _value(result["result"])

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def console_errors(self):
        return [e["params"].get("text") for e in self.events
                if e.get("method") == "log.entryAdded" and e["params"].get("type") == "javascript"]

    def close(self):
        try:
            if getattr(self, "socket", None):
                try:
                    self.send("browser.close")
                except (BiDiError, OSError, websocket.WebSocketException):
                    pass
                self.socket.close()
        finally:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


def _value(remote):
    """A BiDi remote value as Python's."""
    kind = remote.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        value = remote["value"]
        return value if isinstance(value, (int, float)) else float(value.replace("Infinity", "inf"))
    if kind == "array":
        return [_value(v) for v in remote.get("value", [])]
    if kind == "object":
        return {k if isinstance(k, str) else _value(k): _value(v) for k, v in remote.get("value", [])}
    return remote.get("value")
