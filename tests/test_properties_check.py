#!/usr/bin/env python3
"""Fails on every CTest test without a time-out or a label.

    test_properties_check.py CTEST BUILD_DIR   the tests of a build tree, as
                                               `CTEST --show-only=json-v1` lists them
    test_properties_check.py LISTING.json      a listing in that form (for the
                                               check's own test)

Each test needs LABELS (its folder's, so that `ctest -L` selects it) and a
TIMEOUT of more than 0 s and at most MOST_SECONDS, so that a hung test fails
in minutes rather than after CTest's default of 1,000,000 s.
"""
import json
import subprocess
import sys

MOST_SECONDS = 900


def listing(arguments):
    if len(arguments) == 2:
        ctest, build = arguments
        shown = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build],
                               capture_output=True, text=True, check=True)
        return json.loads(shown.stdout)
    with open(arguments[0], encoding="utf-8") as file:
        return json.load(file)


def faults(test):
    properties = {item["name"]: item["value"] for item in test.get("properties", [])}
    found = []
    if not properties.get("LABELS"):
        found.append("no label")
    timeout = properties.get("TIMEOUT")
    if timeout is None:
        found.append("no time-out")
    elif not 0 < float(timeout) <= MOST_SECONDS:
        found.append(f"a time-out of {timeout} s, not within 0 to {MOST_SECONDS} s")
    return found


def main(arguments):
    if len(arguments) not in (1, 2):
        print(__doc__, file=sys.stderr)
        return 2
    tests = listing(arguments)["tests"]
    if not tests:
        print("no tests listed", file=sys.stderr)
        return 1
    bad = 0
    for test in tests:
        for fault in faults(test):
            print(f"{test['name']}: {fault}")
            bad += 1
    if bad:
        return 1
    print(f"every one of the {len(tests)} tests has a label and a time-out")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
