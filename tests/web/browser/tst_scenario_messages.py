"""Messages through the page: one arriving at the server shows without a reload (and is
read out by a screen reader), as text even when it looks like markup, with a direction
override kept inside it; one typed in the page reaches the server as a line in
UTF-8 and shows delivered once the other station's ack comes; a long one leaves in as many
pieces as the compose box said; a waiting one can be cancelled and sent again; a refused
one says why."""
import re
import time
import unittest

from selenium.webdriver.common.keys import Keys

from page_fixture import StationTestCase


class Messages(StationTestCase):
    def test_an_arriving_message_shows_as_text(self):
        page = self.open_page()
        self.station.receive("DL1ABC", "Grüße 73 ✓", "12")
        page.wait_for_message("Grüße 73 ✓")
        page.wait(lambda: page.find("#announce").get_attribute("textContent")
                  == "Message from DL1ABC: Grüße 73 ✓", "the message read out")
        self.station.server.wait_for(lambda line: b"::DL1ABC   :ack12" in line)

        markup = '<img src=x onerror="window.hacked=1"><b>bold</b> & <script>window.hacked=2</script>'
        self.station.receive("DL1ABC", markup, "13")
        page.wait_for_message(markup)
        self.assertEqual(page.finds("#message-list img, #message-list b, #message-list script"), [])
        self.assertIsNone(page.driver.execute_script("return window.hacked || null"))
        page.wait(lambda: page.unread_of("DL1ABC") >= 0, "the conversation in the list")

        # A direction override is shown isolated, closed before the text ends; a stray
        # isolate end that would close the isolate early is left out.
        self.station.receive("DL1ABC", "abc\u202edef\u2069", "14")
        page.wait_for_message("\u2068abc\u202edef\u202c\u2069")

    def test_a_sent_message_reaches_the_wire_and_shows_delivered(self):
        page = self.open_page()
        page.open_conversation("PA3QRS")
        text = "Grüße zurück 73 ✓"
        page.type_message(text)
        self.assertEqual(page.find("#compose-count").text, "22 / 67 bytes")
        page.find("#compose-text").send_keys(Keys.ENTER)
        (wire, number), *_ = self.station.sent_to("PA3QRS")
        self.assertEqual(wire, text)
        self.assertTrue(number)
        page.wait_for_message(text, "waiting")
        self.assertEqual(page.find("#compose-text").get_attribute("value"), "")
        self.station.ack("PA3QRS", number)
        page.wait_for_message(text, "delivered")

    def test_shift_enter_makes_a_new_line_and_a_long_text_leaves_in_the_counted_pieces(self):
        page = self.open_page()
        page.open_conversation("EI7MNO")
        page.type_message("Grüße aus dem Shack,")
        page.find("#compose-text").send_keys(Keys.SHIFT, Keys.ENTER)
        self.assertTrue(page.find("#compose-text").get_attribute("value").endswith("\n"))
        page.type_message(" ".join(["Antenne neu, 5 dB besser auf 2 m ✓"] * 3))
        counted = re.fullmatch(r"(\d+) bytes: (\d+) messages", page.find("#compose-count").text)
        self.assertIsNotNone(counted, page.find("#compose-count").text)
        pieces = int(counted.group(2))
        self.assertGreater(pieces, 1)
        self.assertEqual([line for line in self.station.server.lines() if b"::EI7MNO" in line], [])
        page.find("#compose-text").send_keys(Keys.ENTER)

        # The other station acks each piece as it comes, until no new one follows.
        numbers = []
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            for wire, number in self.station.sent_to("EI7MNO", count=1):
                if number not in numbers:
                    numbers.append(number)
                    self.assertLessEqual(len(wire.encode("utf-8")), 67)
                    self.station.ack("EI7MNO", number)
            if len(numbers) >= pieces:
                time.sleep(2)  # a further piece would be a fault: give it time to show
                break
            time.sleep(0.2)
        final = {number for _, number in self.station.sent_to("EI7MNO", count=1)}
        self.assertEqual(len(final), pieces)

    def test_a_waiting_message_is_cancelled_and_sent_again(self):
        page = self.open_page()
        page.open_conversation("K1ABC")
        text = "Are you there?"
        page.send(text)
        self.station.sent_to("K1ABC")
        page.wait_for_message(text, "waiting")
        page.wait(lambda: "waiting" in page.find("#pending").text, "the pending count")
        self.item(page, text).find_element("css selector", ".delivery button").click()
        page.wait_for_message(text, "cancelled")

        sent_before = len(self.station.sent_to("K1ABC"))
        self.item(page, text).find_element("css selector", ".delivery button").click()
        page.wait_for_message(text, "waiting")
        [*_, (_, number)] = self.station.sent_to("K1ABC", count=sent_before + 1)
        self.station.ack("K1ABC", number)
        page.wait_for_message(text, "delivered")

    def test_a_refused_message_says_why(self):
        page = self.open_page()
        page.open_conversation("NO CALL")
        page.send("To nobody")
        page.wait(lambda: page.find("#compose-error").text != "", "the reason shown")
        self.assertEqual(page.find("#compose-text").get_attribute("value"), "To nobody")

    @staticmethod
    def item(page, text):
        for item in page.finds("#message-list li.line"):
            if item.find_element("css selector", ".text").text == text:
                return item
        raise AssertionError(f"no message {text!r} shown")


if __name__ == "__main__":
    unittest.main()
