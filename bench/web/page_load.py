#!/usr/bin/env python3
"""Browser page load benchmark: what a cold load of the page costs, in headless Chromium
against a headless station on loopback (the browser tests' fixture).

  log-on form   requests and bytes on the wire (the transfer sizes the browser reports:
                headers and bodies as sent) until the log-on form shows, and the first
                contentful paint; median over --loads loads, each in a fresh browser
                profile (an empty cache).
  logged-on     the same counted on until the logged-on view has its state (the log-on,
                the API's answers and anything fetched after), in the same fresh browsers.
  warm          a reload of the logged-on view in the same browser: requests and bytes
                with the cache the first load left.

  page_load.py TARNBY [--loads 6]
"""
import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "web", "browser"))

ENTRIES = """
const nav = performance.getEntriesByType('navigation');
const res = performance.getEntriesByType('resource');
const all = nav.concat(res);
const paint = performance.getEntriesByName('first-contentful-paint');
return {requests: all.length,
        bytes: all.reduce((sum, e) => sum + (e.transferSize || 0), 0),
        fcp: paint.length ? paint[0].startTime : null};
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarnby")
    parser.add_argument("--loads", type=int, default=6)
    args = parser.parse_args()
    os.environ["TARNBY_BINARY"] = os.path.abspath(args.tarnby)
    os.environ.setdefault("TARNBY_SOURCE_DIR", SOURCE)
    from page_fixture import Page, Station  # noqa: E402

    station = Station()
    form, logged, warm = [], [], []
    try:
        for _ in range(args.loads):
            page = Page(station, 390, 844)
            try:
                page.wait(lambda: page.visible("logon-form"), "the log-on form")
                # The paint entry may be recorded a moment after the form is there.
                deadline = time.monotonic() + 5
                figures = page.driver.execute_script(ENTRIES)
                while figures["fcp"] is None and time.monotonic() < deadline:
                    time.sleep(0.05)
                    figures = page.driver.execute_script(ENTRIES)
                form.append(figures)
                page.logon()
                page.wait(lambda: page.find("#links .link"), "the links in the header")
                time.sleep(0.5)
                logged.append(page.driver.execute_script(ENTRIES))
                page.driver.refresh()
                page.wait(lambda: page.visible("app-view"), "the logged-on view again")
                page.wait(lambda: page.find("#links .link"), "the links in the header")
                time.sleep(0.5)
                warm.append(page.driver.execute_script(ENTRIES))
            finally:
                page.quit()
    finally:
        station.stop()
        station.remove()

    def report(name, runs):
        requests = statistics.median(r["requests"] for r in runs)
        kb = statistics.median(r["bytes"] for r in runs) / 1024
        line = f"{name:14} {requests:4.0f} requests {kb:7.1f} KB on the wire"
        fcps = [r["fcp"] for r in runs if r["fcp"] is not None]
        if fcps:
            line += f"   first contentful paint median {statistics.median(fcps):6.1f} ms " \
                    f"(min {min(fcps):.1f}, max {max(fcps):.1f}, {len(fcps)} loads)"
        print(line)

    report("log-on form", form)
    report("logged-on", logged)
    report("warm reload", warm)


if __name__ == "__main__":
    main()
