#!/usr/bin/python3
"""Mutation testing by hand-picked faults: each fault of FAULTS is put into
its file alone, COMMAND is run, and the file is put back. A fault the command
fails on is caught; one it passes with survived. A fault whose text is not
in its file exactly once is reported as such and not run.

Usage: mutate.py [--only ID[,ID...]] FAULTS -- COMMAND [ARGUMENT...]

FAULTS holds blocks such as

    == cmdline-status src/app/CommandLine.cpp
    -        return 2;
    +        return 1;

the fault's name and file (relative to the folder the tool is run in), the
text as it is and the text it becomes (each may be several "-" or "+"
lines; a "+" block that is empty deletes the text). Lines starting with "#"
and blank lines between blocks are skipped. COMMAND runs in the same
folder with QUORAVE_FAULT set to the fault's name; its output goes to
$MUTATE_LOGS/NAME.log (build/mutate-logs/ unless set).
"""

import os
import subprocess
import sys
import time


def read_faults(path):
    faults = []
    current = None
    for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1):
        if line.startswith("== "):
            name, file = line[3:].split(None, 1)
            current = {"name": name, "file": file.strip(), "from": [], "to": [], "line": number}
            faults.append(current)
        elif line.startswith("-") and current is not None and not current["to"]:
            current["from"].append(line[1:])
        elif line.startswith("+") and current is not None:
            current["to"].append(line[1:])
        elif line.startswith("#") or not line.strip():
            continue
        else:
            sys.exit(f"{path}:{number}: not a fault line: {line!r}")
    for fault in faults:
        if not fault["from"]:
            sys.exit(f"{path}:{fault['line']}: {fault['name']} changes nothing")
    return faults


def main(arguments):
    only = None
    if arguments[:1] == ["--only"]:
        only = set(arguments[1].split(","))
        arguments = arguments[2:]
    if len(arguments) < 3 or arguments[1] != "--":
        print(__doc__, file=sys.stderr)
        return 2
    faults = read_faults(arguments[0])
    command = arguments[2:]
    if only:
        faults = [f for f in faults if f["name"] in only]
    logs = os.environ.get("MUTATE_LOGS", "build/mutate-logs")
    os.makedirs(logs, exist_ok=True)
    results = []
    for fault in faults:
        original = open(fault["file"], encoding="utf-8").read()
        before, after = "\n".join(fault["from"]), "\n".join(fault["to"])
        found = original.count(before)
        if found != 1:
            results.append((fault["name"], f"NOT APPLIED ({found} matches)", 0))
            print(f"{fault['name']}: its text is in {fault['file']} {found} times", flush=True)
            continue
        started = time.monotonic()
        try:
            with open(fault["file"], "w", encoding="utf-8") as f:
                f.write(original.replace(before, after))
            with open(os.path.join(logs, fault["name"] + ".log"), "w") as log:
                status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                        env={**os.environ, "QUORAVE_FAULT": fault["name"]}).returncode
        finally:
            with open(fault["file"], "w", encoding="utf-8") as f:
                f.write(original)
        verdict = "caught" if status != 0 else "SURVIVED"
        results.append((fault["name"], verdict, time.monotonic() - started))
        print(f"{fault['name']}: {verdict} (status {status}, {time.monotonic() - started:.0f} s)", flush=True)
    print()
    for name, verdict, seconds in results:
        print(f"{name:40} {verdict:24} {seconds:5.0f} s")
    return 1 if any(v != "caught" for _, v, _ in results) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
