#!/usr/bin/env python3
"""Edits the game's texts in every shipped language at once.

The language files are resources/Localization/Android/<code>.json, {"words": [{"key", "text"}]},
one word a line, every file with the same keys (a new key goes after the same neighbour in each).

    tools/texts.py add KEY --text en="No room left" --text de="Kein Platz mehr" ... (all twelve)
    tools/texts.py add KEY --from texts.json     # {"en": "...", "de": "...", ...}
    tools/texts.py add KEY ... --after OTHER_KEY # placed after OTHER_KEY; else after the last
                                                 # key with the same prefix, else at the end
    tools/texts.py rename OLD NEW                # in every language file
    tools/texts.py remove KEY
    tools/texts.py check [KEY]                   # the files agree; with KEY, its texts

A command that would leave the files disagreeing changes nothing and exits 1 with the reason.
Keys used by templates and sources are not rewritten: rename and remove list where the key
still appears under resources/ and src/.
"""

import argparse
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLACEHOLDER = re.compile(r"\{\d+\}")
WIDTH = 100


class TextsError(Exception):
    pass


def languages_folder(root):
    return os.path.join(root, "resources", "Localization", "Android")


def load(root):
    """{code: [(key, text)]} for every language file."""
    folder = languages_folder(root)
    languages = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            words = json.load(file)["words"]
        languages[name[: -len(".json")]] = [(word["key"], word["text"]) for word in words]
    if "en" not in languages:
        raise TextsError(folder + ": no en.json")
    return languages


def entry_spans(text):
    """Where each word's object stands in a language file's text: [(start, end)]."""
    spans = []
    depth = 0
    in_string = False
    escaped = False
    start = 0
    for index, char in enumerate(text):
        if in_string:
            if escaped:
                escaped = False
            elif char == "\\":
                escaped = True
            elif char == '"':
                in_string = False
        elif char == '"':
            in_string = True
        elif char in "{[":
            depth += 1
            if char == "{" and depth == 3:
                start = index
        elif char in "}]":
            if char == "}" and depth == 3:
                spans.append((start, index + 1))
            depth -= 1
    return spans


def entry_text(key, text):
    """A new word as the files write it: one line, opened up over three when wider than WIDTH."""
    line = "    " + json.dumps({"key": key, "text": text}, ensure_ascii=False)
    if len(line) <= WIDTH:
        return line[4:]
    return ('{\n      "key": ' + json.dumps(key, ensure_ascii=False) + ',\n      "text": ' +
            json.dumps(text, ensure_ascii=False) + "\n    }")


def edited(text, words, change):
    """The file's text with one change, every other line as it was. `change` is ("add", after,
    key, text), ("rename", old, new) or ("remove", key)."""
    spans = entry_spans(text)
    keys = [key for key, _ in words]
    if change[0] == "add":
        _, after, key, word = change
        if after is None:
            start = spans[0][0]
            return text[:start] + entry_text(key, word) + ",\n    " + text[start:]
        end = spans[keys.index(after)][1]
        return text[:end] + ",\n    " + entry_text(key, word) + text[end:]
    if change[0] == "rename":
        _, old, new = change
        start, end = spans[keys.index(old)]
        entry = text[start:end].replace(json.dumps(old, ensure_ascii=False),
                                        json.dumps(new, ensure_ascii=False), 1)
        return text[:start] + entry + text[end:]
    _, key = change
    index = keys.index(key)
    if index + 1 < len(spans):
        return text[: spans[index][0]] + text[spans[index + 1][0]:]
    return text[: spans[index - 1][1]] + text[spans[index][1]:]


def problems(languages):
    """What makes the files disagree: keys, order, duplicates, placeholders."""
    found = []
    english = languages["en"]
    english_keys = [key for key, _ in english]
    seen = set()
    for key in english_keys:
        if key in seen:
            found.append("en: " + key + " twice")
        seen.add(key)
    placeholders = {key: sorted(PLACEHOLDER.findall(text)) for key, text in english}
    for code, words in languages.items():
        if code == "en":
            continue
        keys = [key for key, _ in words]
        for key in sorted(set(english_keys) - set(keys)):
            found.append(code + ": lacks " + key)
        for key in sorted(set(keys) - set(english_keys)):
            found.append(code + ": has " + key + ", which en lacks")
        for key, text in words:
            if key in placeholders and sorted(PLACEHOLDER.findall(text)) != placeholders[key]:
                found.append(code + ": " + key + " has other placeholders than en")
    return found


