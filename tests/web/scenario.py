"""What every browser's run of the site checks, written once against a
small page interface that each browser's driver provides (tests/web/pages.py):

  navigate(url), reload(), evaluate(expression, await_promise=False),
  wait_for(expression, timeout, await_promise=False), pump(seconds),
  screenshot(path), add_preload(source) (runs before the page's own
  scripts, in every document), press(key), type(keys), hold(key) and
  release(key), where a key is a Key below.

smoke.py (Chromium) and play.py (Firefox, WebKit) run it.
"""

import collections
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

CONVERT = "/usr/bin/convert"


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# A key as a page sees it: KeyboardEvent.key and .code, the legacy key
# code, the text it types, and whether Shift is held with it.
Key = collections.namedtuple("Key", "key code key_code text shift", defaults=(None, False))

ENTER = Key("Enter", "Enter", 13, "\r")
SPACE = Key(" ", "Space", 32, " ")
BACKSPACE = Key("Backspace", "Backspace", 8)
TAB = Key("Tab", "Tab", 9)
SHIFT_TAB = Key("Tab", "Tab", 9, None, True)
ESCAPE = Key("Escape", "Escape", 27)
F2 = Key("F2", "F2", 113)
F3 = Key("F3", "F3", 114)
F4 = Key("F4", "F4", 115)
ARROW_RIGHT = Key("ArrowRight", "ArrowRight", 39)
K = Key("k", "KeyK", 75, "k")
RO = Key("\\", "IntlRo", 226, "\\")   # ろ, right of /
YEN = Key("\\", "IntlYen", 220, "\\")  # ￥, right of ^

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


def key_of(character):
    """The Key that types a character on a JIS keyboard."""
    if character.isascii() and character.isalpha():
        return Key(character, "Key" + character.upper(), ord(character.upper()), character, character.isupper())
    if character.isascii() and character.isdigit():
        return Key(character, "Digit" + character, ord(character), character)
    code, shifted = JIS_KEYS[character]
    return Key(character, code, 0, character, shifted)


def keys_of(text):
    return [key_of(c) for c in text]


# The main window's client area, and caps in it (pixels at 96 dpi, from
# the layout in twips: 15 a pixel): A's, K seven caps to its right, ￥'s at
# the end of the digits' row, ろ's at the end of the bottom row.
MAIN_WINDOW = (591, 367)
A_CAP = (74, 290, 13, 13)
CAP_STEP = 24
YEN_CAP = (346, 242, 13, 13)
RO_CAP = (322, 314, 13, 13)
ANSWER_BOX = (248, 176, 145, 18)

