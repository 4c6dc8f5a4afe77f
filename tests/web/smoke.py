#!/usr/bin/python3
"""The browser game as a player meets it: the site served from 127.0.0.1,
driven in headless Chromium over the DevTools protocol.

  1. The page loads (progress bar, then the course window); the manifest
     makes it installable.
  2. Enter opens the main window. A whole game of six sentences: each
     target is read from the page's live region, typed key by key, answered
     with Enter; a wrong answer first, which beeps through Web Audio.
  3. A held K lights its cap; F2 opens the input settings, where a spelling
     chosen is said, and Escape closes it; F3 the course window, where a
     course chosen is said.
  4. ?mute: keys and wrong answers make no sound.
  5. The service worker: with the server stopped, a reload still starts the
     game; a new version, once published, is what the next visit plays.
  6. Closing the main window ends the game: the page says so, no empty
     canvas.
A screenshot of each window goes to OUT_DIR (course-window.png,
main-window.png, settings-window.png).

Usage: smoke.py SITE_DIR OUT_DIR
"""

import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, DevToolsError  # noqa: E402

CONVERT = "/usr/bin/convert"

# Keys of a Japanese keyboard as a page sees them: character -> (code,
# shifted). Letters and digits follow from their names.
JIS_KEYS = {
    " ": ("Space", False), "-": ("Minus", False), "^": ("Equal", False), "\\": ("IntlYen", False),
    "@": ("BracketLeft", False), "[": ("BracketRight", False), ";": ("Semicolon", False), ":": ("Quote", False),
    "]": ("Backslash", False), ",": ("Comma", False), ".": ("Period", False), "/": ("Slash", False),
    "!": ("Digit1", True), '"': ("Digit2", True), "#": ("Digit3", True), "$": ("Digit4", True),
    "%": ("Digit5", True), "&": ("Digit6", True), "'": ("Digit7", True), "(": ("Digit8", True),
    ")": ("Digit9", True), "=": ("Minus", True), "~": ("Equal", True), "|": ("IntlYen", True),
    "`": ("BracketLeft", True), "{": ("BracketRight", True), "+": ("Semicolon", True), "*": ("Quote", True),
    "}": ("Backslash", True), "<": ("Comma", True), ">": ("Period", True), "?": ("Slash", True),
    "_": ("IntlRo", True),
}
SHIFT = 8  # the DevTools protocol's modifier bit for Shift

# The main window's client area, and A's key cap in it (pixels at 96 dpi,
# from the layout in twips); K is seven caps to the right.
MAIN_WINDOW = (591, 367)
A_CAP = (74, 290, 13, 13)
CAP_STEP = 24


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server:
    """The site on 127.0.0.1 at a port of its own, which can be stopped and
    started again on the same port."""

    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.start()

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.folder)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.running = True

    def stop(self):
        if self.running:
            self.server.shutdown()
            self.server.server_close()
            self.running = False

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"


def key_of(character):
    """(key, code, key code, modifiers) of a character typed on a JIS keyboard."""
    if character.isascii() and character.isalpha():
        return character, "Key" + character.upper(), ord(character.upper()), SHIFT if character.isupper() else 0
    if character.isascii() and character.isdigit():
        return character, "Digit" + character, ord(character), 0
    code, shifted = JIS_KEYS[character]
    return character, code, 0, SHIFT if shifted else 0


def type_text(browser, text):
    for character in text:
        key, code, key_code, modifiers = key_of(character)
        browser.press(key, code, key_code, key, modifiers)


def press_named(browser, key, code, key_code, text=None):
    browser.press(key, code, key_code, text)
    browser.pump(0.05)


def announcement(browser):
    return browser.evaluate("document.getElementById('announcements').textContent")


