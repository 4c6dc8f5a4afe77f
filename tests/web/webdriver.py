"""WebKitGTK's MiniBrowser driven through WebKitWebDriver (classic
WebDriver over HTTP), in a real window on a Desktop
(tests/web/desktop.py), one page.

Classic WebDriver runs nothing before a page's own scripts: the test's
server puts its recorder into the page (see scenario.Server), and
add_preload hands it there.
"""

import base64
import json
import subprocess
import time
import urllib.error
import urllib.request

from bidi import free_port

DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class WebDriverError(RuntimeError):
    pass


class WebKit:
    def __init__(self, desktop, server, width=1280, height=1024):
        self.desktop = desktop
        self.server = server
        port = free_port()
        self.base = f"http://127.0.0.1:{port}"
        self.process = subprocess.Popen([DRIVER, f"--port={port}"], env=desktop.env(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.session = None
        deadline = time.monotonic() + 30
        while True:
            try:
                self._call("GET", "/status")
                break
            except (OSError, WebDriverError):
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.close()
                    raise WebDriverError("WebKitWebDriver did not start")
                time.sleep(0.1)
        options = {"binary": MINIBROWSER, "args": ["--automation"]}
        reply = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {"webkitgtk:browserOptions": options}}})
        self.session = reply["sessionId"]
        self.version = "WebKitGTK " + reply["capabilities"].get("browserVersion", "?")
        self._call("POST", self._path("/window/rect"), {"x": 0, "y": 0, "width": width, "height": height})
        self.window = desktop.window_of("MiniBrowser")

    def _path(self, tail):
        return f"/session/{self.session}{tail}"

    def _call(self, method, path, body=None, timeout=120):
        data = json.dumps(body).encode() if body is not None else (b"{}" if method == "POST" else None)
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as reply:
                return json.load(reply).get("value")
        except urllib.error.HTTPError as error:
            try:
                value = json.load(error).get("value", {})
            except ValueError:
                value = {}
            raise WebDriverError(f"{method} {path}: {value.get('error')}: {value.get('message')}") from None

    def pump(self, seconds):
        time.sleep(seconds)

    def add_preload(self, source):
        self.server.preloads.append(source)

    def navigate(self, url):
        self._call("POST", self._path("/url"), {"url": url})

    def reload(self):
        self._call("POST", self._path("/refresh"))

    def evaluate(self, expression, await_promise=False):
        if await_promise:
            script = ("const done = arguments[arguments.length - 1];"
                      f"Promise.resolve({expression}).then((v) => done({{value: v}}),"
                      " (e) => done({error: String(e)}));")
            result = self._call("POST", self._path("/execute/async"), {"script": script, "args": []})
            if result and "error" in result:
                raise WebDriverError(f"{expression}: {result['error']}")
            return result["value"] if result else None
        try:
            return self._call("POST", self._path("/execute/sync"), {"script": f"return ({expression});", "args": []})
        except WebDriverError as error:
            raise WebDriverError(f"{expression}: {error}") from None

    def screenshot(self, path):
        data = self._call("GET", self._path("/screenshot"))
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def console_errors(self):
        # MiniBrowser keeps its console to itself under WebDriver: the page's
        # recorder is what hears errors.
        return []

    def close(self):
        try:
            if self.session:
                try:
                    self._call("DELETE", self._path(""), timeout=20)
                except (OSError, WebDriverError):
                    pass
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
