#!/usr/bin/env bash
# Compiles a catalogue with Debian's msgfmt and its checks, taking any warning for an error, once each translation
# names the values in braces its text names: msgfmt-strict.sh PO MO
set -euo pipefail
python3 "$(dirname "$0")/po_placeholders.py" "$1"
warnings=$(msgfmt --check -o "$2" "$1" 2>&1) || { echo "$warnings" >&2; rm -f "$2"; exit 1; }
if [ -n "$warnings" ]; then echo "$1: $warnings" >&2; rm -f "$2"; exit 1; fi
