#!/usr/bin/env python3
"""Brings every language's catalogue of the browser page (src/web/page/i18n/<lang>.json)
in line with English's (en.json) after keys were added or removed there: a new key gets
the English text and is listed in "_untranslated" for the translators, a key English no
longer has is dropped, and every translation already written is kept as it is. The keys
follow English's order."""
import collections
import json
import os
import sys

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "web", "page",
                      "i18n")


def read(name):
    with open(os.path.join(FOLDER, name), encoding="utf-8") as file:
        return json.load(file, object_pairs_hook=collections.OrderedDict)


def main():
    english = read("en.json")
    for name in sorted(os.listdir(FOLDER)):
        if not name.endswith(".json") or name == "en.json":
            continue
        words = read(name)
        untranslated = [key for key in words.pop("_untranslated", []) if key in english]
        synced = collections.OrderedDict(_untranslated=[])
        for key, text in english.items():
            if key in words:
                synced[key] = words[key]
            else:
                synced[key] = text
                untranslated.append(key)
        synced["_untranslated"] = [key for key in english if key in untranslated]
        with open(os.path.join(FOLDER, name), "w", encoding="utf-8", newline="\n") as file:
            json.dump(synced, file, ensure_ascii=False, indent=2)
            file.write("\n")
        print(f"{name}: {len(synced) - 1} keys, {len(synced['_untranslated'])} untranslated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
