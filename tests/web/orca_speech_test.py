#!/usr/bin/python3
"""What tests/web/orca_speech.py reads out of Orca's debug log, line by
line as Orca 43 writes them: its speech, a key's echo, another voice, text
with quotes and line breaks, what it reads through a page; and only whole
lines after a mark."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_speech import Speech, parse  # noqa: E402

SETTINGS = "{'established': False}"

# Log lines, and what was said: (text, whether a key's echo).
CASES = [
    ("words", [f"23:15:39.918641 - SPEECH OUTPUT: 'レベル設定。ランクC 選択。決　　定 ボタン'{SETTINGS}"],
     [("レベル設定。ランクC 選択。決　　定 ボタン", False)]),
    ("a key's echo", [f"23:15:41.000001 - SPEECH OUTPUT: 'return ' {SETTINGS}"], [("return ", True)]),
    ("another voice", [f"23:15:41.000001 - SPEECH OUTPUT: 'QUORAVE' voice=uppercase{SETTINGS}"],
     [("QUORAVE", False)]),
    ("quotes in the text", [f"23:15:41.000001 - SPEECH OUTPUT: 'it's 'here''{SETTINGS}"], [("it's 'here'", False)]),
    ("a line break", ["23:15:41.000001 - SPEECH OUTPUT: 'first line", " " * 18 + f"second line'{SETTINGS}"],
     [("first line\nsecond line", False)]),
    ("no voice settings", ["SPEECH OUTPUT: 'said all'"], [("said all", False)]),
    ("read through a page",
     ["23:15:40.196722 - WEB SAY ALL: [link | 自由ソフトウェア] '自由ソフトウェア (GPL-3.0-or-later)' (0-34, current: 0)"],
     [("自由ソフトウェア (GPL-3.0-or-later)", False)]),
    ("what a page holds, not said",
     ["23:15:40.196722 - WEB SAY ALL CONTENT: 2. [link | x] 'x' (0-34)"], []),
    ("other lines", ["23:15:40.1 - SPEECH DISPATCHER: Speaking '<speak>x</speak>'", "SPEECH: Initializing"], []),
    ("in order",
     [f"1:00:00.1 - SPEECH OUTPUT: 'x ' {SETTINGS}", "1:00:00.2 - WEB SAY ALL: [canvas | ] 'canvas' (0-1, current: 0)",
      f"1:00:00.3 - SPEECH OUTPUT: '答えが違います。入力 x。tomogui'{SETTINGS}"],
     [("x ", True), ("canvas", False), ("答えが違います。入力 x。tomogui", False)]),
]


class TestOrcaSpeech(unittest.TestCase):
    def test_lines(self):
        for name, lines, said in CASES:
            with self.subTest(name):
                self.assertEqual([(u.text, u.key) for u in parse(lines)], said)

    def test_since_a_mark(self):
        with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False, encoding="utf-8") as log:
            log.write(f"SPEECH OUTPUT: 'before'{SETTINGS}\n")
        try:
            speech = Speech(log.name)
            mark = speech.mark()
            with open(log.name, "a", encoding="utf-8") as f:
                f.write(f"SPEECH OUTPUT: 'after' {SETTINGS}\nSPEECH OUTPUT: 'not yet whole")
            self.assertEqual([(u.text, u.key) for u in speech.since(mark)], [("after", True)])
            self.assertEqual(speech.words_since(0), ["before"])
        finally:
            os.unlink(log.name)


if __name__ == "__main__":
    unittest.main()
