"""The Setup page: it shows the station's settings grouped as the Setup dialog (the link
type's own panel only), never the password; a change is saved at once into tarnby.ini; a
value the station refuses is shown beside its field; changing the call sign asks for the
current password, and a wrong one changes nothing. A station first started without a call
sign says so on the page, and is set up from it."""
import os
import unittest

from page_fixture import CALL, PASSWORD, StationTestCase


class Setup(StationTestCase):
    def settings_file(self):
        with open(os.path.join(self.station.folder, "data", "tarnby.ini"), encoding="utf-8") as ini:
            return ini.read()

    def open_setup(self):
        page = self.open_page()
        page.find("#setup-button").click()
        page.wait(lambda: page.finds("#setup-HOME_CALLSIGN"), "the setup fields")
        return page

    def field(self, page, key):
        return page.find(f"#setup-{key}")

    def save(self, page):
        page.find("#setup-form button[type=submit]").click()

    def test_fields_grouped_and_no_password(self):
        page = self.open_setup()
        self.assertEqual(self.field(page, "HOME_CALLSIGN").get_attribute("value"), CALL)
        self.assertEqual(self.field(page, "COMMS_TYPE").get_attribute("value"), "Internet")
        self.assertTrue(self.field(page, "NET_HOST").is_displayed())
        self.assertFalse(self.field(page, "AGW_HOST").is_displayed())
        self.assertEqual(self.field(page, "ACTUAL_PASSWORD").get_attribute("value"), "")
        self.assertNotIn(PASSWORD, page.driver.page_source)
        self.assertTrue(self.field(page, "WEB_ENABLED").is_selected())
        page.find("#setup-COMMS_TYPE option[value=AGW]").click()
        self.assertTrue(self.field(page, "AGW_HOST").is_displayed())
        self.assertFalse(self.field(page, "NET_HOST").is_displayed())

    def test_a_change_is_saved_and_a_refusal_shown_beside_its_field(self):
        page = self.open_setup()
        self.field(page, "NET_FILTER").clear()
        self.field(page, "NET_FILTER").send_keys("m/75")
        self.save(page)
        page.wait(lambda: page.finds("#setup-result") and page.find("#setup-result").text == "Saved.",
                  "the settings saved")
        self.assertIn("NET_FILTER=m/75", self.settings_file())

        self.field(page, "NET_PORT").clear()
        self.field(page, "NET_PORT").send_keys("99999")
        self.save(page)
        page.wait(lambda: page.find("#setup-NET_PORT-error").text != "", "the refusal beside the port")
        self.assertIn(f"NET_PORT={self.station.server.port}", self.settings_file())

    def test_the_call_sign_needs_the_current_password(self):
        page = self.open_setup()
        self.field(page, "HOME_CALLSIGN").clear()
        self.field(page, "HOME_CALLSIGN").send_keys("G4XYZ-9")
        page.wait(lambda: page.visible("setup-current"), "the current password asked for")
        page.find("#setup-current-password").send_keys("a-wrong-one")
        self.save(page)
        page.wait(lambda: page.find("#setup-current-error").text != "", "the wrong password refused")
        self.assertIn(f"HOME_CALLSIGN={CALL}\n", self.settings_file())

    def test_two_links_and_the_send_path(self):
        """The form comes from the station's schema: it offers the two-link transport,
        whose panels both show, the send path and the tactical calls, as the window's
        Setup does."""
        page = self.open_setup()
        self.assertEqual(self.field(page, "SEND_PATH").get_attribute("value"), "RF_FIRST")
        page.find("#setup-COMMS_TYPE option[value='AGW+Internet']").click()
        self.assertTrue(self.field(page, "AGW_HOST").is_displayed())
        self.assertTrue(self.field(page, "NET_HOST").is_displayed())
        page.find("#setup-SEND_PATH option[value=BOTH]").click()
        self.field(page, "TACTICAL_CALLS").send_keys("mynet, event1")
        self.save(page)
        page.wait(lambda: page.find("#setup-result").text == "Saved.", "the settings saved")
        saved = self.settings_file()
        for line in ("COMMS_TYPE=AGW+Internet\n", "SEND_PATH=BOTH\n", "TACTICAL_CALLS=MYNET,EVENT1\n"):
            self.assertIn(line, saved)
        # Shown again as saved.
        page.wait(lambda: self.field(page, "SEND_PATH").get_attribute("value") == "BOTH",
                  "the send path shown as saved")
        self.assertEqual(self.field(page, "COMMS_TYPE").get_attribute("value"), "AGW+Internet")


class FirstStart(StationTestCase):
    station_options = {"call": "NOCALL"}

    def test_set_up_from_the_page(self):
        page = self.open_page()
        page.wait(lambda: page.visible("setup-banner"), "the setup-needed banner")
        self.assertIn("call sign", page.find("#setup-banner").text)
        page.find("#setup-button").click()
        page.wait(lambda: page.finds("#setup-HOME_CALLSIGN"), "the setup fields")
        page.find("#setup-HOME_CALLSIGN").clear()
        page.find("#setup-HOME_CALLSIGN").send_keys("G4XYZ-9")
        page.wait(lambda: page.visible("setup-current"), "the current password asked for")
        page.find("#setup-current-password").send_keys(PASSWORD)
        page.find("#setup-form button[type=submit]").click()
        page.wait(lambda: not page.visible("setup-banner"), "the banner gone once set up")
        page.wait(lambda: page.find("#own-call").text == "G4XYZ-9", "the new call sign")


if __name__ == "__main__":
    unittest.main()
