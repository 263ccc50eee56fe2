#!/usr/bin/env python3
"""Writes the long test language from the template: pseudo_po.py TEMPLATE OUT.

Every text becomes English with each letter accented, bracketed and padded by a good 40 %, so that a screen laid
out for English shows where a longer translation would leave its box: "Play" becomes "[Ƥļàý~~~]". Names in
braces stay as they are, for the game to fill.
"""
import math
import re
import sys

from po_entries import entries

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķļɱñöƥʠŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖƤɊŔŠŢÛṼŴẊÝŽ"))
PLACEHOLDER = re.compile(r"(\{[A-Za-z]+\})")


def pseudo(text):
    parts = PLACEHOLDER.split(text)
    out = "".join(p if PLACEHOLDER.fullmatch(p) else "".join(ACCENTED.get(c, c) for c in p) for p in parts)
    letters = sum(c.isalpha() for p in parts if not PLACEHOLDER.fullmatch(p) for c in p)
    # A sign or a unit ("x{count}", "{stars}/{price}") is no longer in another language: accented alone.
    if letters < 3:
        return out
    return "[" + out + "~" * max(1, math.ceil(len(text) * 0.4) - 2) + "]"


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(template, out):
    with open(template, encoding="utf-8") as f:
        lines = f.readlines()
    header = ["Project-Id-Version: Turnstone", "PO-Revision-Date: 2000-01-01 00:00+0000",
              "Last-Translator: scripts/pseudo_po.py", "Language-Team: none", "Language: qps", "MIME-Version: 1.0",
              "Content-Type: text/plain; charset=UTF-8", "Content-Transfer-Encoding: 8bit",
              "Plural-Forms: nplurals=2; plural=(n != 1);"]
    written = ['msgid ""', 'msgstr ""'] + [quote(field + "\n") for field in header] + [""]
    for entry in entries(lines):
        if not entry.get("msgid"):
            continue
        if "msgctxt" in entry:
            written.append("msgctxt " + quote(entry["msgctxt"]))
        written.append("msgid " + quote(entry["msgid"]))
        if "msgid_plural" in entry:
            written.append("msgid_plural " + quote(entry["msgid_plural"]))
            written.append("msgstr[0] " + quote(pseudo(entry["msgid"])))
            written.append("msgstr[1] " + quote(pseudo(entry["msgid_plural"])))
        else:
            written.append("msgstr " + quote(pseudo(entry["msgid"])))
        written.append("")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(written))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
