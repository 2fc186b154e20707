"""The compose box's count (js/compose_count.js) cuts a text into the same pieces as the
station does before sending, run in the browser on the cases the station's own cutting is
tested with. The page's files are served by a small local server: no station needed."""
import functools
import http.server
import json
import os
import threading
import unittest

from page_fixture import chrome, quit_chrome
from tst_page_files import PAGE

EMOJI = "\U0001F600"
FLAG = "\U0001F1EC\U0001F1E7"


def text_of(value):
    """A text of the shared table: a string, or parts (a string or [string, times])."""
    if isinstance(value, str):
        return value
    return "".join(part if isinstance(part, str) else part[0] * part[1] for part in value)


# (typed, pieces the station sends): the table the station's own cutting is tested with.
with open(os.path.join(os.environ.get("TARNBY_SOURCE_DIR", os.path.join(
        os.path.dirname(__file__), "..", "..", "..")), "tests", "compose",
        "compose_cases.json"), encoding="utf-8") as cases_file:
    CASES = [(text_of(case["typed"]), [text_of(piece) for piece in case["pieces"]])
             for case in json.load(cases_file)["split"]]

# Texts whose pieces must each be whole characters of at most 67 bytes, nothing lost.
WHOLE = [f"{'x' * lead}{EMOJI * 5}" for lead in range(60, 68)] + \
        [f"{'x' * lead}{FLAG * 3}" for lead in range(60, 68)] + \
        [EMOJI * 40, "e" + "\u0301" * 80]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".js": "text/javascript", ".html": "text/html", ".css": "text/css",
                      ".json": "application/json"}

    def log_message(self, *args):
        pass


class ComposeCount(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=PAGE)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.driver = chrome()
        # A page of the same origin that loads nothing itself.
        cls.driver.get(f"http://127.0.0.1:{cls.server.server_port}/style.css")

    @classmethod
    def tearDownClass(cls):
        quit_chrome(cls.driver)
        cls.server.shutdown()

    def run_module(self, body, *arguments):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "import('/js/i18n.js').then((i18n) => i18n.use('en'))"
            ".then(() => import('/js/compose_count.js')).then((m) => done((function () {" + body +
            "}).apply(null, [m].concat(Array.from(arguments).slice(0, -1)))))"
            ".catch((e) => done('error: ' + e));", *arguments)

    def test_pieces_as_the_station_cuts(self):
        for typed, pieces in CASES:
            with self.subTest(typed=typed):
                self.assertEqual(self.run_module("return arguments[0].splitForSending(arguments[1]);",
                                                 typed), pieces)

    def test_pieces_never_cut_a_character(self):
        for typed in WHOLE:
            with self.subTest(typed=typed):
                pieces, clean = self.run_module(
                    "const m = arguments[0]; return [m.splitForSending(arguments[1]),"
                    " m.cleanTypedText(arguments[1])];", typed)
                self.assertTrue(pieces)
                for piece in pieces:
                    self.assertTrue(piece)
                    self.assertLessEqual(len(piece.encode("utf-8")), 67)
                self.assertEqual("".join(pieces), clean)

    def test_count_in_words(self):
        for typed, words in [("Grüße 73 ✓", "14 / 67 bytes"),
                             ("z" * 100, "100 bytes: 2 messages"),
                             ("x" * 59 + " " + "y" * 40, "100 bytes: 2 messages")]:
            with self.subTest(typed=typed):
                self.assertEqual(self.run_module("return arguments[0].countText(arguments[1]);",
                                                 typed), words)


if __name__ == "__main__":
    unittest.main()
