"""The page in its reader's language, served by a small local server with test catalogues
in place of the German and French ones (no station needed: the log-on form shows as the
station cannot be asked). A browser preferring German gets German; a language picked in
the menu is kept in the browser and wins over the browser's preference after a reload.
Also the language matching and plural rules of js/i18n.js, run in the browser."""
import functools
import http.server
import json
import threading
import unittest

from page_fixture import WAIT, chrome, quit_chrome
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait
from tst_page_files import PAGE

CATALOGUES = {
    "/i18n/de.json": {"logon.button": "Anmelden", "logon.user": "Benutzername",
                      "list.unread": {"one": "{n} ungelesen", "other": "{n} ungelesen"}},
    "/i18n/fr.json": {"logon.button": "Connexion",
                      "list.unread": {"one": "{n} non lu", "other": "{n} non lus"}},
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".js": "text/javascript", ".html": "text/html", ".css": "text/css",
                      ".json": "application/json", ".webmanifest": "application/manifest+json"}

    def do_GET(self):
        catalogue = CATALOGUES.get(self.path.split("?")[0])
        if catalogue is None:
            return super().do_GET()
        body = json.dumps(catalogue).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return None

    def log_message(self, *args):
        pass


class Language(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(PageHandler, directory=PAGE)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_port}/"
        cls.driver = chrome(lang="de-AT")

    @classmethod
    def tearDownClass(cls):
        quit_chrome(cls.driver)
        cls.server.shutdown()

    def wait_for(self, condition, what):
        WebDriverWait(self.driver, WAIT, poll_frequency=0.1).until(
            lambda driver: condition(), f"waited for {what}")

    def button(self):
        return self.driver.find_element(By.ID, "logon-button").text

    def test_browser_preference_then_the_reader_s_pick(self):
        self.driver.get(self.url)
        self.driver.execute_script("localStorage.clear()")
        self.driver.get(self.url)
        self.wait_for(lambda: self.button() == "Anmelden", "the German log-on button")
        html = self.driver.find_element(By.TAG_NAME, "html")
        self.assertEqual(html.get_attribute("lang"), "de")
        # A key the German catalogue lacks is English.
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "label[for=logon-password]").text,
                         "Password")
        menu = Select(self.driver.find_element(By.ID, "logon-language"))
        self.assertEqual(menu.first_selected_option.text, "Deutsch")
        self.assertEqual([option.text for option in menu.options],
                         ["English", "Deutsch", "日本語", "Español", "Italiano",
                          "Português (Brasil)", "Français"])
        menu.select_by_value("fr")
        self.wait_for(lambda: self.button() == "Connexion", "the French log-on button")
        self.driver.get(self.url)
        self.wait_for(lambda: self.button() == "Connexion", "French again after a reload")
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "fr")
        Select(self.driver.find_element(By.ID, "logon-language")).select_by_value("en")
        self.wait_for(lambda: self.button() == "Log on", "English once picked")

    def run_i18n(self, body, *arguments):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "import('/js/i18n.js').then((m) => done((function () {" + body +
            "}).apply(null, [m].concat(Array.from(arguments).slice(0, -1)))))"
            ".catch((e) => done('error: ' + e));", *arguments)

    def test_matching_the_browser_s_languages(self):
        self.driver.get(self.url + "style.css")
        for preferred, taken in [(["de-AT", "en"], "de"), (["pt-BR"], "pt_BR"),
                                 (["pt-PT"], "pt_BR"), (["zh-CN", "ja-JP"], "ja"),
                                 (["zh-CN"], ""), (["FR-ca"], "fr"), ([], ""), ([""], "")]:
            with self.subTest(preferred=preferred):
                self.assertEqual(self.run_i18n("return arguments[0].browserLanguage(arguments[1]);",
                                               preferred), taken)

    def test_plurals_placeholders_and_english_beneath(self):
        self.driver.get(self.url + "style.css")
        for language, count, said in [("en", 1, "1 unread"), ("en", 0, "0 unread"),
                                      ("fr", 0, "0 non lu"), ("fr", 1, "1 non lu"),
                                      ("fr", 2, "2 non lus"), ("de", 1500, "1.500 ungelesen")]:
            with self.subTest(language=language, count=count):
                self.assertEqual(self.run_i18n(
                    "const m = arguments[0]; return m.use(arguments[1])"
                    ".then(() => m.plural('list.unread', arguments[2]));", language, count), said)
        # A placeholder without a value stays as it is; a key nobody has is itself.
        self.assertEqual(self.run_i18n(
            "const m = arguments[0]; return m.use('fr').then(() => [m.t('chat.replyTo', {call: 'K1ABC'}),"
            " m.t('chat.replyTo'), m.t('no.such.key')]);"),
            ["Reply to K1ABC", "Reply to {call}", "no.such.key"])


if __name__ == "__main__":
    unittest.main()
