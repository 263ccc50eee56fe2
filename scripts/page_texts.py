#!/usr/bin/env python3
"""Writes the web page's own notices in one language as JSON, each English text to its translation:
page_texts.py PO JSON. The page shows them before the game, and its catalogues, have loaded."""
import json
import sys

from po_entries import entries

CONTEXT = "web page"


def main(po_path, json_path):
    with open(po_path, encoding="utf-8") as f:
        lines = f.readlines()
    texts = {e["msgid"]: e["msgstr"] for e in entries(lines)
             if e.get("msgctxt") == CONTEXT and e.get("msgstr")}
    with open(json_path, "w", encoding="utf-8") as f:
        json.dump(texts, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
