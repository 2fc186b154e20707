"""A page reloaded many more times than the station holds connections (each reload opens a
new event socket and drops the old one) leaves the station as open as before: the last
page still hears new messages live, and another browser logs on at once."""
import time
import unittest

from page_fixture import StationTestCase

RELOADS = 600  # beyond the 512 connections the station holds at once


class Reloads(StationTestCase):
    def test_reloads_leave_no_connection_behind(self):
        page = self.open_page()
        started = time.monotonic()
        for _ in range(RELOADS):
            page.driver.refresh()
            page.wait(lambda: page.visible("app-view")
                      and page.find("#own-call").text == self.station.call, "the page again")
        print(f"{RELOADS} reloads in {time.monotonic() - started:.1f} s")
        page.open_conversation("DL2XYZ")
        self.station.receive("DL2XYZ", "Still with you?", "31")
        page.wait_for_message("Still with you?")

        other = self.open_page(logged_on=False)
        started = time.monotonic()
        other.logon()
        print(f"another browser's log-on: {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    unittest.main()
