"""The header tells the truth about the link: each link's state (up, down with why and when
it tries again), a banner while no link can carry a message, and nothing else. A failed
log-on and the other events go to the log the Log button opens, never to the header."""
import json
import unittest

from page_fixture import USER, StationTestCase


class LinkState(StationTestCase):
    def links_text(self, page):
        return page.find("#links").text

    def test_the_header_follows_the_link_through_a_drop_and_its_return(self):
        page = self.open_page()
        page.wait(lambda: self.links_text(page) == "APRS-IS: up", "the link shown up")
        self.assertFalse(page.visible("link-banner"))
        # The station's own API says the same.
        cookie = page.session_cookie()
        status, body = self.station.get("/api/state", cookie)
        self.assertEqual(status, 200)
        state = json.loads(body)
        self.assertEqual([(link["name"], link["state"]) for link in state["links"]],
                         [("APRS-IS", "up")])
        self.assertTrue(state["canSend"])

        self.station.server.drop_clients()
        page.wait(lambda: self.links_text(page).startswith("APRS-IS: down \u2014 "),
                  "the link shown down with its reason")
        self.assertIn("trying again in", self.links_text(page))
        self.assertTrue(page.visible("link-banner"))
        self.assertEqual(page.find("#link-banner").text,
                         "No link can carry a message now: what you send waits until one is up.")

        page.wait(lambda: self.links_text(page) == "APRS-IS: up", "the link back up", timeout=60)
        self.assertFalse(page.visible("link-banner"))
        self.assertEqual(page.console_errors(), [])

    def test_a_failed_log_on_goes_to_the_log_not_the_header(self):
        page = self.open_page()
        page.wait(lambda: self.links_text(page) == "APRS-IS: up", "the link shown up")
        self.assertEqual(self.station.post("/api/logon",
                                           {"username": USER, "password": "wrong"}), 401)
        page.find("#log-button").click()
        page.wait(lambda: "failed logon" in page.find("#event-log").text.lower(),
                  "the failed log-on in the log")
        self.assertEqual(self.links_text(page), "APRS-IS: up")
        self.assertNotIn("ogon", page.find(".topbar").text.replace("Log off", ""))


if __name__ == "__main__":
    unittest.main()
