"""The page in German, in Japanese and under a pseudo-translation of its catalogue (every
text wrapped in [ ], accented and 40 % longer), logged on, with a conversation and Setup
open, on a 1024x600 screen and a 390x844 phone: no text is cut off, the page never scrolls
sideways, and under the pseudo-translation no text the page words itself is left in English
(the station's sentences come in German then, worded by the station). With
TARNBY_SHOTS_DIR set, the German and Japanese pages are saved there."""
import json
import os
import re
import unittest

from page_fixture import StationTestCase
from tst_page_files import PAGE

SIZES = {"desktop": (1024, 600), "phone": (390, 844)}

# Common words of English user interfaces: a text holding one, outside the data the test
# puts on the page, was left in English.
ENGLISH = re.compile(r"\b(the|to|of|and|your|with|not|send|sent|message|messages|settings|"
                     r"save|cancel|log|logged|connected|waiting|delivered|setup|reply|nets?|"
                     r"language|system|password|user|conversations?)\b", re.I)
ALL_CAPS = re.compile(r"\b[A-Z0-9][A-Z0-9,/-]+\b")  # call signs, keys, values: never English

PSEUDO = r"""
(() => {
  const accents = {a: 'à', e: 'é', i: 'î', o: 'õ', u: 'ü', A: 'À', E: 'É', c: 'ç', n: 'ñ'};
  const pseudo = (text) => {
    const letters = (text.match(/\p{L}/gu) || []).length;
    const body = text.replace(/\{\w+\}|./gu, (part) => accents[part] || part);
    return '[' + body + '~'.repeat(Math.max(1, Math.floor(letters * 2 / 5))) + ']';
  };
  const original = window.fetch.bind(window);
  window.fetch = async (resource, options) => {
    const url = String(resource && resource.url ? resource.url : resource);
    if (!/i18n\/de\.json$/.test(url)) return original(resource, options);
    const english = await (await original(url.replace(/de\.json$/, 'en.json'))).json();
    const made = {};
    for (const [key, value] of Object.entries(english)) {
      if (key.startsWith('_')) continue;
      made[key] = typeof value === 'string' ? pseudo(value)
        : Object.fromEntries(Object.entries(value).map(([k, v]) => [k, pseudo(v)]));
    }
    return new Response(JSON.stringify(made), {headers: {'Content-Type': 'application/json'}});
  };
})();
"""

# Every visible text node, and every control whose text is wider than its box.
READ = r"""
const texts = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const text = node.textContent.trim();
  const box = node.parentElement;
  if (!text || !box || box.closest('script,style,[hidden]')) continue;
  if (!box.getClientRects().length || getComputedStyle(box).visibility === 'hidden') continue;
  texts.push({text, where: (box.id || box.className || box.tagName).toString()});
}
for (const field of document.querySelectorAll('input[placeholder],textarea[placeholder]'))
  if (field.getClientRects().length) texts.push({text: field.placeholder, where: field.id});
const cut = [];
for (const control of document.querySelectorAll('button,label,h1,h2,h3,summary,th,option,.tag'))
  if (!control.closest('.visually-hidden') && control.getClientRects().length &&
      control.scrollWidth > control.clientWidth + 1 &&
      getComputedStyle(control).overflowX !== 'visible')
    cut.push(`${control.id || control.className || control.tagName}: ${control.textContent.trim()}`);
return {texts, cut, sideways: document.documentElement.scrollWidth > window.innerWidth};
"""


class PageLanguages(StationTestCase):
    def open_in(self, language, size, pseudo=False):
        width, height = SIZES[size]
        page = self.open_page(width, height, logged_on=False)
        if pseudo:
            page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": PSEUDO})
        page.driver.execute_script(
            "localStorage.setItem(arguments[0], arguments[1]);", "tarnby.language", language)
        page.driver.refresh()
        page.logon()
        page.wait(lambda: page.driver.execute_script("return document.documentElement.lang")
                  == language.replace("_", "-"), "the page in " + language)
        return page

    def look(self, page, size, name):
        """Reads the page at `size`, saving it as a picture when asked."""
        seen = page.driver.execute_script(READ)
        self.assertFalse(seen["sideways"], f"{name}: the page scrolls sideways")
        self.assertEqual(seen["cut"], [], f"{name}: cut off")
        folder = os.environ.get("TARNBY_SHOTS_DIR")
        if folder:
            page.driver.save_screenshot(os.path.join(folder, f"{name}.png"))
        return seen["texts"]

    def visit(self, page, size, name):
        """The list, a conversation and Setup; the texts read on the way."""
        texts = self.look(page, size, f"{name}-list")
        page.find('.conversation[data-peer="DL1ABC"]').click()
        page.wait_for_message("73 de DL1ABC")
        texts += self.look(page, size, f"{name}-conversation")
        if size == "phone":
            page.find("#back-button").click()
        page.find("#setup-button").click()
        page.wait(lambda: page.finds("#setup-HOME_CALLSIGN"), "the setup fields")
        texts += self.look(page, size, f"{name}-setup")
        return texts

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.station.receive("DL1ABC", "73 de DL1ABC", "11")

    def test_pseudo_leaves_no_english(self):
        for size in SIZES:
            with self.subTest(size=size):
                page = self.open_in("de", size, pseudo=True)
                texts = self.visit(page, size, f"pseudo-page-{size}")
                left = [f"{t['where']}: {t['text']}" for t in texts
                        if "~]" not in t["text"] and ENGLISH.search(ALL_CAPS.sub("", t["text"]))
                        and "DL1ABC" not in t["text"]]
                self.assertEqual(left, [], "left in English")

    def test_german_and_japanese_fit(self):
        with open(os.path.join(PAGE, "i18n", "en.json"), encoding="utf-8") as f:
            english = {v for v in json.load(f).values() if isinstance(v, str)}
        for language in ("de", "ja"):
            for size in SIZES:
                with self.subTest(language=language, size=size):
                    page = self.open_in(language, size)
                    texts = self.visit(page, size, f"{language}-page-{size}")
                    # The page's own words are the language's: none is an English text of
                    # the catalogue (a few stay the same in every language).
                    same = {"APRS-IS", "Tarnby", "OK", "Log", "Setup", "Nets", "Bulletins"}
                    left = [t["text"] for t in texts
                            if t["text"] in english and t["text"] not in same]
                    self.assertEqual(left, [], f"{language}: English left")


if __name__ == "__main__":
    unittest.main()
