#!/usr/bin/env bash
# A catalogue compiles only when msgfmt finds nothing to say and each translation names the values in braces its
# text names; a singular may leave {count} out. Usage: strict_compile_test.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
header='msgid ""
msgstr ""
"Project-Id-Version: Turnstone\n"
"PO-Revision-Date: 2027-01-02 12:00+0000\n"
"Last-Translator: A Translator <a@example.org>\n"
"Language-Team: French\n"
"Language: fr\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"
'
compiles() { printf '%s\n%s\n' "$header" "$2" > "$work/$1.po"; "$top/scripts/msgfmt-strict.sh" "$work/$1.po" "$work/$1.mo" 2>/dev/null; }
fail() { echo "strict compile: $*" >&2; exit 1; }

compiles good 'msgid "Level {level}"
msgstr "Niveau {level}"

msgid "{count} life"
msgid_plural "{count} lives"
msgstr[0] "une vie"
msgstr[1] "{count} vies"' || fail "a good catalogue was refused"
[ -s "$work/good.mo" ] || fail "no catalogue written"
! compiles renamed 'msgid "Level {level}"
msgstr "Niveau {niveau}"' || fail "a misspelt name was taken"
! compiles lost 'msgid "{minutes}:{seconds}"
msgstr "{minutes}"' || fail "a lost name was taken"
! compiles plural 'msgid "{count} life"
msgid_plural "{count} lives"
msgstr[0] "{count} vie"' || fail "a missing plural form was taken"
! compiles header 'msgid "Play"
msgstr "Jouer"
msgid "Play"
msgstr "Jouer encore"' || fail "a duplicate was taken"
[ ! -e "$work/header.mo" ] || fail "a refused catalogue left its file"
