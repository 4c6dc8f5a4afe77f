#!/usr/bin/python3
"""The browser game as a player meets it: the site served from 127.0.0.1,
driven in headless Chromium over the DevTools protocol. The steps every
browser takes are tests/web/scenario.py's (play.py takes them in Firefox
and WebKit); Chromium's protocol reaches further, and checks more:

  1. The page loads (progress bar, then the course window), each font in
     the game's files under its own name; the manifest makes it
     installable. The course window is dragged by its title bar.
  2. Enter opens the main window; F3 shows the course window where it was
     dragged, Enter goes back. A whole game of six sentences: each
     target is read from the page's live region, typed key by key, answered
     with Enter; a wrong answer first, which beeps through Web Audio. F12
     and Control C are left to the browser.
  3. A held K lights its cap, ろ and ￥ two caps of their own; F2 opens the
     input settings, centred, where a spelling chosen is said, and Escape
     closes it; F3 the course window, where a course chosen is said.
  4. The page changes size: the window stays centred. The licences page.
  5. ?mute: keys and wrong answers make no sound.
  6. The service worker: with the server stopped, a reload still starts the
     game; a script injected into the page is refused by its security
     policy; a new version, once published, is what the next visit plays.
  7. Closing the main window ends the game: the page says so, no empty
     canvas; its button starts the game again.
  8. A touch screen on Windows: the answer box tapped and clicked, Qt's
     own hidden text field stays out of the page and never takes the focus.
  9. A font or the program missing on the server, or no WebAssembly: the
     page says so.
No page may throw, leave a promise rejected or break its security policy
(the test's recorder, scenario.RECORDER, runs before the page's scripts).
Each time a window is shown or closed, the keyboard must be on the canvas,
which is not editable, with nothing editable in the page to take it, so
that an input method left on has nowhere to compose.
A screenshot of each window goes to OUT_DIR (course-window.png,
main-window.png, settings-window.png).

Usage: smoke.py SITE_DIR OUT_DIR
"""

import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
TREE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import scenario  # noqa: E402
from devtools import Browser, DevToolsError  # noqa: E402
from pages import ChromiumPage, PageError  # noqa: E402
from scenario import ENTER, SPACE, Failure, check, count_beeps, frame_of_now, press_named, wait_for_game  # noqa: E402

CONTROL = 2  # the DevTools protocol's modifier bit for Control

# Keeps the module the page hands the runtime (window.quoraveModule), for a
# look into the game's files: the runtime's factory is wrapped as it is
# defined.
KEEP_MODULE = """
Object.defineProperty(window, "createQtAppInstance", {configurable: true, set(factory) {
  Object.defineProperty(window, "createQtAppInstance", {configurable: true, writable: true,
    value: (module) => { window.quoraveModule = module; return factory(module); }});
}});
"""

# Keeps every text field made, in the page or out of it (window.quoraveFields).
KEEP_TEXT_FIELDS = """
window.quoraveFields = [];
const createElement = Document.prototype.createElement;
Document.prototype.createElement = function (...args) {
  const element = createElement.apply(this, args);
  if (element instanceof HTMLInputElement)
    window.quoraveFields.push(element);
  return element;
};
"""

# Whether the game's file NAME in /fonts holds the bytes of the site's.
SAME_FONT = """
fetch("fonts/%s").then((response) => response.arrayBuffer()).then((bytes) => {
  const served = new Uint8Array(bytes);
  const written = window.quoraveModule.FS.readFile("/fonts/%s");
  return served.length === written.length && served.every((byte, i) => byte === written[i]);
})
"""


