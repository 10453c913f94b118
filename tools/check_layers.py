#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The folders form layers that point one way:

    app -> main -> (settings, webview, controls) -> util

A folder may include its own headers and those of the folders below it; the
three in the middle do not include one another, except that settings keeps
the zoom steps in the integer list of controls/. Headers named in Qt Designer
forms (<header>) count as includes of the form's folder.

Usage: check_layers.py [ROOT]   (ROOT: the source tree, by default the one
this script lies in). Prints every include that points the wrong way.
"""

import pathlib
import re
import sys

ALLOWED = {
    "app": {"app", "main", "settings", "webview", "controls", "util"},
    "main": {"main", "settings", "webview", "controls", "util"},
    "settings": {"settings", "controls", "util"},
    "webview": {"webview", "util"},
    "controls": {"controls", "util"},
    "util": {"util"},
}

INCLUDE = re.compile(r'^[ \t]*#\s*include\s+"([^"]+)"', re.MULTILINE)
FORM_HEADER = re.compile(r"<header>([^<]+)</header>")


def violations(root):
    found = []
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp", ".ui"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            pattern = FORM_HEADER if path.suffix == ".ui" else INCLUDE
            for match in pattern.finditer(text):
                target = match.group(1).strip()
                top = target.split("/", 1)[0] if "/" in target else layer
                if top in ALLOWED and top not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"{path.relative_to(root)}:{line}: {layer}/ includes {target}")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = violations(root)
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} include(s) point up or sideways; see tools/check_layers.py", file=sys.stderr)
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
