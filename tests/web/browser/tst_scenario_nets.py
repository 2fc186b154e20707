"""Nets in the page: a tactical chat joined from the Nets panel (by keyboard) sends a new
filter to the server, shows a message to its call in its group conversation without an
ack, and sends to it unnumbered; the check-in net joined from its suggestion and posted to
through the group server, a member's post answered to the poster; a station ignored from its conversation is acked but no longer
shown, and shown again once no longer ignored; a well-known service offered and described
in the "Write to call sign" field."""
import unittest

from selenium.webdriver.common.keys import Keys

from aprs_is_stand_in import packet
from page_fixture import CALL, StationTestCase


class Nets(StationTestCase):
    def texts(self, page, css):
        return page.driver.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0]), (e) => e.textContent);",
            css)

    def open_nets(self, page):
        if not page.visible("nets-panel"):
            page.find("#nets-button").click()
        page.wait(lambda: page.visible("nets-panel"), "the Nets panel")

    def test_tactical_chat_joined_from_the_panel(self):
        page = self.open_page()
        self.open_nets(page)
        page.find("#tactical-call").send_keys("wxbot", Keys.ENTER)
        page.wait(lambda: "is a service" in page.find("#nets-error").text, "the refusal")

        page.find("#tactical-call").clear()
        page.find("#tactical-call").send_keys("myclub", Keys.ENTER)
        self.station.server.wait_for(
            lambda line: line.startswith(b"#filter") and b"g/MYCLUB" in line)
        page.wait(lambda: page.find("#chat-title").text == "MYCLUB", "the chat opened")
        page.wait(lambda: "MYCLUB" in self.texts(page, "#tactical-list .peer"),
                  "the call in the panel")
        self.assertFalse(page.visible("ignore-button"))  # a group, not one station

        self.station.server.send(packet("K1ABC", "MYCLUB", "Net in five{7"))
        page.wait_for_message("Net in five")
        page.send("QRV 73")
        (text, number), = self.station.sent_to("MYCLUB")
        self.assertEqual((text, number), ("QRV 73", ""))
        self.assertFalse(any(b"::K1ABC    :ack7" in line for line in self.station.server.lines()))

        page.find("#tactical-list button[aria-label='Leave MYCLUB']").click()
        page.wait(lambda: "MYCLUB" not in self.texts(page, "#tactical-list .peer"),
                  "the call gone from the panel")
        self.station.server.wait_for(
            lambda line: line.startswith(b"#filter") and b"g/" not in line)

    def test_check_in_net_from_its_suggestion(self):
        page = self.open_page()
        self.open_nets(page)
        page.wait(lambda: "weekly worldwide check-in net" in page.find("#net-suggestion").text,
                  "the check-in suggestion")
        page.find("#net-suggestion-button").click()
        self.to_server("CQ HOTG joining")
        page.wait(lambda: "HOTG" in self.texts(page, "#net-list .peer"), "the net joined")
        self.assertFalse(page.visible("net-suggestion"))
        page.find("#net-list input").send_keys("73 de Tarnby", Keys.ENTER)
        self.to_server("CQ HOTG 73 de Tarnby")
        # Written in the net's conversation, a text is a post (the station decides); a
        # member's post is answered to the poster.
        page.open_conversation("HOTG")
        page.send("QSL all")
        self.to_server("CQ HOTG QSL all")
        self.station.server.send(packet("K1ABC", CALL, "CQ HOTG good evening{5"))
        page.wait_for_message("good evening")
        page.find("#message-list button.reply").click()
        page.wait(lambda: page.find("#chat-title").text == "K1ABC", "the poster's conversation")
        page.find("#net-list button[aria-label='Leave HOTG']").click()
        self.to_server("U HOTG")
        page.wait(lambda: page.visible("net-suggestion"), "the suggestion back")

    def to_server(self, text):
        """Waits for our numbered message `text` to the group server, and acks it as the
        server does."""
        marker = f"::ANSRVR   :{text}{{".encode()
        line = self.station.server.wait_for(
            lambda line: line.startswith(CALL.encode() + b">") and marker in line)[0]
        self.station.ack("ANSRVR", line.split(marker, 1)[1].decode())

    def test_ignored_station_is_acked_but_not_shown(self):
        page = self.open_page()
        page.open_conversation("K9SPAM")
        self.station.receive("K9SPAM", "buy my rig", "1")
        page.wait_for_message("buy my rig")
        page.find("#ignore-button").click()
        page.wait(lambda: page.find("#ignore-button").text == "Stop ignoring", "K9SPAM ignored")

        self.station.receive("K9SPAM", "buy it now", "2")
        self.station.server.wait_for(lambda line: b"::K9SPAM   :ack2" in line)
        self.open_nets(page)
        page.wait(lambda: page.find("#ignored-count").text == "Ignored: 1 message",
                  "the ignored count")
        self.assertNotIn("buy it now", [text for text, _, _ in page.message_items()])

        page.find("#ignored-list button[aria-label='Stop ignoring K9SPAM']").click()
        page.wait(lambda: "K9SPAM" not in self.texts(page, "#ignored-list .peer"),
                  "K9SPAM no longer ignored")
        self.assertEqual(page.find("#ignore-button").text, "Ignore")
        self.station.receive("K9SPAM", "last offer", "3")
        page.wait_for_message("last offer")

    def test_service_offered_in_the_field(self):
        page = self.open_page()
        page.wait(lambda: len(page.finds("#service-list option")) >= 5, "the services offered")
        self.assertTrue(page.finds("#service-list option[value='WXBOT']"))
        page.find("#new-peer").send_keys("wxbot")
        page.wait(lambda: "Write:" in page.find("#new-peer-service").text,
                  "the service described under the field")
        self.assertIn("new-peer-service",
                      page.find("#new-peer").get_attribute("aria-describedby"))
        page.find("#new-peer").send_keys(Keys.ENTER)
        page.wait(lambda: page.find("#chat-title").text == "WXBOT", "the service's conversation")
        self.assertEqual(page.find("#new-peer-service").text, "")
        page.send("London")
        self.assertEqual(self.station.sent_to("WXBOT")[0][0], "London")
        self.assertEqual(page.console_errors(), [])


if __name__ == "__main__":
    unittest.main()
