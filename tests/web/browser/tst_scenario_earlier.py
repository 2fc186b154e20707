"""Earlier messages through the page: "Show earlier messages" pages back through the lines
the station holds and then on through the archive, oldest first, and goes away at the
archive's start."""
import unittest

from page_fixture import CALL, StationTestCase


def archive_lines(count):
    """`count` lines between DL1ABC and the station, in turn."""
    return [f'#2026-12-10 {10 + i // 60:02d}:{i % 60:02d}:00#,"{"DL1ABC" if i % 2 else CALL}",'
            f'"{CALL if i % 2 else "DL1ABC"}","line {i}"' for i in range(count)]


class Earlier(StationTestCase):
    # The station starts with the archive's last 500 lines; the page asks for 200 at a time.
    station_options = {"files": {"message.arc": archive_lines(700)}}

    def test_earlier_pages_back_into_the_archive(self):
        page = self.open_page()
        page.open_conversation("DL1ABC")
        page.wait(lambda: len(page.message_items()) == 200, "the newest 200 lines")
        button = page.find("#earlier-button")
        for shown in (400, 500, 700):  # from memory, the rest of memory, the archive
            page.wait(lambda: button.is_displayed(), "the Earlier button")
            button.click()
            page.wait(lambda: len(page.message_items()) == shown, f"{shown} lines")
        texts = [text for text, _, _ in page.message_items()]
        self.assertEqual(texts, [f"line {i}" for i in range(700)])
        page.wait(lambda: not button.is_displayed(), "no Earlier at the archive's start")


if __name__ == "__main__":
    unittest.main()