def wait_for_announcement(browser, pattern, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        said = announcement(browser)
        match = re.fullmatch(pattern, said or "")
        if match:
            return match
        if time.monotonic() > deadline:
            raise Failure(f"the live region says {said!r}, not /{pattern}/")
        browser.pump(0.05)


def wait_for_game(browser, timeout=120):
    browser.wait_for("document.getElementById('loading') && document.getElementById('loading').hidden"
                     " && !document.getElementById('screen').hidden", timeout)
    browser.pump(0.5)


def shot_of_window(browser, path, work):
    """A screenshot of the page without its footer, trimmed to the windows."""
    browser.evaluate("document.querySelector('footer').style.visibility = 'hidden'")
    browser.pump(0.2)
    whole = os.path.join(work, "whole.png")
    browser.screenshot(whole)
    browser.evaluate("document.querySelector('footer').style.visibility = ''")
    subprocess.run([CONVERT, whole, "-bordercolor", "#333333", "-border", "1", "-trim", "+repage", path], check=True)
    return frame_of(whole)


def frame_of(png):
    """The bounding box (left, top, width, height) of what is not the page's background."""
    out = subprocess.run([CONVERT, png, "-bordercolor", "#333333", "-border", "1", "-trim", "-format", "%w %h %X %Y",
                          "info:"], check=True, capture_output=True, text=True).stdout.split()
    width, height, x, y = (int(v) for v in out)
    return x - 1, y - 1, width, height


def mean_colour(png, x, y, width, height):
    out = subprocess.run([CONVERT, png, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-resize", "1x1!",
                          "-depth", "8", "-format", "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]", "info:"],
                         check=True, capture_output=True, text=True).stdout.split()
    return tuple(int(v) for v in out)


def client_origin(frame):
    """The main window's client area in its frame: the borders left, right
    and below are alike, the title bar is above."""
    left, top, width, height = frame
    border = (width - MAIN_WINDOW[0]) // 2
    return left + border, top + height - border - MAIN_WINDOW[1]


def count_beeps(browser):
    return browser.evaluate("window.quoraveBeepsStarted || 0")


# Keeps whether the page kept each key from the browser (its default
# prevented), read once the key's event is over.
WATCH_KEYS = """
window.quoraveKeptFromBrowser = {};
window.addEventListener("keydown", (event) => setTimeout(() => {
  window.quoraveKeptFromBrowser[event.code] = event.defaultPrevented;
}, 0), true);
"""

# Counts every sound the page starts through Web Audio.
COUNT_BEEPS = """
(() => {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.quoraveBeepsStarted = (window.quoraveBeepsStarted || 0) + 1;
    return start.apply(this, args);
  };
})();
"""


def play_a_game(browser):
    """Space starts; six sentences, each read from the live region."""
    press_named(browser, " ", "Space", 32, " ")
    for number in range(1, 7):
        said = wait_for_announcement(browser, rf"問題{number}。[^。]+。([ -~]+)")
        target = said.group(1)
        if number == 1:
            # A wrong answer first: it beeps and is said.
            before = count_beeps(browser)
            type_text(browser, "x")
            press_named(browser, "Enter", "Enter", 13, "\r")
            wait_for_announcement(browser, "答えが違います。" + re.escape(target))
            check(count_beeps(browser) > before, "a wrong answer did not reach Web Audio")
            press_named(browser, "Backspace", "Backspace", 8)
        type_text(browser, target)
        press_named(browser, "Enter", "Enter", 13, "\r")
        print(f"  sentence {number}: {target}")
    over = wait_for_announcement(browser, r"ゲーム終了。Final check [0-9]{2}分[0-9]{2}秒[0-9]{2}。SCORE：-?[0-9]+。ｽﾍﾟｰｽｷｰでもう一度")
    print("  " + over.group(0))


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    site_source, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quorave-smoke-")
    site = os.path.join(work, "site")
    shutil.copytree(site_source, site)
    server = Server(site)
    step_started = time.monotonic()

    def step(name):
        nonlocal step_started
        print(f"== web smoke: {name} ({time.monotonic() - step_started:.1f} s since the last step)", flush=True)
        step_started = time.monotonic()

    try:
        with Browser(width=1280, height=1024) as browser:
            browser.send("Page.enable")
            browser.send("Runtime.enable")
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=COUNT_BEEPS)
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=WATCH_KEYS)

            step("page and course window")
            started = time.monotonic()
            browser.send("Page.navigate", url=server.url())
            check(browser.wait_for("document.title") == "QUORAVE", "the page's title is not QUORAVE")
            check(browser.evaluate("document.documentElement.lang") == "ja", "the page is not in Japanese")
            html = browser.evaluate("document.documentElement.outerHTML")
            check("Qt for WebAssembly" not in html and "qtlogo" not in html, "the page shows Qt's own loader")
            wait_for_game(browser)
            print(f"  the game started {time.monotonic() - started:.1f} s after the navigation")
            course_frame = shot_of_window(browser, os.path.join(out_dir, "course-window.png"), work)
            check(course_frame[2] > 351 and course_frame[3] > 211, f"no course window on the page: {course_frame}")
            errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
            check(not errors, f"the page cannot be installed as an app: {errors}")
            manifest = browser.send("Page.getAppManifest")
            check("QUORAVE" in manifest.get("data", ""), "no manifest naming QUORAVE")
            # Keys stay on a canvas that is no editable element: an input
            # method composes nothing there.
            editable = browser.evaluate("Array.from(document.querySelectorAll('*')).filter((e) => e.isContentEditable"
                                        " || e.tagName === 'INPUT' || e.tagName === 'TEXTAREA').length")
            check(editable == 0, f"the page has {editable} editable elements")
            check(browser.evaluate("document.getElementById('announcements').tabIndex") < 0,
                  "the live region is in the tab order")

            step("main window and a whole game")
            press_named(browser, "Enter", "Enter", 13, "\r")
            browser.pump(1)
            main_frame = shot_of_window(browser, os.path.join(out_dir, "main-window.png"), work)
            check(main_frame[2] > MAIN_WINDOW[0] and main_frame[3] > MAIN_WINDOW[1],
                  f"no main window on the page: {main_frame}")
            play_a_game(browser)

            kept = browser.evaluate("window.quoraveKeptFromBrowser")
            for code in ("Space", "Backspace", "Enter", "KeyX"):
                check(kept.get(code) is True, f"{code} was left to the browser too: {kept}")

            step("a held key lights its cap")
            x, y = client_origin(main_frame)
            k_cap = (x + A_CAP[0] + 7 * CAP_STEP + 2, y + A_CAP[1] + 2, A_CAP[2] - 4, A_CAP[3] - 4)
            press_named(browser, " ", "Space", 32, " ")
            wait_for_announcement(browser, r"問題1。.*")
            shot = os.path.join(work, "held.png")
            browser.key("keyDown", "k", "KeyK", 75, "k")
            for _ in range(5):
                browser.key("keyDown", "k", "KeyK", 75, "k", repeat=True)
            browser.pump(0.3)
            browser.screenshot(shot)
            held = mean_colour(shot, *k_cap)
            browser.key("keyUp", "k", "KeyK", 75)
            browser.pump(0.5)
            browser.screenshot(shot)
            up = mean_colour(shot, *k_cap)
            # The cap's letter darkens either colour a little.
            check(held[0] > 120 and held[1] < 40 and held[2] < 40, f"K's cap is {held} while held, not red")
            check(up[0] > 100 and abs(up[0] - up[1]) < 20 and abs(up[1] - up[2]) < 20,
                  f"K's cap is {up} once up, not grey")
            print(f"  K's cap: {held} held, {up} up")

            step("F2 opens the input settings")
            press_named(browser, "Backspace", "Backspace", 8)
            press_named(browser, "F2", "F2", 113)
            browser.pump(1)
            settings_frame = shot_of_window(browser, os.path.join(out_dir, "settings-window.png"), work)
            check(settings_frame[2] > 768 and settings_frame[3] > 392, f"no settings window on the page: {settings_frame}")
            # A spelling chosen by the keyboard is said.
            press_named(browser, "ArrowRight", "ArrowRight", 39)
            press_named(browser, " ", "Space", 32, " ")
            chosen = wait_for_announcement(browser, r"\S+ [a-z]+ 選択")
            print(f"  said: {chosen.group(0)}")
            press_named(browser, "Escape", "Escape", 27)
            browser.pump(0.5)
            check(frame_of_now(browser, work)[2] < settings_frame[2], "Escape left the settings window open")
            press_named(browser, "Tab", "Tab", 9)
            press_named(browser, "F3", "F3", 114)
            browser.pump(0.5)
            kept = browser.evaluate("window.quoraveKeptFromBrowser")
            for code in ("F2", "Escape", "Tab", "F3"):
                check(kept.get(code) is True, f"{code} was left to the browser too: {kept}")
            # F3 opened the course window: a course chosen by the keyboard
            # is said; its 決　　定 goes back.
            press_named(browser, "Tab", "Tab", 9)
            press_named(browser, " ", "Space", 32, " ")
            chosen = wait_for_announcement(browser, r"ランク[SABC] 選択")
            print(f"  said: {chosen.group(0)}")
            browser.press("Tab", "Tab", 9, None, SHIFT)
            press_named(browser, "Enter", "Enter", 13, "\r")
            browser.pump(0.3)

            step("the page changes size: the window stays centred")
            browser.send("Emulation.setDeviceMetricsOverride", width=900, height=700, deviceScaleFactor=1, mobile=False)
            browser.pump(1)
            frame = frame_of_now(browser, work)
            browser.send("Emulation.clearDeviceMetricsOverride")
            browser.pump(1)
            centre = (frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
            check(abs(centre[0] - 450) <= 2 and abs(centre[1] - 350) <= 2, f"in 900 x 700 the window is at {frame}")

            step("?mute")
            browser.send("Page.navigate", url=server.url("?mute"))
            wait_for_game(browser)
            press_named(browser, "Enter", "Enter", 13, "\r")
            press_named(browser, " ", "Space", 32, " ")
            wait_for_announcement(browser, r"問題1。.*")
            type_text(browser, "x")
            press_named(browser, "Enter", "Enter", 13, "\r")
            wait_for_announcement(browser, r"答えが違います。.*")
            check(count_beeps(browser) == 0, "?mute still made sounds")

            step("offline: the server stopped, a reload starts the game")
            browser.wait_for("navigator.serviceWorker.controller !== null", 30)
            browser.wait_for("caches.keys().then((keys) => keys.length === 1)", 30, await_promise=True)
            cached = browser.evaluate("caches.keys().then((k) => caches.open(k[0])).then((c) => c.keys())"
                                      ".then((k) => k.length)", await_promise=True)
            check(cached >= 9, f"the service worker keeps {cached} files")
            server.stop()
            browser.send("Page.reload", ignoreCache=False)
            wait_for_game(browser)
            check(frame_of_now(browser, work)[2] > 351, "offline, no course window")
            print(f"  {cached} files kept; offline the game starts")

            step("a new version is played on the next visit")
            with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
                page = f.read()
            with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
                f.write(page.replace("<title>QUORAVE</title>", "<title>QUORAVE</title><meta name=\"quorave-next\" content=\"1\">"))
            with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
                worker = f.read()
            with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
                f.write(re.sub(r'const cacheName = "quorave-[0-9a-f]+";', 'const cacheName = "quorave-next";', worker))
            server.start()
            browser.send("Page.navigate", url=server.url())
            wait_for_game(browser)
            check(browser.evaluate("document.querySelector('meta[name=quorave-next]') !== null"),
                  "the next visit did not play the new version")
            browser.wait_for("caches.keys().then((k) => k.join(' ') === 'quorave-next')", 30, await_promise=True)

            step("closing the main window ends the game")
            press_named(browser, "Enter", "Enter", 13, "\r")
            browser.pump(1)
            frame = frame_of_now(browser, work)
            # The close box, at the right of the title bar.
            browser.click(frame[0] + frame[2] - 14, frame[1] + 12)
            browser.wait_for("!document.getElementById('message').hidden", 10)
            text = browser.evaluate("document.getElementById('message-text').textContent")
            check("終了" in text, f"the page says {text!r} at the end")
            check(browser.evaluate("document.getElementById('screen').hidden"), "the canvas stayed at the end")

            exceptions = [e for e in browser.events if e["method"] == "Runtime.exceptionThrown"]
            check(not exceptions, f"the page threw: {exceptions[:1]}")

        step("at a device-pixel ratio of 2")
        with Browser(width=1280, height=1024, scale=2) as browser:
            browser.send("Page.navigate", url=server.url())
            wait_for_game(browser)
            frame = frame_of_now(browser, work)
            check(abs(frame[2] - 2 * course_frame[2]) <= 2 and abs(frame[3] - 2 * course_frame[3]) <= 2,
                  f"at 2 the course window is {frame}, at 1 {course_frame}")
            shot_of_window(browser, os.path.join(work, "course-window-x2.png"), work)

        step("what the page says where the game cannot run")
        os.remove(os.path.join(site, "quorave.wasm"))
        with Browser() as browser:
            browser.send("Page.navigate", url=server.url())
            browser.wait_for("!document.getElementById('message').hidden", 60)
            text = browser.evaluate("document.getElementById('message-text').textContent")
            check("読み込めませんでした" in text, f"with no program the page says {text!r}")
        with Browser() as browser:
            browser.send("Page.enable")
            browser.send("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
            browser.send("Page.navigate", url=server.url())
            browser.wait_for("document.getElementById('message') && !document.getElementById('message').hidden", 60)
            text = browser.evaluate("document.getElementById('message-text').textContent")
            check("WebAssembly に対応していない" in text, f"without WebAssembly the page says {text!r}")
        step("done")
        print("web smoke: passed")
        return 0
    except (Failure, DevToolsError) as failure:
        print(f"web smoke: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)


def frame_of_now(browser, work):
    whole = os.path.join(work, "now.png")
    browser.evaluate("document.querySelector('footer').style.visibility = 'hidden'")
    browser.pump(0.2)
    browser.screenshot(whole)
    browser.evaluate("document.querySelector('footer').style.visibility = ''")
    return frame_of(whole)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
