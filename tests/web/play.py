#!/usr/bin/python3
"""The site played in Firefox ESR (over WebDriver BiDi) or WebKitGTK's
MiniBrowser (through WebKitWebDriver), each in a real window on an X server
of its own with a Japanese keyboard and a silent sound output
(tests/web/desktop.py), its keys typed on that keyboard:

  1. the page loads to the course window; Enter opens the main window;
  2. a whole game of six sentences, each read from the live region, with a
     wrong answer first, which starts a sound through Web Audio;
  3. a held K lights its cap, and ろ and ￥ two caps of their own;
  4. F2 opens the input settings, F3 the course window; Space, Backspace,
     Tab, Enter, F2, F3 and Escape are kept from the browser;
  5. the licences page;
  6. with the server stopped, a reload starts the game from the service
     worker;
  7. a script injected into the page is refused by its security policy.
No page may throw, leave a promise rejected or break its security policy
(the test's recorder runs before the page's scripts: as a BiDi preload
script in Firefox, as the first script the test's server puts into each
page in WebKit). Each time a window is shown or closed, the keyboard must
be on the canvas, which is not editable, with nothing editable in the page
to take it. Screenshots go to OUT_DIR.

Usage: play.py firefox|webkit SITE_DIR OUT_DIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenario  # noqa: E402
from bidi import BiDiError, Firefox  # noqa: E402
from desktop import Desktop, DesktopError  # noqa: E402
from pages import DesktopPage, PageError  # noqa: E402
from scenario import Failure, check  # noqa: E402
from webdriver import WebDriverError, WebKit  # noqa: E402

BROWSERS = {"firefox": lambda desktop, server: Firefox(desktop),
            "webkit": lambda desktop, server: WebKit(desktop, server)}


def main(arguments):
    if len(arguments) != 3 or arguments[0] not in BROWSERS:
        print(__doc__, file=sys.stderr)
        return 2
    name, site_source, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    served = scenario.ServedCopy(site_source, f"quorave-{name}-")
    work, server = served.work, served.server
    step = scenario.Steps(f"web {name}")

    try:
        with Desktop() as desktop:
            browser = BROWSERS[name](desktop, server)
            try:
                print(f"  {browser.version}")
                page = DesktopPage(browser, desktop)
                page.add_preload(scenario.RECORDER)

                step("page and course window")
                scenario.open_game(page, server.url())
                ratio = page.evaluate("window.devicePixelRatio")
                check(ratio == 1, f"the page's device-pixel ratio is {ratio}")
                scenario.check_course_window(page, os.path.join(out_dir, "course-window.png"), work)

                step("main window and a whole game")
                main_frame = scenario.open_main_window(page, os.path.join(out_dir, "main-window.png"), work)
                scenario.play_a_game(page, main_frame, work)

                step("held keys light their caps")
                scenario.held_caps(page, main_frame, work)

                step("F2 opens the input settings, F3 the course window")
                scenario.settings_and_courses(page, out_dir, work)
                scenario.check_clean(page)

                step("the licences page")
                scenario.licences_page(page, server)

                step("offline: the server stopped, a reload starts the game")
                scenario.open_game(page, server.url())
                scenario.check_nowhere_to_compose(page, "the course window, the page opened again")
                scenario.offline_restart(page, server, work)

                errors = browser.console_errors()
                check(not errors, f"the browser's console has errors: {errors[:3]}")

                step("a script injected into the page is refused")
                refused = scenario.injected_script_refused(page)
                scenario.check_clean(page, allowed_violations=refused)
            finally:
                browser.close()
        step("done")
        print(f"web {name}: passed")
        return 0
    except (Failure, PageError, BiDiError, WebDriverError, DesktopError) as failure:
        print(f"web {name}: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        served.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
