#!/usr/bin/env python3
"""Writes a site's service worker from its template: the files a visit
loads (the page and every file it names, each address carrying its
content's hash) and a cache named after all of them, so that each version
of the site has a cache of its own.

Usage: service-worker.py SITE TEMPLATE   (writes SITE/sw.js)
"""
import hashlib
import json
import os
import re
import sys


def hashed(site, path):
    with open(os.path.join(site, path), "rb") as f:
        return f"{path}?v={hashlib.sha256(f.read()).hexdigest()[:12]}"


def precache(site):
    files = ["./"]
    files += [hashed(site, p) for p in ("page.js", "page.css", "quorave.js", "quorave.wasm")]
    files.append("manifest.webmanifest")
    files += [hashed(site, f"icons/quorave-{size}.png") for size in (32, 192, 512)]
    files += [hashed(site, f"fonts/{font}")
              for font in ("quorave-gothic.ttf", "quorave-sans.ttf", "quorave-sans-bold.ttf")]
    return files


def cache_key(site, files):
    # The page and the manifest name no hash of their own: their contents
    # count too.
    pages = [hashlib.sha256(open(os.path.join(site, p), "rb").read()).hexdigest()
             for p in ("index.html", "manifest.webmanifest")]
    text = "".join(line + "\n" for line in files + pages)
    return hashlib.sha256(text.encode()).hexdigest()[:16]


def main():
    site, template = sys.argv[1:]
    files = precache(site)
    text = open(template, encoding="utf-8").read()
    text = text.replace("@CACHE_KEY@", cache_key(site, files))
    text = text.replace("@PRECACHE@", "[" + ", ".join(json.dumps(f) for f in files) + "]")
    left = re.search(r"@[A-Z0-9_]+@", text)
    if left:
        sys.exit(f"{template}: {left.group(0)} not filled")
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
