#!/usr/bin/python3
"""The site played by ear, as a blind player plays it: Orca listening on a
desktop of its own (tests/web/screen_reader.py), the browser opened on the
game's address with nothing driving it, keys typed on a Japanese keyboard,
and every decision taken on what Orca said (tests/web/orca_speech.py):

  1. from a fresh page load: the course window heard, and Orca switched to
     handing the keys to the page, with no screen-reader command pressed;
  2. Enter: the main window; Space: the first sentence, whose romaji is
     typed as heard; a wrong answer heard with what was typed; F4 repeats
     the sentence and the box; six sentences to the end, its time and score;
  3. F2: the input settings, a spelling chosen and chosen back, Escape;
  4. F3: the course window, another course chosen, 決　　定, and a new game.
After each key the words it should bring are heard once, and nothing else
but the keys' echoes: no word of the screen reader's own page commands
("No more links", a link read), and the game's page is never left.
What Orca said goes to OUT_DIR (the words heard, and Orca's whole log).

Usage: by_ear.py firefox|chromium SITE_DIR OUT_DIR
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
import shutil

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenario  # noqa: E402
from bidi import FIREFOX, PREFERENCES  # noqa: E402
from desktop import Desktop, DesktopError  # noqa: E402
from devtools import CHROMIUM  # noqa: E402
from scenario import Failure, check  # noqa: E402
from screen_reader import ScreenReader, ScreenReaderError  # noqa: E402

# How long the words a key brings may take on a loaded machine, and how long
# the page then stays quiet before the next key.
HEARD_WITHIN = 30
QUIET = 0.7


def firefox(profile, url):
    with open(os.path.join(profile, "user.js"), "w") as f:
        for name, value in PREFERENCES.items():
            f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    return [FIREFOX, "--profile", profile, "--no-remote", "--new-instance", "--width", "1280", "--height", "1024",
            url], "firefox"


def chromium(profile, url):
    # The page is in Japanese and Chromium's own words in English: no offer
    # to translate the page.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}}, f)
    return [CHROMIUM, "--no-sandbox", "--test-type", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-default-apps", "--disable-extensions",
            "--password-store=basic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            # Chromium builds its accessibility tree only where it is asked for.
            "--force-renderer-accessibility",
            "--window-position=0,0", "--window-size=1280,1024", f"--user-data-dir={profile}", url], "chromium"


BROWSERS = {"firefox": firefox, "chromium": chromium}


class Ear:
    """Keys typed on the desktop's keyboard, and what Orca said after each."""

    def __init__(self, desktop, reader):
        self.desktop = desktop
        self.speech = reader.speech
        self.heard = []

    def keys(self, *codes):
        """Presses and releases each key in turn; "Shift+Tab" holds Shift."""
        for code in codes:
            if code.startswith("Shift+"):
                key = code[len("Shift+"):]
                self.desktop.keys(("down", "ShiftLeft"), ("down", key), ("up", key), ("up", "ShiftLeft"))
            else:
                self.desktop.keys(("down", code), ("up", code))
            time.sleep(0.02)

    def type(self, text):
        for key in scenario.keys_of(text):
            self.keys(("Shift+" if key.shift else "") + key.code)

    def after(self, what, act, pattern, mark=None, loading=False):
        """Does `act`, then waits until Orca says words that are `pattern`
        (a regular expression, whole); they must be said once, and be all
        that is said but the keys' echoes, and for a page loading what Orca
        says of it. Returns the match."""
        mark = self.speech.mark() if mark is None else mark
        act()
        expected = re.compile(pattern)
        found, words = self.speech.wait(lambda said: next(filter(None, map(expected.fullmatch, said)), None),
                                        HEARD_WITHIN, mark)
        if not found:
            raise Failure(f"{what}: Orca never said /{pattern}/; it said {words}")
        time.sleep(QUIET)
        words = self.speech.words_since(mark)
        matching = [w for w in words if expected.fullmatch(w)]
        check(len(matching) == 1, f"{what}: Orca said it {len(matching)} times: {words}")
        if not loading:
            others = [w for w in words if not expected.fullmatch(w)]
            check(not others, f"{what}: Orca said more than the game's words: {others}")
        self.heard.append((what, words))
        print(f"  {what}: {found.group(0)}", flush=True)
        return found


def version_of(command):
    done = subprocess.run([command, "--version"], capture_output=True, text=True)
    return done.stdout.strip() or command


