#!/usr/bin/python3
"""What a first visit to the site transfers: every file the browser asks the
server for, the page's own and the service worker's (which keeps them all),
each as it is, compressed with gzip -9 and with brotli -q 11, as a host that
compresses would send it.

Usage: transfer.py SITE_DIR
"""

import functools
import gzip
import http.server
import os
import subprocess
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from devtools import Browser  # noqa: E402

asked = set()


class RecordingHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def do_GET(self):
        path = urllib.parse.urlparse(self.path).path
        asked.add("index.html" if path.endswith("/") else path.lstrip("/"))
        super().do_GET()

    def log_message(self, *args):
        pass


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    site = arguments[0]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(RecordingHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        with Browser() as browser:
            browser.send("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/")
            browser.wait_for("document.getElementById('loading') && document.getElementById('loading').hidden", 120)
            browser.wait_for("caches.keys().then((k) => k.length === 1)", 60, await_promise=True)
            browser.pump(2)
    finally:
        server.shutdown()
        server.server_close()
    totals = [0, 0, 0]
    print(f"{'file':34} {'bytes':>10} {'gzip -9':>10} {'brotli':>10}")
    for name in sorted(asked):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        sizes = [len(data), len(gzip.compress(data, 9, mtime=0)),
                 len(subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True, check=True).stdout)]
        totals = [t + s for t, s in zip(totals, sizes)]
        print(f"{name:34} {sizes[0]:>10,} {sizes[1]:>10,} {sizes[2]:>10,}")
    print(f"{'all ' + str(len(asked)) + ' files':34} {totals[0]:>10,} {totals[1]:>10,} {totals[2]:>10,}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
