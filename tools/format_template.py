#!/usr/bin/env python3
"""Re-emits JSON templates in the layout the GUI templates are written in.

Arrays of plain values (positions, sizes, colours, paddings) and small objects (a component's
properties, an override) stay on one line; nodes, lists of nodes and lists of components open up
one entry a line, two spaces an indent. Keys keep their order and texts their characters.

    tools/format_template.py resources/GUI/UiGallery.json resources/GUI/Widgets/*.json
    tools/format_template.py --check resources/GUI/*.json   # exit 1 when a file would change
"""

import argparse
import json
import sys

WIDTH = 100
INDENT = "  "


def is_scalar(value):
    return not isinstance(value, (dict, list))


def is_node(value):
    return isinstance(value, dict) and any(
        key in value for key in ("children", "components", "root", "template"))


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def emit(value, depth, prefix_width):
    """The text of one value that starts prefix_width characters into its line."""
    if is_scalar(value) or (isinstance(value, list) and all(is_scalar(v) for v in value)):
        return compact(value)
    one_line = compact(value)
    opens_up = is_node(value) or (isinstance(value, list) and any(is_node(v) for v in value))
    if not opens_up and prefix_width + len(one_line) <= WIDTH:
        return one_line
    inner = INDENT * (depth + 1)
    if isinstance(value, list):
        items = [inner + emit(item, depth + 1, len(inner)) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + INDENT * depth + "]"
    entries = []
    for key, item in value.items():
        head = inner + json.dumps(key, ensure_ascii=False) + ": "
        entries.append(head + emit(item, depth + 1, len(head)))
    return "{\n" + ",\n".join(entries) + "\n" + INDENT * depth + "}"


def format_text(text):
    return emit(json.loads(text), 0, 0) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report files that would change")
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    changed = []
    for path in arguments.files:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        formatted = format_text(text)
        if formatted == text:
            continue
        changed.append(path)
        if not arguments.check:
            with open(path, "w", encoding="utf-8") as file:
                file.write(formatted)
    for path in changed:
        print(("would reformat " if arguments.check else "reformatted ") + path)
    return 1 if arguments.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
