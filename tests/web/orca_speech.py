"""What Orca said, read back from its debug log: each utterance it sent to
speech ("SPEECH OUTPUT" lines), and what it read while reading a page
through ("WEB SAY ALL" lines, which the former leave out), in order.

Speech(log).mark() is a place in the log; since(mark) the utterances
after it; an utterance is a key's echo ("key" set) or words.
"""

import collections
import re
import time

Utterance = collections.namedtuple("Utterance", "time text key")

# A line that starts a record: its time, then what it is.
_START = re.compile(r"^(?:(?P<time>\d+:\d\d:\d\d(?:\.\d+)?) - )?(?P<kind>SPEECH OUTPUT|WEB SAY ALL): (?P<rest>.*)$")
# A record's text goes on over lines indented as far as its first line's text.
_CONTINUED = " " * 18
# After the quoted text of speech: the voice, then its settings; a key's
# echo has a space before them.
_SPEECH_END = re.compile(r"'(?P<voice> voice=\w+)?(?P<gap> ?)[\[{].*$", re.S)
# After the quoted text read through: the offsets read.
_SAY_ALL = re.compile(r"^\[[^\]]*\] '(?P<text>.*)' \(\d+-\d+, current: -?\d+\)$", re.S)


def parse(lines):
    """The utterances of the log's lines, in order."""
    said = []
    i = 0
    while i < len(lines):
        start = _START.match(lines[i])
        i += 1
        if not start:
            continue
        record = start.group("rest")
        while i < len(lines) and lines[i].startswith(_CONTINUED) and not _START.match(lines[i].lstrip()):
            record += "\n" + lines[i][len(_CONTINUED):]
            i += 1
        if start.group("kind") == "WEB SAY ALL":
            read = _SAY_ALL.match(record)
            if read:
                said.append(Utterance(start.group("time"), read.group("text"), False))
            continue
        if not record.startswith("'"):
            continue
        # The last quote that only voice and settings follow closes the text.
        for end in range(len(record) - 1, 0, -1):
            tail = record[end] == "'" and _SPEECH_END.fullmatch(record, end)
            if tail:
                said.append(Utterance(start.group("time"), record[1:end],
                                      bool(tail.group("gap")) and not tail.group("voice")))
                break
        else:
            # Said with nothing after it (no speech server): up to its quote.
            said.append(Utterance(start.group("time"), record[1:-1] if record.endswith("'") else record[1:], False))
    return said


class Speech:
    def __init__(self, log):
        self.log = log

    def mark(self):
        """The log's end now."""
        try:
            with open(self.log, "rb") as f:
                return f.seek(0, 2)
        except OSError:
            return 0

    def since(self, mark=0):
        """What Orca said after the mark (whole lines only)."""
        try:
            with open(self.log, "rb") as f:
                f.seek(mark)
                data = f.read()
        except OSError:
            return []
        data = data[: data.rfind(b"\n") + 1].decode("utf-8", "replace")
        return parse(data.split("\n"))

    def words_since(self, mark=0):
        """The words said after the mark, keys' echoes left out."""
        return [u.text for u in self.since(mark) if not u.key]

    def wait(self, condition, timeout, mark=0, poll=0.05):
        """Waits until condition(words said since the mark) is true, at most
        `timeout` seconds; returns its last value and the words."""
        deadline = time.monotonic() + timeout
        while True:
            words = self.words_since(mark)
            result = condition(words)
            if result or time.monotonic() > deadline:
                return result, words
            time.sleep(poll)
