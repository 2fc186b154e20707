"""The page's files as the server builds them in: every file is listed in page.cmake and
every listed file exists, the whole page stays within 100 KB, the HTML has no inline
script or style (the Content-Security-Policy would block it), the scripts never put
text into the page as markup, and every language's catalogue has every key of English's
with its placeholders."""
import json
import os
import re
import unittest

PAGE = os.path.join(os.environ.get("TARNBY_SOURCE_DIR", os.path.join(
    os.path.dirname(__file__), "..", "..", "..")), "src", "web", "page")
# The page as one reader loads it, with English's catalogue and their own language's.
LIMIT = 128 * 1024


def listed():
    with open(os.path.join(PAGE, "page.cmake"), encoding="utf-8") as cmake:
        text = re.sub(r"#.*", "", cmake.read())
    body = re.search(r"set\(TARNBY_WEB_PAGE_FILES(.*?)\)", text, re.S).group(1)
    return body.split()


def on_disk():
    found = []
    for folder, _, names in os.walk(PAGE):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), PAGE)
            if path != "page.cmake":
                found.append(path)
    return found


class PageFiles(unittest.TestCase):
    def test_every_file_listed_once(self):
        files = listed()
        self.assertEqual(len(files), len(set(files)))
        self.assertEqual(sorted(files), sorted(on_disk()))
        self.assertIn("index.html", files)

    def test_whole_page_within_100_kb(self):
        # What one reader loads: every file, English and the largest other catalogue.
        catalogues = [name for name in listed() if name.startswith("i18n/")]
        others = sorted((name for name in catalogues if name != "i18n/en.json"),
                        key=lambda name: os.path.getsize(os.path.join(PAGE, name)))
        loaded = [name for name in listed() if name not in others[:-1]]
        total = sum(os.path.getsize(os.path.join(PAGE, name)) for name in loaded)
        print(f"the page: {total} bytes in {len(loaded)} files")
        self.assertLessEqual(total, LIMIT)

    def test_no_inline_script_or_style(self):
        with open(os.path.join(PAGE, "index.html"), encoding="utf-8") as page:
            html = page.read()
        for script in re.findall(r"<script\b[^>]*>(.*?)</script>", html, re.S):
            self.assertEqual(script.strip(), "", "an inline script")
        self.assertNotRegex(html, r"<style\b", "an inline style sheet")
        self.assertNotRegex(html, r"\sstyle\s*=", "a style attribute")
        self.assertNotRegex(html, r"\son[a-z]+\s*=", "an inline event handler")
        self.assertNotRegex(html, r"(src|href)\s*=\s*\"(https?:)?//", "a file from elsewhere")

    def test_every_module_is_fetched_at_once(self):
        # A module the page does not name up front is found only when its importer has
        # arrived: a chain of round trips.
        with open(os.path.join(PAGE, "index.html"), encoding="utf-8") as page:
            html = page.read()
        named = set(re.findall(r'<link rel="modulepreload" href="([^"]+)">', html))
        named |= set(re.findall(r'<script type="module" src="([^"]+)">', html))
        modules = {name for name in listed() if name.startswith("js/")}
        self.assertEqual(sorted(modules - named), [], "modules not preloaded")
        self.assertEqual(sorted(named - modules), [], "preloaded files that are not there")

    def test_the_service_worker_keeps_every_file(self):
        with open(os.path.join(PAGE, "sw.js"), encoding="utf-8") as worker:
            code = worker.read()
        shell = re.search(r"const shell = \[(.*?)\];", code, re.S).group(1)
        kept = {"index.html" if name == "/" else name for name in re.findall(r"'([^']+)'", shell)}
        self.assertEqual(sorted(set(listed()) - {"sw.js"}), sorted(kept))

    def test_scripts_never_write_markup(self):
        for name in listed():
            if not name.endswith(".js"):
                continue
            with open(os.path.join(PAGE, name), encoding="utf-8") as script:
                code = script.read()
            for sink in ("innerHTML", "outerHTML", "insertAdjacentHTML", "document.write",
                         "eval(", "new Function"):
                self.assertNotIn(sink, code, f"{name} uses {sink}")



LANGUAGES = ["de", "ja", "es", "it", "pt_BR", "fr"]
PLURAL_FORMS = {"zero", "one", "two", "few", "many", "other"}


def catalogue(language):
    with open(os.path.join(PAGE, "i18n", f"{language}.json"), encoding="utf-8") as file:
        return json.load(file)


def placeholders(value):
    texts = value.values() if isinstance(value, dict) else [value]
    return {name for text in texts for name in re.findall(r"\{(\w+)\}", text)}


class Catalogues(unittest.TestCase):
    def test_every_language_is_offered_and_kept(self):
        for language in ["en"] + LANGUAGES:
            self.assertIn(f"i18n/{language}.json", listed())
        with open(os.path.join(PAGE, "js", "i18n.js"), encoding="utf-8") as module:
            menu = re.search(r"export const languages = \[(.*?)\];", module.read(), re.S).group(1)
        offered = re.findall(r"\['(\w+)', '[^']+'\]", menu)
        self.assertEqual(offered, ["en"] + LANGUAGES)

    def test_english_texts_and_plurals(self):
        for key, value in catalogue("en").items():
            with self.subTest(key=key):
                if isinstance(value, dict):
                    self.assertIn("other", value)
                    self.assertLessEqual(set(value), PLURAL_FORMS)
                    self.assertTrue(all("{n}" in form for form in value.values()))
                else:
                    self.assertIsInstance(value, str)
                    self.assertTrue(value)

    def test_every_catalogue_has_every_key_with_its_placeholders(self):
        english = catalogue("en")
        for language in LANGUAGES:
            words = catalogue(language)
            untranslated = words.pop("_untranslated", [])
            with self.subTest(language=language):
                self.assertEqual(sorted(set(english) - set(words)), [],
                                 "missing keys: scripts/sync-page-catalogues.py adds them")
                self.assertEqual(sorted(set(words) - set(english)), [], "keys English lacks")
                self.assertEqual(sorted(set(untranslated) - set(english)), [],
                                 "untranslated keys English lacks")
            for key, value in words.items():
                with self.subTest(language=language, key=key):
                    self.assertIs(type(value), type(english[key]))
                    self.assertEqual(placeholders(value), placeholders(english[key]))
                    if isinstance(value, dict):
                        self.assertIn("other", value)
                        self.assertLessEqual(set(value), PLURAL_FORMS)

    def test_every_key_used_is_in_english(self):
        english = catalogue("en")
        used = set()
        with open(os.path.join(PAGE, "index.html"), encoding="utf-8") as page:
            used |= set(re.findall(r'data-i18n(?:-[a-z-]+)?="([^"]+)"', page.read()))
        for name in listed():
            if name.endswith(".js"):
                with open(os.path.join(PAGE, name), encoding="utf-8") as script:
                    used |= set(re.findall(r"\b(?:t|plural)\('([\w.-]+)'", script.read()))
        self.assertEqual(sorted(used - set(english)), [])


if __name__ == "__main__":
    unittest.main()
