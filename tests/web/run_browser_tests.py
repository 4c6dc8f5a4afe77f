#!/usr/bin/python3
"""Runs the browser's test program (quorave_browser_tests) in headless
Chromium, from a server of its own on 127.0.0.1, and prints what it prints.
Exits 0 when every test passed, 1 otherwise (2 when it could not run).

Usage: run_browser_tests.py BUILD_DIR FONTS_DIR [SUITE]
BUILD_DIR holds quorave_browser_tests.js and .wasm; FONTS_DIR the page's
fonts; SUITE (a test class, TestGameWindow ...) runs that test alone.
"""

import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, DevToolsError  # noqa: E402

TIMEOUT_SECONDS = 30 * 60


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder):
    """A server for the folder on 127.0.0.1, on a free port."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main(arguments):
    if len(arguments) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    build_dir, fonts_dir = arguments[:2]
    suite = arguments[2] if len(arguments) == 3 else None
    site = tempfile.mkdtemp(prefix="quorave-browser-tests-")
    try:
        for name in ("quorave_browser_tests.js", "quorave_browser_tests.wasm"):
            os.symlink(os.path.abspath(os.path.join(build_dir, name)), os.path.join(site, name))
        os.symlink(os.path.abspath(fonts_dir), os.path.join(site, "fonts"))
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "runner.html"), site)
        server = serve(site)
        url = f"http://127.0.0.1:{server.server_address[1]}/runner.html" + (f"?suite={suite}" if suite else "")
        started = time.monotonic()
        with Browser() as browser:
            browser.send("Page.navigate", url=url)
            printed = 0
            while True:
                lines = browser.evaluate("window.testOutput ? window.testOutput.slice(%d) : []" % printed) or []
                for line in lines:
                    print(line, flush=True)
                printed += len(lines)
                done = browser.evaluate("window.testsDone")
                if done is not None and not browser.evaluate("window.testOutput.length > %d" % printed):
                    break
                if time.monotonic() - started > TIMEOUT_SECONDS:
                    print(f"run_browser_tests: no end after {TIMEOUT_SECONDS} s", file=sys.stderr)
                    return 1
                browser.pump(0.2)
        print(f"run_browser_tests: {done['suites']} tests in {time.monotonic() - started:.0f} s, "
              f"{done['failed']} failed {done['names']}".rstrip(), flush=True)
        return 0 if done["failed"] == 0 and done["suites"] > 0 else 1
    except DevToolsError as error:
        print(f"run_browser_tests: {error}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(site, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