def cache_name(site):
    """The cache the site's service worker keeps its files in."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        found = re.search(r'const cacheName = "([^"]+)"', f.read())
    check(found is not None, "the service worker names no cache")
    return found.group(1)


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    site_source, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    served = scenario.ServedCopy(site_source, "quorave-smoke-")
    work, site, server = served.work, served.site, served.server
    step = scenario.Steps("web smoke")

    try:
        with Browser(width=1280, height=1024) as browser:
            page = ChromiumPage(browser)
            print("  " + browser.send("Browser.getVersion")["product"].replace("/", " "))
            browser.send("Page.enable")
            browser.send("Runtime.enable")
            page.add_preload(scenario.RECORDER)
            page.add_preload(KEEP_MODULE)

            step("page and course window")
            scenario.open_game(page, server.url())
            course_frame = scenario.check_course_window(page, os.path.join(out_dir, "course-window.png"), work)
            # The player drags the course window by its title bar.
            left, top = course_frame[0] + 60, course_frame[1] + 10
            for kind, x, y in (("mousePressed", left, top), ("mouseMoved", left + 150, top + 120),
                               ("mouseMoved", left + 300, top + 240), ("mouseReleased", left + 300, top + 240)):
                browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                             buttons=0 if kind == "mouseReleased" else 1, clickCount=1)
            page.pump(0.5)
            moved = frame_of_now(page, work)
            check(moved[:2] == (course_frame[0] + 300, course_frame[1] + 240) and moved[2:] == course_frame[2:],
                  f"the course window dragged from {course_frame} is at {moved}")
            scenario.check_nowhere_to_compose(page, "the course window dragged")
            for name in sorted(os.listdir(os.path.join(site, "fonts"))):
                check(browser.evaluate(SAME_FONT % (name, name), await_promise=True) is True,
                      f"the game's /fonts/{name} is not the site's fonts/{name}")
            errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
            check(not errors, f"the page cannot be installed as an app: {errors}")
            manifest = browser.send("Page.getAppManifest")
            check("QUORAVE" in manifest.get("data", ""), "no manifest naming QUORAVE")
            check(browser.evaluate("document.getElementById('announcements').tabIndex") < 0,
                  "the live region is in the tab order")

            step("main window and a whole game")
            main_frame = scenario.open_main_window(page, os.path.join(out_dir, "main-window.png"), work)
            # The course window, moved by the player before, comes back (F3)
            # where the player put it: down and right of the main window.
            press_named(page, scenario.F3)
            page.pump(0.5)
            both = frame_of_now(page, work)
            check(both[0] + both[2] == moved[0] + moved[2] and both[1] + both[3] == moved[1] + moved[3],
                  f"the course window moved to {moved} came back within {both}")
            scenario.check_nowhere_to_compose(page, "the dragged course window back (F3)")
            press_named(page, ENTER)
            page.pump(0.5)
            scenario.check_nowhere_to_compose(page, "the main window again (決　　定)")
            scenario.play_a_game(page, main_frame, work)
            # F12 and a shortcut (Control held) are the browser's too.
            browser.press("F12", "F12", 123)
            browser.press("c", "KeyC", 67, None, CONTROL)
            browser.pump(0.2)
            kept = scenario.kept_keys(page)
            check(kept.get("F12") is False and kept.get("KeyC") is False, f"F12 or Control C kept from the browser: {kept}")

            step("held keys light their caps")
            scenario.held_caps(page, main_frame, work)

            step("F2 opens the input settings, F3 the course window")
            settings_frame = scenario.settings_and_courses(page, out_dir, work)
            # Nothing of the game's places the settings window: the page centres it.
            width, height = browser.evaluate("[innerWidth, innerHeight]")
            centre = (settings_frame[0] + settings_frame[2] / 2, settings_frame[1] + settings_frame[3] / 2)
            check(abs(centre[0] - width / 2) <= 2 and abs(centre[1] - height / 2) <= 2,
                  f"the settings window is at {settings_frame} on a page of {width} x {height}")

            step("the page changes size: the window stays centred")
            browser.send("Emulation.setDeviceMetricsOverride", width=900, height=700, deviceScaleFactor=1, mobile=False)
            browser.pump(1)
            frame = frame_of_now(page, work)
            browser.send("Emulation.clearDeviceMetricsOverride")
            browser.pump(1)
            centre = (frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
            check(abs(centre[0] - 450) <= 2 and abs(centre[1] - 350) <= 2, f"in 900 x 700 the window is at {frame}")
            scenario.check_nowhere_to_compose(page, "the page resized")
            scenario.check_clean(page)

            step("the licences page")
            scenario.licences_page(page, server)

            step("?mute")
            page.navigate(server.url("?mute"))
            wait_for_game(page)
            scenario.check_nowhere_to_compose(page, "the course window with ?mute")
            press_named(page, ENTER)
            press_named(page, SPACE)
            scenario.wait_for_announcement(page, r"問題1。.*")
            page.type(scenario.keys_of("x"))
            press_named(page, ENTER)
            scenario.wait_for_announcement(page, r"答えが違います。.*")
            check(count_beeps(page) == 0, "?mute still made sounds")

            step("offline: the server stopped, a reload starts the game")
            scenario.offline_restart(page, server, work)

            step("a script injected into the page is refused")
            refused = scenario.injected_script_refused(page)
            scenario.check_clean(page, allowed_violations=refused)

            step("a new version is played on the next visit")
            with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
                html = f.read()
            with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
                f.write(html.replace("<title>QUORAVE</title>", "<title>QUORAVE</title><meta name=\"quorave-next\" content=\"1\">"))
            # The service worker written again as the build writes it, from
            # the tree's template: the new version's cache is its own.
            old_cache = cache_name(site)
            subprocess.run([sys.executable, os.path.join(TREE, "scripts/web/service-worker.py"), site,
                            os.path.join(TREE, "packaging/web/sw.js.in")], check=True)
            new_cache = cache_name(site)
            check(new_cache != old_cache, f"a new version keeps the old version's cache, {old_cache}")
            server.start()
            scenario.leave_document(page)
            page.navigate(server.url())
            wait_for_game(page)
            check(browser.evaluate("document.querySelector('meta[name=quorave-next]') !== null"),
                  "the next visit did not play the new version")
            scenario.check_nowhere_to_compose(page, "the new version's course window")
            browser.wait_for("caches.keys().then((k) => k.join(' ') === %s)" % json.dumps(new_cache), 30,
                             await_promise=True)

            step("closing the main window ends the game")
            press_named(page, ENTER)
            browser.pump(1)
            scenario.check_nowhere_to_compose(page, "the new version's main window")
            frame = frame_of_now(page, work)
            # The close box, at the right of the title bar.
            browser.click(frame[0] + frame[2] - 14, frame[1] + 12)
            browser.wait_for("!document.getElementById('message').hidden", 10)
            text = browser.evaluate("document.getElementById('message-text').textContent")
            check("終了" in text, f"the page says {text!r} at the end")
            check(browser.evaluate("document.getElementById('screen').hidden"), "the canvas stayed at the end")
            scenario.check_nowhere_to_compose(page, "the game ended", focus="#again")
            scenario.check_clean(page)
            # Its button, which has the focus, starts the game again.
            press_named(page, ENTER)
            wait_for_game(page, 60)
            scenario.check_nowhere_to_compose(page, "the course window, the game started again")
            scenario.check_clean(page)

            exceptions = [e for e in browser.events if e["method"] == "Runtime.exceptionThrown"]
            check(not exceptions, f"the page threw: {exceptions[:1]}")

        step("at a device-pixel ratio of 2")
        with Browser(width=1280, height=1024, scale=2) as browser:
            page = ChromiumPage(browser)
            page.navigate(server.url())
            wait_for_game(page)
            frame = frame_of_now(page, work)
            check(abs(frame[2] - 2 * course_frame[2]) <= 2 and abs(frame[3] - 2 * course_frame[3]) <= 2,
                  f"at 2 the course window is {frame}, at 1 {course_frame}")
            scenario.check_nowhere_to_compose(page, "the course window at a ratio of 2")
            scenario.shot_of_window(page, os.path.join(work, "course-window-x2.png"), work)

        step("a touch screen: Qt's own text field never takes the focus")
        # Where the page has a touch screen, Qt's platform makes a hidden
        # text field for the on-screen keyboard, which on Windows it puts
        # into the canvas and focuses whenever a line edit asks for that
        # keyboard. The answer box is tapped and clicked there.
        with Browser(width=1280, height=1024) as browser:
            page = ChromiumPage(browser)
            browser.send("Page.enable")
            browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            browser.send("Emulation.setUserAgentOverride", userAgent=browser.evaluate("navigator.userAgent"),
                         platform="Win32")
            page.add_preload(scenario.RECORDER)
            page.add_preload(KEEP_TEXT_FIELDS)
            page.navigate(server.url())
            wait_for_game(page)
            check(page.evaluate("window.quoraveFields.length") == 1,
                  f"on a touch screen Qt made {page.evaluate('window.quoraveFields.length')} text fields, not its one")
            main_frame = scenario.open_main_window(page, os.path.join(work, "main-touch.png"), work)
            press_named(page, SPACE)
            scenario.wait_for_announcement(page, r"問題1。.*")
            x, y = scenario.client_origin(main_frame)
            box = (x + scenario.ANSWER_BOX[0] + 20, y + scenario.ANSWER_BOX[1] + scenario.ANSWER_BOX[3] // 2)
            browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": box[0], "y": box[1]}])
            browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            browser.pump(0.3)
            browser.click(*box)
            browser.pump(0.3)
            page.type(scenario.keys_of("x"))
            press_named(page, ENTER)
            scenario.wait_for_announcement(page, r"答えが違います。.*")
            scenario.check_nowhere_to_compose(page, "the answer box tapped on a touch screen")
            check(page.evaluate("window.quoraveFields.every((field) => !field.isConnected)"),
                  "Qt's text field was put into the page")
            scenario.check_clean(page)

        step("what the page says where the game cannot run")
        # A file the server does not have is not taken for the file.
        font = sorted(os.listdir(os.path.join(site, "fonts")))[0]
        os.remove(os.path.join(site, "fonts", font))
        with Browser() as browser:
            browser.send("Page.navigate", url=server.url())
            browser.wait_for("!document.getElementById('message').hidden", 60)
            text = browser.evaluate("document.getElementById('message-text').textContent")
            check("読み込めませんでした" in text, f"with no {font} the page says {text!r}")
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
    except (Failure, DevToolsError, PageError) as failure:
        print(f"web smoke: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        served.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
