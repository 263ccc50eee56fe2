"""The entries of a gettext catalogue as dicts of their keywords (msgctxt, msgid, msgid_plural, msgstr,
msgstr[N]) to their unquoted text; comments left out. Enough for the catalogues scripts/pot.sh and msgmerge write."""


def unquote(line):
    return line[line.index('"') + 1:line.rindex('"')].encode().decode("unicode_escape").encode("latin-1").decode()


def entries(lines):
    entry, key = {}, None
    for line in lines + [""]:
        line = line.rstrip("\n")
        if not line.strip():
            if entry:
                yield entry
            entry, key = {}, None
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            entry[key] += unquote(line)
        else:
            key = line.split(" ", 1)[0]
            entry[key] = unquote(line)