def usages(root, key):
    """Files under resources/ and src/ (the language files left out) that name the key."""
    found = []
    for top in ("resources", "src"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            if os.path.abspath(folder) == os.path.abspath(languages_folder(root)):
                continue
            for name in names:
                path = os.path.join(folder, name)
                try:
                    with open(path, encoding="utf-8") as file:
                        if '"' + key + '"' in file.read():
                            found.append(os.path.relpath(path, root))
                except (UnicodeDecodeError, OSError):
                    continue
    return sorted(found)


def insert_position(words, key, after):
    keys = [word_key for word_key, _ in words]
    if after is not None:
        if after not in keys:
            raise TextsError("no key " + after + " to put " + key + " after")
        return keys.index(after) + 1
    prefix = key.split("_")[0] + "_"
    same = [index for index, word_key in enumerate(keys) if word_key.startswith(prefix)]
    return same[-1] + 1 if same else len(keys)


def add(languages, key, texts, after=None):
    """The change to each language file: the key after the same neighbour as in en."""
    missing = sorted(set(languages) - set(texts))
    unknown = sorted(set(texts) - set(languages))
    if missing:
        raise TextsError(key + ": no text for " + ", ".join(missing))
    if unknown:
        raise TextsError(key + ": no language file for " + ", ".join(unknown))
    if any(word_key == key for word_key, _ in languages["en"]):
        raise TextsError(key + " exists already")
    position = insert_position(languages["en"], key, after)
    neighbour = languages["en"][position - 1][0] if position > 0 else None
    return {code: ("add", neighbour, key, texts[code]) for code in languages}


def rename(languages, old, new):
    if not any(key == old for key, _ in languages["en"]):
        raise TextsError("no key " + old)
    if any(key == new for key, _ in languages["en"]):
        raise TextsError(new + " exists already")
    return {code: ("rename", old, new) for code in languages}


def remove(languages, key):
    if not any(word_key == key for word_key, _ in languages["en"]):
        raise TextsError("no key " + key)
    return {code: ("remove", key) for code in languages}


def apply(root, languages, changes):
    """Edits every file, after checking that the edited files parse to what the change means
    and still agree; nothing is written otherwise."""
    texts = {}
    result = {}
    for code, change in changes.items():
        path = os.path.join(languages_folder(root), code + ".json")
        with open(path, encoding="utf-8") as file:
            text = edited(file.read(), languages[code], change)
        result[code] = [(word["key"], word["text"]) for word in json.loads(text)["words"]]
        texts[path] = text
    found = problems(result)
    if found:
        raise TextsError("the change would leave the files disagreeing:\n  " + "\n  ".join(found))
    for path, text in texts.items():
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)


def parse_texts(arguments):
    texts = {}
    if arguments.source:
        with open(arguments.source, encoding="utf-8") as file:
            texts.update(json.load(file))
    for pair in arguments.text or []:
        code, separator, text = pair.partition("=")
        if not separator:
            raise TextsError("--text wants CODE=TEXT, not " + pair)
        texts[code] = text
    return texts


def main(argv=None, root=ROOT):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    adding = commands.add_parser("add")
    adding.add_argument("key")
    adding.add_argument("--text", action="append", help="CODE=TEXT, once per language")
    adding.add_argument("--from", dest="source", help="a JSON object of CODE: TEXT")
    adding.add_argument("--after")
    renaming = commands.add_parser("rename")
    renaming.add_argument("old")
    renaming.add_argument("new")
    removing = commands.add_parser("remove")
    removing.add_argument("key")
    checking = commands.add_parser("check")
    checking.add_argument("key", nargs="?")
    arguments = parser.parse_args(argv)
    try:
        languages = load(root)
        before = problems(languages)
        if arguments.command == "check":
            for problem in before:
                print(problem)
            if arguments.key:
                for code, words in languages.items():
                    texts = [text for key, text in words if key == arguments.key]
                    print(code + ": " + (texts[0] if texts else "(missing)"))
            return 1 if before else 0
        if before:
            raise TextsError("the files disagree already (tools/texts.py check):\n  " +
                             "\n  ".join(before))
        if arguments.command == "add":
            changes = add(languages, arguments.key, parse_texts(arguments), arguments.after)
        elif arguments.command == "rename":
            changes = rename(languages, arguments.old, arguments.new)
        else:
            changes = remove(languages, arguments.key)
        apply(root, languages, changes)
        if arguments.command in ("rename", "remove"):
            old = arguments.old if arguments.command == "rename" else arguments.key
            for path in usages(root, old):
                print(path + " still names " + old)
        return 0
    except TextsError as error:
        print("texts.py: " + str(error), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
