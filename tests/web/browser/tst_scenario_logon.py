"""Getting in and out: a wrong password is refused with "Logon Failed", the right one
opens the page with a session cookie the page's scripts cannot read, after log-off that
session is refused, and a session ended elsewhere sends the page back to the log-on form
(through its event socket) with nothing of the station left in it. An answer that says
"wait" keeps the typed password."""
import time
import unittest

from page_fixture import CALL, PASSWORD, USER, StationTestCase


class Logon(StationTestCase):
    def test_a_wrong_password_is_refused_then_the_right_one_lets_in(self):
        page = self.open_page(logged_on=False)
        page.submit_logon(USER, "not-the-password")
        page.wait(lambda: page.find("#logon-error").text != "", "a refusal")
        self.assertIn(page.find("#logon-error").text, ("Logon Failed",))
        self.assertFalse(page.visible("app-view"))
        self.assertIsNone(page.session_cookie())
        self.assertEqual(self.station.get("/api/state")[0], 401)

        page.logon()
        cookie = page.driver.get_cookie("tarnby_session")
        self.assertRegex(cookie["value"], r"^[0-9a-f]{32}$")
        self.assertTrue(cookie["httpOnly"])
        self.assertEqual(cookie.get("sameSite"), "Strict")
        self.assertIsNone(page.driver.execute_script("return document.cookie || null"))
        self.assertEqual(page.find("#own-call").text, CALL)
        page.wait(lambda: page.find("#links .link.up"), "the link shown up")
        self.assertEqual(page.console_errors(), [])

    def test_a_throttled_answer_keeps_the_typed_password(self):
        page = self.open_page(logged_on=False)
        # Two failures from this address a moment ago: it waits 2 s before the next check.
        wrong = {"username": USER, "password": "not-the-password"}
        self.assertEqual(self.station.post("/api/logon", wrong), 401)
        time.sleep(1.2)
        self.assertEqual(self.station.post("/api/logon", wrong), 401)
        page.submit_logon(USER, PASSWORD)
        page.wait(lambda: page.find("#logon-error").text.startswith("Too many failed log-ons"),
                  "the countdown")
        # Told to wait, not refused: what was typed stays for the next try.
        self.assertEqual(page.find("#logon-password").get_attribute("value"), PASSWORD)
        page.wait(lambda: page.find("#logon-button").is_enabled(), "the log-on button", timeout=30)
        page.find("#logon-button").click()
        page.wait(lambda: page.visible("app-view"), "the page after log-on", timeout=30)

    def test_the_session_is_refused_after_log_off(self):
        page = self.open_page()
        cookie = page.session_cookie()
        self.assertEqual(self.station.get("/api/state", cookie)[0], 200)
        page.find("#logoff-button").click()
        page.wait(lambda: page.visible("logon-form"), "the log-on form after log-off")
        self.assertEqual(self.station.get("/api/state", cookie)[0], 401)
        self.assertEqual(self.station.get("/api/messages", cookie)[0], 401)
        # A reload shows the log-on form, not the station.
        page.driver.refresh()
        page.wait(lambda: page.visible("logon-form"), "the log-on form after a reload")
        self.assertFalse(page.visible("app-view"))


    def test_a_session_ended_elsewhere_returns_the_page_to_the_log_on_form(self):
        page = self.open_page()
        # The page holds its event socket open; the session ends from outside the page.
        self.assertEqual(self.station.post("/api/logoff", {}, page.session_cookie()), 204)
        page.wait(lambda: page.visible("logon-form"), "the log-on form")
        self.assertEqual(page.finds("#message-list li"), [])
        self.assertEqual(page.driver.title, "Tarnby")


if __name__ == "__main__":
    unittest.main()
