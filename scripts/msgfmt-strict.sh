#!/usr/bin/env bash
# Compiles a catalogue with Debian's msgfmt and its checks, taking any warning for an error: msgfmt-strict.sh PO MO
set -euo pipefail
warnings=$(msgfmt --check --check-accelerators=_ -o "$2" "$1" 2>&1) || { echo "$warnings" >&2; rm -f "$2"; exit 1; }
if [ -n "$warnings" ]; then echo "$1: $warnings" >&2; rm -f "$2"; exit 1; fi
