"""The page as an app: Chromium finds nothing that keeps it from being installed (a
manifest with its icons, a service worker with a scope of /), the service worker keeps
the page's files, and with the station out of reach the kept page opens and says "The
station cannot be reached.\""""
import unittest

from page_fixture import StationTestCase

WORKER_READY = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then((registration) => done(registration.active.scriptURL),
                                   (error) => done('failed: ' + error));
"""

KEPT = """
const done = arguments[arguments.length - 1];
caches.keys().then(async (names) => {
  const kept = [];
  for (const name of names)
    for (const request of await (await caches.open(name)).keys())
      kept.push(new URL(request.url).pathname);
  done({names, kept});
});
"""


class Install(StationTestCase):
    def test_installable_with_a_worker_that_keeps_the_page(self):
        page = self.open_page(logged_on=False)
        # As a browser on this computer names it: http://localhost is a secure context.
        page.driver.get(self.station.url.replace("127.0.0.1", "localhost"))
        page.wait(lambda: page.visible("logon-form"), "the log-on form")
        page.driver.set_script_timeout(30)
        self.assertTrue(page.driver.execute_async_script(WORKER_READY).endswith("/sw.js"))
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])

        def kept():
            found = page.driver.execute_async_script(KEPT)
            return found if "/js/app.js" in found["kept"] else None
        found = page.wait(kept, "the page's files kept by the worker")
        self.assertEqual(len(found["names"]), 1)
        self.assertRegex(found["names"][0], r"^tarnby-\d+\.\d+")
        self.assertIn("/", found["kept"])

        # Out of reach: the kept page opens and says so.
        page.driver.execute_cdp_cmd("Network.enable", {})
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page.driver.refresh()
        page.wait(lambda: page.find("#logon-error").text == "The station cannot be reached.",
                  "the page saying the station cannot be reached")
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page.driver.refresh()
        page.logon()


if __name__ == "__main__":
    unittest.main()
