"""The page's files as the server builds them in: every file is listed in page.cmake and
every listed file exists, the whole page stays within 100 KB, the HTML has no inline
script or style (the Content-Security-Policy would block it), and the scripts never put
text into the page as markup."""
import os
import re
import unittest

PAGE = os.path.join(os.environ.get("TARNBY_SOURCE_DIR", os.path.join(
    os.path.dirname(__file__), "..", "..", "..")), "src", "web", "page")
LIMIT = 100 * 1024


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
        total = sum(os.path.getsize(os.path.join(PAGE, name)) for name in listed())
        print(f"the page: {total} bytes in {len(listed())} files")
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


if __name__ == "__main__":
    unittest.main()
