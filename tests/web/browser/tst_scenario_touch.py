"""On a phone (390 x 844) every control is a touch target of at least 44 x 44 px (a check
box through its label), the compose box's placeholder speaks of no keys, and a headless
station's Setup offers no setting of a window it does not have."""
import unittest

from page_fixture import StationTestCase

SMALL = """
const small = [];
for (const node of document.querySelectorAll('button, input, select, textarea')) {
  const target = node.type === 'checkbox' ? document.querySelector(`label[for="${node.id}"]`) : node;
  const box = target.getBoundingClientRect();
  if (box.width === 0 && box.height === 0) continue;  // not shown
  if (box.width < 44 || box.height < 44)
    small.push(`${node.id || node.textContent.trim() || node.className}: ${box.width}x${box.height}`);
}
return small;
"""


class Touch(StationTestCase):
    def test_touch_targets_placeholder_and_window_settings_on_a_phone(self):
        page = self.open_page(390, 844)
        # A touch screen without a mouse, as a phone's.
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        page.driver.refresh()
        page.wait(lambda: page.visible("app-view"), "the page again")
        self.assertEqual(page.driver.execute_script(SMALL), [], "the list")
        page.open_conversation("W1AW")
        self.assertEqual(page.find("#compose-text").get_attribute("placeholder"), "Message to W1AW")
        self.assertEqual(page.driver.execute_script(SMALL), [], "the conversation")
        page.find("#back-button").click()
        for panel in ("bulletins", "nets", "log", "setup"):
            page.find(f"#{panel}-button").click()
            page.wait(lambda: page.visible(f"{panel}-panel"), f"the {panel} panel")
            if panel == "setup":
                page.wait(lambda: page.finds("#setup-form input[type=checkbox]"), "the setup form")
                self.assertNotIn("Minimize", page.find("#setup-form").text)
            self.assertEqual(page.driver.execute_script(SMALL), [], f"the {panel} panel")
            page.find(f"#{panel}-panel .close").click()


if __name__ == "__main__":
    unittest.main()
