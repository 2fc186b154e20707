#!/usr/bin/env python3
"""Checks that every language Tarnby offers is complete and keeps what the program fills in.

- The window's catalogues (translations/tarnby_LANG.ts): no entry left unfinished or
  empty, and every translation keeps its source's placeholders (%1 … %9 and %n).
- The page's catalogues (src/web/page/i18n/LANG.json): the same keys as en.json, nothing
  marked untranslated, every {placeholder} kept.
- The same words in both faces: where a page text is, in English, a text of the window,
  each language translates it the same way in both.
- The built-in guide (src/ui/resources/guide_LANG.html): there for each language, with
  the English guide's headings and every setting, value and file name in <code> kept.
- The page's language menu offers what LANGUAGE offers (src/base/setting_schema.cpp), by
  the same names.

  check_translations.py [ROOT] [--lang LANG]   (--lang: one language only)
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def schema_languages(root):
    """(code, own name) of each language LANGUAGE offers (src/base/setting_schema.cpp)."""
    schema = (root / "src" / "base" / "setting_schema.cpp").read_text(encoding="utf-8")
    block = schema[schema.index("constexpr Choice languages[]"):]
    block = block[:block.index("};")]
    return re.findall(r'\{"([A-Za-z_]+)", "([^"]+)"\}', block)


def offered_languages(root):
    """The languages LANGUAGE offers, English left out."""
    return [code for code, _ in schema_languages(root) if code != "en"]

QT_PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
PAGE_PLACEHOLDER = re.compile(r"\{[A-Za-z_][A-Za-z0-9_]*\}")


def window_entries(path):
    """(context, source, [translations], numerus, type) of each live entry."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            numerus = message.get("numerus") == "yes"
            forms = ([f.text or "" for f in translation.findall("numerusform")] if numerus
                     else [translation.text or ""])
            yield name, message.findtext("source"), forms, numerus, kind


def check_window(root, lang, faults):
    path = root / "translations" / ("tarnby_%s.ts" % lang)
    if not path.exists():
        faults.append("%s: missing" % path.name)
        return {}
    translated = {}
    for context, source, forms, numerus, kind in window_entries(path):
        where = "%s [%s] %r" % (path.name, context, source)
        if kind == "unfinished" or not forms or any(not f.strip() for f in forms):
            faults.append("%s: not translated" % where)
            continue
        wanted = sorted(set(QT_PLACEHOLDER.findall(source)))
        for form in forms:
            got = sorted(set(QT_PLACEHOLDER.findall(form)))
            if got != wanted:
                faults.append("%s: placeholders %s became %s in %r" % (where, wanted, got, form))
        if not numerus:
            translated.setdefault(source, set()).add(forms[0])
    return translated


def flatten(catalogue):
    """key -> list of texts (a plural entry gives each of its forms)."""
    out = {}
    for key, value in catalogue.items():
        if key.startswith("_"):
            continue
        out[key] = list(value.values()) if isinstance(value, dict) else [value]
    return out


def check_page(root, lang, english, faults):
    path = root / "src" / "web" / "page" / "i18n" / ("%s.json" % lang)
    if not path.exists():
        faults.append("%s: missing" % path.name)
        return {}
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    for key in catalogue.get("_untranslated", []):
        faults.append("%s: %s marked untranslated" % (path.name, key))
    texts = flatten(catalogue)
    for key in sorted(set(english) - set(texts)):
        faults.append("%s: key %s missing" % (path.name, key))
    for key in sorted(set(texts) - set(english)):
        faults.append("%s: key %s is not in en.json" % (path.name, key))
    for key in sorted(set(english) & set(texts)):
        wanted = sorted(set(m for t in english[key] for m in PAGE_PLACEHOLDER.findall(t)))
        for text in texts[key]:
            if not text.strip():
                faults.append("%s: %s is empty" % (path.name, key))
            got = sorted(set(PAGE_PLACEHOLDER.findall(text)))
            if got != wanted:
                faults.append("%s: %s placeholders %s became %s" % (path.name, key, wanted, got))
    return catalogue


def check_same_words(lang, english_catalogue, catalogue, window, faults):
    for key, value in english_catalogue.items():
        if key.startswith("_") or not isinstance(value, str) or value not in window:
            continue
        mine = catalogue.get(key)
        if isinstance(mine, str) and mine not in window[value]:
            faults.append("%s.json: %s says %r where the window says %s for %r"
                          % (lang, key, mine, " or ".join(repr(w) for w in sorted(window[value])),
                             value))


HEADING = re.compile(r"<h[1-3]\b")
CODE = re.compile(r"<code>([^<]*)</code>")


def check_guide(root, lang, faults):
    resources = root / "src" / "ui" / "resources"
    english = (resources / "guide.html").read_text(encoding="utf-8")
    path = resources / ("guide_%s.html" % lang)
    if not path.exists():
        faults.append("%s: missing" % path.name)
        return
    guide = path.read_text(encoding="utf-8")
    if len(HEADING.findall(guide)) != len(HEADING.findall(english)):
        faults.append("%s: %d headings, the English guide has %d"
                      % (path.name, len(HEADING.findall(guide)), len(HEADING.findall(english))))
    kept = set(CODE.findall(guide))
    for code in sorted(set(CODE.findall(english)) - kept):
        faults.append("%s: <code>%s</code> of the English guide is missing" % (path.name, code))


def check_language_lists(root, faults):
    """The page's menu (js/i18n.js, needed before the station answers) lists the languages
    LANGUAGE offers, by the same names."""
    station = schema_languages(root)
    script = (root / "src" / "web" / "page" / "js" / "i18n.js").read_text(encoding="utf-8")
    page = re.findall(r"\['([A-Za-z_]+)', '([^']+)'\]", script)
    if page != station:
        faults.append("js/i18n.js lists the languages %s, LANGUAGE offers %s" % (page, station))


def main(argv):
    args = argv[1:]
    only = None
    if "--lang" in args:
        at = args.index("--lang")
        only = [args[at + 1]]
        del args[at:at + 2]
    root = Path(args[0]) if args else Path(__file__).resolve().parents[2]
    languages = only or offered_languages(root)
    faults = []
    check_language_lists(root, faults)
    english_catalogue = json.loads(
        (root / "src" / "web" / "page" / "i18n" / "en.json").read_text(encoding="utf-8"))
    english = flatten(english_catalogue)
    for lang in languages:
        window = check_window(root, lang, faults)
        catalogue = check_page(root, lang, english, faults)
        check_same_words(lang, english_catalogue, catalogue, window, faults)
        check_guide(root, lang, faults)
    for fault in faults:
        print(fault)
    print("%d fault(s) in %d language(s)" % (len(faults), len(languages)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
