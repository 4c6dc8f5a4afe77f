#!/usr/bin/python3
"""From navigation to the first window's first paint, in headless Chromium:
the game's site against the same site playing a bare Qt window
(bench_bare_window, built and linked as the game is), taking turns, each
visit cold (a new browser profile: nothing cached) and then warm (the same
profile visiting again: the service worker's cache). Also, on the last warm
visit of each: the tab's memory once the window is up (the renderer's
proportional set size), and for the game, idle on its main window, the
animation frames and timers the page runs in 10 s, the renderer's CPU and
the tab's memory then.

The first paint is the first WebGL draw of the page, which Qt's platform
makes when it first composes the shown window.

Usage: startup.py SITE_DIR BARE_JS BARE_WASM [ROUNDS]
"""

import functools
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from devtools import Browser  # noqa: E402

# Kept on the page before anything of it runs: when the first WebGL draw
# happened, and how many animation frames and timer callbacks ran.
PROBE = """
(() => {
  window.quoraveProbe = { firstDraw: null, frames: 0, timers: 0 };
  for (const Context of [WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!Context) continue;
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = Context.prototype[name];
      Context.prototype[name] = function (...args) {
        if (window.quoraveProbe.firstDraw === null)
          window.quoraveProbe.firstDraw = performance.now();
        return draw.apply(this, args);
      };
    }
  }
  const frame = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frame((t) => { window.quoraveProbe.frames++; callback(t); });
  for (const name of ["setTimeout", "setInterval"]) {
    const set = window[name];
    window[name] = (callback, ...rest) => set((...args) => {
      window.quoraveProbe.timers++;
      return typeof callback === "function" ? callback(...args) : undefined;
    }, ...rest);
  }
})();
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def renderer_pss_kib(browser):
    """The proportional set size of the page's renderer, in KiB: the largest
    of the browser's renderers (the others are spares, kept ready)."""
    sizes = [0]
    for pid in browser.renderers():
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                sizes.append(sum(int(line.split()[1]) for line in f if line.startswith("Pss:")))
        except OSError:
            pass
    return max(sizes)


def visit(browser, url):
    browser.send("Page.navigate", url=url)
    return browser.wait_for("window.quoraveProbe && window.quoraveProbe.firstDraw", 120, 0.01)


def measure(url, game):
    """(cold ms, warm ms, PSS KiB, idle frames, idle timers, idle CPU s) of one site."""
    with Browser(width=1280, height=1024) as browser:
        browser.send("Page.enable")
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        cold = visit(browser, url)
        # The service worker has the files before the warm visit.
        browser.wait_for("navigator.serviceWorker.controller !== null", 60)
        browser.wait_for("caches.keys().then((k) => k.length === 1)", 60, await_promise=True)
        browser.pump(1)
        warm = visit(browser, url)
        browser.pump(2)
        pss = renderer_pss_kib(browser)
        frames = timers = cpu = None
        if game:
            # The main window, waiting for Space: then nothing should run.
            browser.press("Enter", "Enter", 13, "\r")
            browser.pump(3)
            before = browser.evaluate("[quoraveProbe.frames, quoraveProbe.timers]")
            cpu_before = renderer_cpu(browser)
            browser.pump(10)
            after = browser.evaluate("[quoraveProbe.frames, quoraveProbe.timers]")
            frames, timers = after[0] - before[0], after[1] - before[1]
            cpu = renderer_cpu(browser) - cpu_before
            pss_main = renderer_pss_kib(browser)
            return cold, warm, pss, frames, timers, cpu, pss_main
        return cold, warm, pss, frames, timers, cpu, None


def renderer_cpu(browser):
    """The CPU time the browser's renderers have used, in seconds."""
    ticks = 0
    for pid in browser.renderers():
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return ticks / os.sysconf("SC_CLK_TCK")


def main(arguments):
    if len(arguments) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    site, bare_js, bare_wasm = arguments[:3]
    rounds = int(arguments[3]) if len(arguments) == 4 else 5
    work = tempfile.mkdtemp(prefix="quorave-startup-")
    try:
        game_site = os.path.join(work, "game")
        bare_site = os.path.join(work, "bare")
        shutil.copytree(site, game_site)
        shutil.copytree(site, bare_site)
        shutil.copy(bare_js, os.path.join(bare_site, "quorave.js"))
        shutil.copy(bare_wasm, os.path.join(bare_site, "quorave.wasm"))
        results = {"game": [], "bare": []}
        for round_ in range(rounds):
            for name in ("game", "bare") if round_ % 2 == 0 else ("bare", "game"):
                server = serve(game_site if name == "game" else bare_site)
                try:
                    results[name].append(measure(f"http://127.0.0.1:{server.server_address[1]}/", name == "game"))
                finally:
                    server.shutdown()
                    server.server_close()
                print(f"round {round_ + 1} {name}: cold {results[name][-1][0]:.0f} ms, warm {results[name][-1][1]:.0f} ms",
                      flush=True)
        median = {name: [statistics.median(r[i] for r in results[name]) for i in range(3)] for name in results}
        game, bare = median["game"], median["bare"]
        print(f"first paint, cold: game {game[0]:.0f} ms, bare Qt window {bare[0]:.0f} ms, ratio {game[0] / bare[0]:.2f}")
        print(f"first paint, warm: game {game[1]:.0f} ms, bare Qt window {bare[1]:.0f} ms, ratio {game[1] / bare[1]:.2f}")
        print(f"renderer memory (PSS) with the first window up: game {game[2] / 1024:.1f} MiB, "
              f"bare Qt window {bare[2] / 1024:.1f} MiB")
        idle = results["game"]
        print(f"renderer memory (PSS), the game idle on its main window: "
              f"{statistics.median(r[6] for r in idle) / 1024:.1f} MiB")
        print("idle on the main window, 10 s: animation frames " + ", ".join(str(r[3]) for r in idle)
              + "; timers " + ", ".join(str(r[4]) for r in idle)
              + "; renderer CPU " + ", ".join(f"{r[5] * 1000:.0f} ms" for r in idle))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