# The test's recorder, in every document before the page's own scripts:
# script errors and unhandled rejections, the page's Content-Security-
# Policy violations, the sounds started through Web Audio and the audio
# contexts made, whether the page kept each key from the browser (its
# default prevented, read once the key's event is over), and each editable
# element that took the focus and still had it once the task that focused
# it was over, where an input method could start composing.
RECORDER = """
if (!window.quoraveSeen) {
  const seen = window.quoraveSeen = {errors: [], rejections: [], violations: [], beeps: 0, kept: {},
                                     focusedEditable: []};
  const audio = [];
  seen.audioRunning = () => audio.some((context) => context.state === "running");
  window.addEventListener("error", (event) => {
    seen.errors.push(`${event.message} (${event.filename}:${event.lineno})`);
  });
  window.addEventListener("unhandledrejection", (event) => {
    const reason = event.reason;
    seen.rejections.push(String(reason) + (reason && reason.stack ? " " + reason.stack : ""));
  });
  window.addEventListener("securitypolicyviolation", (event) => {
    seen.violations.push(`${event.effectiveDirective || event.violatedDirective}: ${event.blockedURI}` +
                         ` (${event.sourceFile}:${event.lineNumber})`);
  }, true);
  window.addEventListener("keydown", (event) => setTimeout(() => {
    seen.kept[event.code] = event.defaultPrevented;
  }, 0), true);
  document.addEventListener("focusin", (event) => setTimeout(() => {
    const target = event.target;
    if (document.activeElement === target && (target.matches("input, textarea, select") || target.isContentEditable))
      seen.focusedEditable.push(target.tagName.toLowerCase() + (target.id ? "#" + target.id : ""));
  }, 0), true);
  if (window.AudioBufferSourceNode) {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      seen.beeps += 1;
      return start.apply(this, args);
    };
    const Base = window.BaseAudioContext || window.AudioContext || window.webkitAudioContext;
    const createBuffer = Base.prototype.createBuffer;
    Base.prototype.createBuffer = function (...args) {
      if (!audio.includes(this))
        audio.push(this);
      return createBuffer.apply(this, args);
    };
  }
}
"""
PRELOAD_PATH = "quorave-test-recorder.js"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The site's files; with preloads, each HTML page names the test's
    recorder as its first script (for browsers whose driver runs nothing
    before a page's scripts)."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, site=None, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if self.site.preloads and path.endswith("/" + PRELOAD_PATH):
            return self._send(self.site.preload_source().encode(), "text/javascript")
        if self.site.preloads and (path.endswith("/") or path.endswith(".html")):
            try:
                with open(self.translate_path(path + ("index.html" if path.endswith("/") else "")), "rb") as f:
                    page = f.read().decode()
            except OSError:
                return super().do_GET()
            tag = f'<script src="{PRELOAD_PATH}"></script>'
            policy = re.search(r'<meta http-equiv="Content-Security-Policy"[^>]*>', page)
            at = policy.end() if policy else page.index("<head>") + len("<head>")
            return self._send((page[:at] + tag + page[at:]).encode(), "text/html; charset=utf-8")
        return super().do_GET()

    def _send(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(body)


class Server:
    """The site on 127.0.0.1 at a port of its own, which can be stopped and
    started again on the same port."""

    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.preloads = []
        self.start()

    def preload_source(self):
        return "\n".join(self.preloads)

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.folder, site=self)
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


class ServedCopy:
    """A copy of the built site in a work folder of its own, which a run may
    change (a new version written over it), served as `server`; the server
    stopped and the folder removed by `close`."""

    def __init__(self, site_source, prefix):
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.site = os.path.join(self.work, "site")
        shutil.copytree(site_source, self.site)
        self.server = Server(self.site)

    def close(self):
        self.server.stop()
        shutil.rmtree(self.work, ignore_errors=True)


class Steps:
    """Says each step of a run as it starts, with how long the last took."""

    def __init__(self, label):
        self.label = label
        self.started = time.monotonic()

    def __call__(self, what):
        print(f"== {self.label}: {what} ({time.monotonic() - self.started:.1f} s since the last step)", flush=True)
        self.started = time.monotonic()


# Pictures of the page.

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


def shot(page, path):
    """A screenshot of the page without its footer."""
    page.evaluate("document.querySelector('footer').style.visibility = 'hidden'")
    page.pump(0.2)
    page.screenshot(path)
    page.evaluate("document.querySelector('footer').style.visibility = ''")


def shot_of_window(page, path, work):
    """A screenshot of the windows, trimmed; returns their frame in the page."""
    whole = f"{work}/whole.png"
    shot(page, whole)
    subprocess.run([CONVERT, whole, "-bordercolor", "#333333", "-border", "1", "-trim", "+repage", path], check=True)
    return frame_of(whole)


def frame_of_now(page, work):
    whole = f"{work}/now.png"
    shot(page, whole)
    return frame_of(whole)


def red_pixels(png, x, y, width, height):
    """How many pixels of the area are red (a wrong answer's text)."""
    out = subprocess.run([CONVERT, png, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-fx", "(r > 0.6 && g < 0.3 && b < 0.3) ? 1 : 0", "-format", "%[fx:round(mean*w*h)]",
                          "info:"], check=True, capture_output=True, text=True).stdout
    return int(out)


def is_red(colour):
    return colour[0] > 120 and colour[1] < 40 and colour[2] < 40


def is_blue(colour):
    return colour[2] - colour[0] > 40 and colour[2] - colour[1] > 40


def cap_in(frame, cap, step=0):
    """A cap's inside (its edge left out) in page pixels."""
    x, y = client_origin(frame)
    return x + cap[0] + step * CAP_STEP + 2, y + cap[1] + 2, cap[2] - 4, cap[3] - 4


# The page.

def press_named(page, key):
    page.press(key)
    page.pump(0.05)


def announcement(page):
    return page.evaluate("document.getElementById('announcements').textContent")


def wait_for_announcement(page, pattern, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        said = announcement(page)
        match = re.fullmatch(pattern, said or "")
        if match:
            return match
        if time.monotonic() > deadline:
            raise Failure(f"the live region says {said!r}, not /{pattern}/")
        page.pump(0.05)


def wait_for_game(page, timeout=120):
    page.wait_for("!window.quoraveLeft && document.getElementById('loading')"
                  " && document.getElementById('loading').hidden"
                  " && !document.getElementById('screen').hidden", timeout)
    page.pump(0.5)


def leave_document(page):
    """Marks the document shown before a reload or a navigation that some
    drivers answer before the next document is there: the game shown by
    this one cannot then pass for the next one's."""
    page.evaluate("window.quoraveLeft = true")


def count_beeps(page):
    return page.evaluate("window.quoraveSeen.beeps")


def kept_keys(page):
    return page.evaluate("window.quoraveSeen.kept")


def check_kept(page, codes):
    kept = kept_keys(page)
    for code in codes:
        check(kept.get(code) is True, f"{code} was left to the browser too: {kept}")


def check_clean(page, allowed_violations=0):
    """Nothing went wrong in the document shown: no script error, no
    unhandled rejection, no violation of the page's policy (but for the
    ones the test itself caused)."""
    seen = page.evaluate("window.quoraveSeen && {errors: window.quoraveSeen.errors,"
                         " rejections: window.quoraveSeen.rejections, violations: window.quoraveSeen.violations}")
    check(seen is not None, "the test's recorder is not in the page")
    check(not seen["errors"], f"the page threw: {seen['errors']}")
    check(not seen["rejections"], f"the page left promises rejected: {seen['rejections']}")
    check(len(seen["violations"]) == allowed_violations,
          f"the page broke its security policy: {seen['violations']}")


# Where the keyboard is, and whatever of the document an input method
# could compose in: a text field or list, or an element editable itself,
# through an ancestor's contenteditable, or by the document's design mode.
# Open shadow roots are looked into as well.
NOWHERE_TO_COMPOSE = r"""
((expected) => {
  const name = (e) => !e ? "nothing" : e.tagName.toLowerCase() + (e.id ? "#" + e.id : "")
    + (typeof e.className === "string" && e.className.trim() ? "." + e.className.trim().split(/\s+/).join(".") : "");
  const editable = (element) => {
    if (document.designMode === "on")
      return "the document in design mode";
    if (element.matches("input, textarea, select"))
      return element.tagName.toLowerCase();
    if (element.isContentEditable)
      return "isContentEditable";
    // The nearest contenteditable that says either way decides.
    for (let e = element; e; e = e.parentElement) {
      const value = (e.getAttribute("contenteditable") || "").toLowerCase();
      if (!e.hasAttribute("contenteditable") || !["", "true", "plaintext-only", "false"].includes(value))
        continue;
      if (value === "false")
        return null;
      return e === element ? `contenteditable="${value}"` : `inside ${name(e)}, contenteditable="${value}"`;
    }
    return null;
  };
  const focusable = (e) => !e.disabled && !e.closest("[inert]") && e.getClientRects().length > 0;
  const everything = (root) => Array.from(root.querySelectorAll("*")).flatMap(
    (e) => [e, ...(e.shadowRoot ? everything(e.shadowRoot) : [])]);
  let focus = document.activeElement;
  while (focus && focus.shadowRoot && focus.shadowRoot.activeElement)
    focus = focus.shadowRoot.activeElement;
  return {
    focus: name(focus),
    editable: focus ? editable(focus) : null,
    expected: !expected || focus === document.querySelector(expected),
    took: (window.quoraveSeen && window.quoraveSeen.focusedEditable) || [],
    others: everything(document).filter((e) => e !== focus && focusable(e) && editable(e))
      .map((e) => `${name(e)} (${editable(e)})`),
  };
})(%s)
"""


def check_nowhere_to_compose(page, where, focus="#screen"):
    """An input method composes only in editable elements: at this point of
    the run (a window just shown or closed), the keyboard is on the element
    `focus` selects (the game's canvas, unless told otherwise; None: any),
    which is not editable; nothing else in the page that could take the
    focus is editable either, and no editable element has held the focus
    since the page loaded (as the test's recorder saw)."""
    seen = page.evaluate(NOWHERE_TO_COMPOSE % json.dumps(focus))
    check(seen["editable"] is None, f"{where}: the focus is on {seen['focus']}, which is editable ({seen['editable']})")
    check(not seen["others"], f"{where}: the page has editable elements that can take the focus: {seen['others']}")
    check(seen["expected"], f"{where}: the focus is on {seen['focus']}, not on {focus}")
    check(not seen["took"], f"{where}: editable elements have had the focus since the page loaded: {seen['took']}")
    print(f"  nowhere to compose, {where}: the focus on {seen['focus']}")


def open_game(page, url):
    """The page from the address, up to the course window; its facts checked."""
    started = time.monotonic()
    page.navigate(url)
    check(page.wait_for("document.title") == "QUORAVE", "the page's title is not QUORAVE")
    check(page.evaluate("document.documentElement.lang") == "ja", "the page is not in Japanese")
    html = page.evaluate("document.documentElement.outerHTML")
    check("Qt for WebAssembly" not in html and "qtlogo" not in html, "the page shows Qt's own loader")
    wait_for_game(page)
    print(f"  the game started {time.monotonic() - started:.1f} s after the navigation")


# What the live region says as each window gets the keyboard.
COURSE_WINDOW_SAID = "レベル設定。ランク[SABC] 選択。決　　定 ボタン"
MAIN_WINDOW_SAID = "QUORAVE。ｽﾍﾟｰｽｷｰでｽﾀｰﾄ"


def check_course_window(page, path, work):
    wait_for_announcement(page, COURSE_WINDOW_SAID)
    frame = shot_of_window(page, path, work)
    check(frame[2] > 351 and frame[3] > 211, f"no course window on the page: {frame}")
    check_nowhere_to_compose(page, "the course window at the start")
    return frame


def open_main_window(page, path, work):
    """Enter on the course window: the main window."""
    press_named(page, ENTER)
    wait_for_announcement(page, MAIN_WINDOW_SAID)
    page.pump(1)
    frame = shot_of_window(page, path, work)
    check(frame[2] > MAIN_WINDOW[0] and frame[3] > MAIN_WINDOW[1], f"no main window on the page: {frame}")
    check_nowhere_to_compose(page, "the main window")
    return frame


def play_a_game(page, main_frame, work):
    """Space starts; six sentences, each read from the live region."""
    x, y = client_origin(main_frame)
    answer_box = (x + ANSWER_BOX[0], y + ANSWER_BOX[1], ANSWER_BOX[2], ANSWER_BOX[3])
    png = f"{work}/answer.png"
    press_named(page, SPACE)
    for number in range(1, 7):
        said = wait_for_announcement(page, rf"問題{number}。[^。]+。([ -~]+)")
        target = said.group(1)
        if number == 1:
            check_nowhere_to_compose(page, "a game started (Space)")
            # A wrong answer first: it beeps and is said. The page's sound
            # starts with the player's first key; some browsers take a
            # moment to start it.
            page.wait_for("window.quoraveSeen.audioRunning()", 10)
            before = count_beeps(page)
            page.type(keys_of("x"))
            page.pump(0.2)
            page.screenshot(png)
            check(red_pixels(png, *answer_box) == 0, "the answer is red before it is given")
            press_named(page, ENTER)
            # With what was typed, which the page's screen reader cannot
            # read in the answer box.
            wait_for_announcement(page, "答えが違います。入力 x。" + re.escape(target))
            check(count_beeps(page) > before, "a wrong answer did not reach Web Audio")
            page.pump(0.2)
            page.screenshot(png)
            red = red_pixels(png, *answer_box)
            check(red >= 3, f"a wrong answer is not red ({red} red pixels)")
            print(f"  a wrong answer: red ({red} pixels), {count_beeps(page) - before} sounds started since its key")
            # F4 says the sentence again, with the box.
            press_named(page, F4)
            wait_for_announcement(page, rf"QUORAVE。問題1。[^。]+。{re.escape(target)}。入力 x")
            press_named(page, BACKSPACE)
        page.type(keys_of(target))
        press_named(page, ENTER)
        print(f"  sentence {number}: {target}")
    over = wait_for_announcement(page, r"ゲーム終了。Final check [0-9]{2}分[0-9]{2}秒[0-9]{2}。SCORE：-?[0-9]+。ｽﾍﾟｰｽｷｰでもう一度")
    print("  " + over.group(0))
    check_nowhere_to_compose(page, "the game over")
    check_kept(page, ("Space", "Backspace", "Enter", "KeyX", "F4"))


def held_caps(page, main_frame, work):
    """A held K lights its cap. ろ and ￥ type the same character but are two
    keys with two caps: each one's release beeps and leaves its own cap
    (a punctuation cap, blue) in the button face, and the other as it was."""
    press_named(page, SPACE)
    wait_for_announcement(page, r"問題1。.*")
    check_nowhere_to_compose(page, "the next game started (Space)")
    png = f"{work}/held.png"
    k_cap = cap_in(main_frame, A_CAP, 7)
    page.hold(K)
    page.pump(0.3)
    page.screenshot(png)
    held = mean_colour(png, *k_cap)
    page.release(K)
    page.pump(0.5)
    page.screenshot(png)
    up = mean_colour(png, *k_cap)
    # The cap's letter darkens either colour a little.
    check(is_red(held), f"K's cap is {held} while held, not red")
    check(up[0] > 100 and abs(up[0] - up[1]) < 20 and abs(up[1] - up[2]) < 20, f"K's cap is {up} once up, not grey")
    print(f"  K's cap: {held} held, {up} up")

    caps = {"ろ": cap_in(main_frame, RO_CAP), "￥": cap_in(main_frame, YEN_CAP)}
    colours = {name: mean_colour(png, *cap) for name, cap in caps.items()}
    for name, colour in colours.items():
        check(is_blue(colour), f"{name}'s cap is {colour} before its key, not blue")
    for name, key in (("ろ", RO), ("￥", YEN)):
        before = count_beeps(page)
        page.press(key)
        deadline = time.monotonic() + 5
        while True:
            page.pump(0.2)
            page.screenshot(png)
            now = {other: mean_colour(png, *cap) for other, cap in caps.items()}
            if not is_blue(now[name]) or time.monotonic() > deadline:
                break
        check(not is_blue(now[name]) and abs(now[name][0] - now[name][2]) < 20,
              f"{name}'s cap is {now[name]} after its key, not the button face")
        for other in caps:
            if other != name:
                check(now[other] == colours[other], f"{name} changed {other}'s cap too: {colours[other]} to {now[other]}")
        check(count_beeps(page) > before, f"{name}'s release did not beep")
        colours = now
    print(f"  ろ and ￥ reach two caps: {colours}")
    for _ in range(3):
        press_named(page, BACKSPACE)


def settings_and_courses(page, out_dir, work):
    """F2 opens the input settings, where a spelling chosen is said, and
    Escape closes them; F3 opens the course window, where a course chosen
    is said, and its 決　　定 goes back. Returns the settings window's frame."""
    press_named(page, F2)
    page.pump(1)
    settings_frame = shot_of_window(page, f"{out_dir}/settings-window.png", work)
    check(settings_frame[2] > 768 and settings_frame[3] > 392, f"no settings window on the page: {settings_frame}")
    check_nowhere_to_compose(page, "the settings window open (F2)")
    press_named(page, ARROW_RIGHT)
    press_named(page, SPACE)
    chosen = wait_for_announcement(page, r"\S+ [a-z]+ 選択")
    print(f"  said: {chosen.group(0)}")
    press_named(page, ESCAPE)
    page.pump(0.5)
    check(frame_of_now(page, work)[2] < settings_frame[2], "Escape left the settings window open")
    check_nowhere_to_compose(page, "the settings window closed (Escape)")
    press_named(page, TAB)
    press_named(page, F3)
    page.pump(0.5)
    check_nowhere_to_compose(page, "the course window open (F3)")
    check_kept(page, ("F2", "Escape", "Tab", "F3"))
    press_named(page, TAB)
    press_named(page, SPACE)
    chosen = wait_for_announcement(page, r"ランク[SABC] 選択")
    print(f"  said: {chosen.group(0)}")
    page.press(SHIFT_TAB)
    press_named(page, ENTER)
    page.pump(0.3)
    check_nowhere_to_compose(page, "the course window closed (決　　定)")
    return settings_frame


def wait_for_offline(page, server):
    """Waits until the service worker keeps the site; returns how many files."""
    page.wait_for("navigator.serviceWorker.controller !== null", 30)
    page.wait_for("caches.keys().then((keys) => keys.length === 1)", 30, await_promise=True)
    if server.preloads:
        # The test's recorder, which the site does not name, kept beside it.
        source = server.preload_source()
        page.evaluate("caches.keys().then((k) => caches.open(k[0])).then((c) => c.put(%s, new Response(%s,"
                      " {headers: {'Content-Type': 'text/javascript'}}))).then(() => true)"
                      % (json.dumps(PRELOAD_PATH), json.dumps(source)), await_promise=True)
    cached = page.evaluate("caches.keys().then((k) => caches.open(k[0])).then((c) => c.keys())"
                           ".then((k) => k.length)", await_promise=True)
    check(cached >= 9, f"the service worker keeps {cached} files")
    return cached


def offline_restart(page, server, work):
    """The server stopped, a reload starts the game from the service worker."""
    cached = wait_for_offline(page, server)
    check_clean(page)
    server.stop()
    leave_document(page)
    page.reload()
    wait_for_game(page)
    check(frame_of_now(page, work)[2] > 351, "offline, no course window")
    check_nowhere_to_compose(page, "the course window after an offline restart")
    check_clean(page)
    print(f"  {cached} files kept; offline the game starts")


def injected_script_refused(page):
    """A script put into the page by another hand than the page's own
    files does not run, and the page's policy says so."""
    before = page.evaluate("window.quoraveSeen.violations.length")
    ran = page.evaluate("(() => { const s = document.createElement('script');"
                        " s.textContent = 'window.quoraveInjected = true;'; document.body.appendChild(s);"
                        " return window.quoraveInjected === true; })()")
    check(ran is False, "a script injected into the page ran")
    page.wait_for(f"window.quoraveSeen.violations.length > {before}", 5)
    violation = page.evaluate(f"window.quoraveSeen.violations[{before}]")
    check(violation.startswith("script-src"), f"the injected script was refused as {violation!r}")
    print(f"  an injected script refused: {violation}")
    return page.evaluate("window.quoraveSeen.violations.length") - before


def licences_page(page, server):
    """The licences page under the same policy: shown, nothing broken."""
    page.navigate(server.url("licences.html"))
    page.wait_for("document.readyState === 'complete'", 30)
    title = page.evaluate("document.title")
    check("ライセンス" in title, f"the licences page's title is {title!r}")
    check(page.evaluate("getComputedStyle(document.body).maxWidth") != "none", "the licences page has no style")
    page.pump(0.3)
    check_nowhere_to_compose(page, "the licences page", focus=None)
    check_clean(page)

