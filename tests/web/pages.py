"""The page interface of tests/web/scenario.py for each browser:
ChromiumPage over the DevTools protocol (keys as the protocol's key
events), DesktopPage for Firefox (WebDriver BiDi) and WebKit (WebDriver),
whose keys are a real keyboard's, through the X server.
"""

import time

from devtools import DevToolsError

SHIFT = 8  # the DevTools protocol's modifier bit for Shift


class PageError(RuntimeError):
    pass


class _Waiting:
    def wait_for(self, expression, timeout=60, interval=0.05, await_promise=False):
        """Waits until the expression is true in the page (an expression that
        throws, as on a page still loading, is not); returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression, await_promise)
            except Exception:  # noqa: BLE001 - each driver has errors of its own
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise PageError(f"timed out waiting for {expression}")
            self.pump(interval)


class ChromiumPage:
    """A devtools.Browser as the scenario's page."""

    def __init__(self, browser):
        self.browser = browser

    def navigate(self, url):
        self.browser.send("Page.navigate", url=url)

    def reload(self):
        self.browser.send("Page.reload", ignoreCache=False)

    def evaluate(self, expression, await_promise=False):
        return self.browser.evaluate(expression, await_promise)

    def wait_for(self, expression, timeout=60, interval=0.05, await_promise=False):
        try:
            return self.browser.wait_for(expression, timeout, interval, await_promise)
        except DevToolsError as error:
            raise PageError(str(error)) from None

    def pump(self, seconds):
        self.browser.pump(seconds)

    def screenshot(self, path):
        self.browser.screenshot(path)

    def add_preload(self, source):
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def _key(self, kind, key, repeat=False):
        self.browser.key(kind, key.key, key.code, key.key_code, key.text, SHIFT if key.shift else 0, repeat)

    def press(self, key):
        self._key("keyDown", key)
        self._key("keyUp", key)

    def type(self, keys):
        for key in keys:
            self.press(key)

    def hold(self, key):
        # A held key: its press, then the keyboard's repeats.
        self._key("keyDown", key)
        for _ in range(5):
            self._key("keyDown", key, repeat=True)

    def release(self, key):
        self._key("keyUp", key)


class DesktopPage(_Waiting):
    """A browser in a window of a desktop.Desktop (bidi.Firefox,
    webdriver.WebKit), its keys sent through the X server: each browser
    makes KeyboardEvent.code, .key and the repeats of a held key itself."""

    def __init__(self, browser, desktop):
        self.browser = browser
        self.desktop = desktop
        # The keys go to the page: the window focused, and a click into the
        # empty page before any site is shown, the pointer then moved away.
        desktop.focus(browser.window)
        desktop.run("xdotool", "mousemove", "--window", browser.window, "640", "600", "click", "1",
                    "mousemove", "0", "0")

    def navigate(self, url):
        self.browser.navigate(url)

    def reload(self):
        self.browser.reload()

    def evaluate(self, expression, await_promise=False):
        return self.browser.evaluate(expression, await_promise)

    def pump(self, seconds):
        self.browser.pump(seconds)

    def screenshot(self, path):
        self.browser.screenshot(path)

    def add_preload(self, source):
        self.browser.add_preload(source)

    @staticmethod
    def _steps(key, kind):
        steps = [(kind, key.code)]
        if key.shift:
            steps = [(kind, "ShiftLeft")] + steps if kind == "down" else steps + [(kind, "ShiftLeft")]
        return steps

    def press(self, key):
        self.desktop.keys(*self._steps(key, "down"), *self._steps(key, "up"))

    def type(self, keys):
        steps = []
        for key in keys:
            steps += self._steps(key, "down") + self._steps(key, "up")
        if steps:
            self.desktop.keys(*steps)

    def hold(self, key):
        # The X server repeats a key held past its delay (660 ms on Xvfb).
        self.desktop.keys(*self._steps(key, "down"))
        self.pump(0.9)

    def release(self, key):
        self.desktop.keys(*self._steps(key, "up"))
