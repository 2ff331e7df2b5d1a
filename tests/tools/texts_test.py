#!/usr/bin/env python3
"""tools/texts.py on a copy of the shipped language files."""

import json
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import texts  # noqa: E402


class TextsToolTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.folder = texts.languages_folder(self.root)
        shutil.copytree(texts.languages_folder(ROOT), self.folder)
        self.codes = sorted(name[:-5] for name in os.listdir(self.folder))

    def tearDown(self):
        shutil.rmtree(self.root)

    def read(self, code):
        with open(os.path.join(self.folder, code + ".json"), encoding="utf-8") as file:
            return file.read()

    def words(self, code):
        return [(word["key"], word["text"]) for word in json.loads(self.read(code))["words"]]

    def test_a_new_key_goes_into_every_language_beside_its_neighbour_and_nothing_else_moves(self):
        before = {code: self.read(code) for code in self.codes}
        arguments = ["add", "EraFullWindow_hint"]
        for code in self.codes:
            arguments += ["--text", code + "=" + code + " hint «{0}»"]
        self.assertEqual(texts.main(arguments, self.root), 0)
        for code in self.codes:
            keys = [key for key, _ in self.words(code)]
            self.assertIn(("EraFullWindow_hint", code + " hint «{0}»"), self.words(code))
            self.assertTrue(keys[keys.index("EraFullWindow_hint") - 1].startswith("EraFullWindow_"),
                            code)
            added = [line for line in self.read(code).splitlines()
                     if line not in before[code].splitlines()]
            self.assertEqual(len(added), 1, code)  # the other lines are kept as they were
        self.assertEqual(texts.main(["check"], self.root), 0)

    def test_a_key_missing_a_language_or_a_placeholder_changes_no_file(self):
        before = {code: self.read(code) for code in self.codes}
        self.assertEqual(texts.main(["add", "Common_maybe", "--text", "en=Maybe"], self.root), 1)
        arguments = ["add", "Common_count"]
        for code in self.codes:
            arguments += ["--text", code + "=" + ("{0} left" if code == "en" else "left")]
        self.assertEqual(texts.main(arguments, self.root), 1)
        self.assertEqual({code: self.read(code) for code in self.codes}, before)

    def test_rename_and_remove_reach_every_language_and_the_last_word_too(self):
        english = self.words("en")
        first, last = english[0][0], english[-1][0]
        self.assertEqual(texts.main(["rename", first, "Renamed_first"], self.root), 0)
        self.assertEqual(texts.main(["remove", last], self.root), 0)
        for code in self.codes:
            keys = [key for key, _ in self.words(code)]  # parses: the commas were kept right
            self.assertIn("Renamed_first", keys, code)
            self.assertNotIn(first, keys, code)
            self.assertNotIn(last, keys, code)
            self.assertEqual(len(keys), len(english) - 1, code)


if __name__ == "__main__":
    unittest.main()