def play(ear, start_browser):
    """A whole game by ear from a fresh page load; returns what was heard at the start."""
    mark = ear.speech.mark()
    course = ear.after("the page loaded, the course window", start_browser,
                       "レベル設定。ランク([SABC]) 選択。決　　定 ボタン", mark=mark, loading=True)
    at_start = ear.speech.words_since(mark)
    # The page switched Orca to handing it the keys, no command pressed.
    switched = [w for w in at_start if w.startswith("Focus mode")]
    check(switched, f"Orca never handed the keys to the page: {at_start}")
    check(course.group(1) == "C", f"the course window opened on ランク{course.group(1)}")

    ear.after("Enter, the main window", lambda: ear.keys("Enter"), "QUORAVE。ｽﾍﾟｰｽｷｰでｽﾀｰﾄ")
    said = ear.after("Space, the first sentence", lambda: ear.keys("Space"), r"問題1。([^。]+)。([ -~]+)")
    sentence, romaji = said.group(1), said.group(2)
    ear.after("x and Enter, a wrong answer", lambda: (ear.type("x"), ear.keys("Enter")),
              "答えが違います。入力 x。" + re.escape(romaji))
    ear.after("F4, the sentence again and the box", lambda: ear.keys("F4"),
              f"QUORAVE。問題1。{re.escape(sentence)}。{re.escape(romaji)}。入力 x")
    ear.keys("Backspace")
    for number in range(2, 7):
        said = ear.after(f"{romaji} and Enter, sentence {number}", lambda: (ear.type(romaji), ear.keys("Enter")),
                         rf"問題{number}。([^。]+)。([ -~]+)")
        romaji = said.group(2)
    over = ear.after(f"{romaji} and Enter, the end", lambda: (ear.type(romaji), ear.keys("Enter")),
                     r"ゲーム終了。Final check [0-9]{2}分[0-9]{2}秒[0-9]{2}。SCORE：-?[0-9]+。ｽﾍﾟｰｽｷｰでもう一度")

    ear.after("F2, the input settings", lambda: ear.keys("F2"), "入力設定。しゃ。sha 選択")
    ear.after("Left", lambda: ear.keys("ArrowLeft"), "sya 未選択")
    ear.after("Space, sya chosen", lambda: ear.keys("Space"), "しゃ sya 選択")
    ear.after("Right", lambda: ear.keys("ArrowRight"), "sha 未選択")
    ear.after("Space, sha chosen again", lambda: ear.keys("Space"), "しゃ sha 選択")
    ear.after("Escape, the main window", lambda: ear.keys("Escape"), "QUORAVE。" + re.escape(over.group(0)))

    ear.after("F3, the course window", lambda: ear.keys("F3"), "レベル設定。ランクC 選択。決　　定 ボタン")
    ear.after("Shift+Tab", lambda: ear.keys("Shift+Tab"), "ランク。ランクC 選択")
    ear.after("Up", lambda: ear.keys("ArrowUp"), "ランクB 未選択")
    ear.after("Space, ランクB chosen", lambda: ear.keys("Space"), "ランクB 選択")
    ear.after("Tab", lambda: ear.keys("Tab"), "ランクC 未選択")
    ear.after("Tab", lambda: ear.keys("Tab"), "決　　定 ボタン")
    ear.after("Enter, the main window", lambda: ear.keys("Enter"), "QUORAVE。" + re.escape(over.group(0)))
    ear.after("Space, a game of ランクB", lambda: ear.keys("Space"), r"問題1。([^。]+)。([ -~]+)")
    return at_start


def main(arguments):
    if len(arguments) != 3 or arguments[0] not in BROWSERS:
        print(__doc__, file=sys.stderr)
        return 2
    name, site_source, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    served = scenario.ServedCopy(site_source, f"quorave-by-ear-{name}-")
    profile = tempfile.mkdtemp(prefix=f"quorave-by-ear-{name}-profile-")
    step = scenario.Steps(f"web {name} with Orca")
    browser = None
    ear = None
    try:
        with Desktop() as desktop, ScreenReader(desktop) as reader:
            command, klass = BROWSERS[name](profile, served.server.url())
            print(f"  {version_of(command[0])}, {version_of('orca')}", flush=True)
            ear = Ear(desktop, reader)

            def start_browser():
                nonlocal browser
                browser = subprocess.Popen(command, env=reader.env(), stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                desktop.focus(desktop.window_of(klass, timeout=60))

            try:
                step("a whole game by ear")
                at_start = play(ear, start_browser)
                print("  at the start Orca said: " + " / ".join(at_start))
                everything = ear.speech.words_since(0)
                left = [w for w in everything if "ライセンス" in w]
                check(not left, f"the game's page was left: {left}")
            finally:
                if browser and browser.poll() is None:
                    browser.terminate()
                    try:
                        browser.wait(10)
                    except subprocess.TimeoutExpired:
                        browser.kill()
                        browser.wait()
                reader.keep_log(os.path.join(out_dir, "orca-debug.log"))
                with open(os.path.join(out_dir, "heard.txt"), "w", encoding="utf-8") as f:
                    for what, words in ear.heard:
                        f.write(f"{what}:\n" + "".join(f"    {w}\n" for w in words))
        step("done")
        print(f"web {name} with Orca: passed")
        return 0
    except (Failure, DesktopError, ScreenReaderError) as failure:
        print(f"web {name} with Orca: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        served.close()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
