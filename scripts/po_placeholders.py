#!/usr/bin/env python3
"""Refuses a catalogue whose translation names other values in braces than its text: po_placeholders.py PO.

msgfmt checks printf's formats, not the game's names in braces ("Level {level}"), which the game fills by name: a
translation that loses one, or misspells it, would show the braces instead of the number.
"""
import re
import sys

from po_entries import entries

PLACEHOLDER = re.compile(r"\{[A-Za-z]+\}")


def main(path):
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    faults = []
    for entry in entries(lines):
        source = entry.get("msgid", "")
        if not source:
            continue
        wanted = set(PLACEHOLDER.findall(source)) | set(PLACEHOLDER.findall(entry.get("msgid_plural", "")))
        for key, text in entry.items():
            if not key.startswith("msgstr") or not text:
                continue
            names = set(PLACEHOLDER.findall(text))
            # A singular form may leave {count} out ("one life" for "{count} life").
            if names - wanted or (wanted - names) - {"{count}"}:
                faults.append(f"{path}: \"{source}\": {key} names {sorted(names)}, the text {sorted(wanted)}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
