"""What the browser tests share: the real program run headless with its own data folder,
its APRS-IS link on a stand-in server and its browser page on a free port, and a headless
Chromium driven by Selenium to use that page as a person would."""
import http.client
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import (NoSuchElementException,
                                        StaleElementReferenceException, WebDriverException)
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from aprs_is_stand_in import AprsIsStandIn, packet

CALL = "G4XYZ"
USER = "SYSMSG"
PASSWORD = "Shack-Key-2026"
WAIT = 30  # seconds: generous, the program runs under the sanitizers


def passcode(call):
    """The APRS-IS validation code of a call sign (its base, without SSID)."""
    base = call.upper().split("-")[0]
    code = 0x73E2
    for i in range(0, len(base), 2):
        code ^= ord(base[i]) << 8
        if i + 1 < len(base):
            code ^= ord(base[i + 1])
    return code & 0x7FFF


def free_port():
    """A free TCP port below 32768 on the loopback address."""
    with socket.socket() as probe:
        for port in range(21000 + os.getpid() % 9000, 32768):
            try:
                probe.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue
    raise RuntimeError("no free port")


class Station:
    """tarnby --headless with the page on, on a stand-in APRS-IS server."""

    def __init__(self, files=None, call=CALL):
        """`files`: more files for the data folder (name: lines), such as contacts.lst;
        `call`: the station's call sign as tarnby.ini first has it."""
        self.call = call
        self.folder = tempfile.mkdtemp(prefix="tarnby-browser-")
        self.server = AprsIsStandIn()
        self.web_port = free_port()
        data = os.path.join(self.folder, "data")
        os.mkdir(data)
        settings = [f"HOME_CALLSIGN={call}", "COMMS_TYPE=Internet", "NET_HOST=127.0.0.1",
                    f"NET_PORT={self.server.port}", f"NET_VALIDATION_CODE={passcode(CALL)}",
                    "NET_FILTER=m/50", "REMOTE_ENABLED=false", f"ACTUAL_USERNAME={USER}",
                    f"ACTUAL_PASSWORD={PASSWORD}", "WEB_ENABLED=true",
                    f"WEB_PORT={self.web_port}"]
        with open(os.path.join(data, "tarnby.ini"), "w", encoding="utf-8", newline="") as ini:
            ini.write("".join(line + "\r\n" for line in settings))
        for name, lines in (files or {}).items():
            with open(os.path.join(data, name), "w", encoding="utf-8", newline="") as file:
                file.write("".join(line + "\r\n" for line in lines))
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_DATA_HOME=os.path.join(self.folder, "share"))
        source = os.environ.get("TARNBY_SOURCE_DIR")
        if source:
            env["LSAN_OPTIONS"] = f"suppressions={source}/tests/lsan.supp"
        self.log_path = os.path.join(self.folder, "tarnby.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [os.environ["TARNBY_BINARY"], "--headless", "--data-dir", data],
            stdout=self.log, stderr=subprocess.STDOUT, env=env)
        self.url = f"http://127.0.0.1:{self.web_port}/"
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                break
            if self.serves_page() and self.server.logged_on():
                return
            time.sleep(0.1)
        self.stop()
        log = self.log_text()
        self.remove()
        raise AssertionError("tarnby did not serve its page and log on:\n" + log)

    def serves_page(self):
        try:
            connection = http.client.HTTPConnection("127.0.0.1", self.web_port, timeout=2)
            connection.request("GET", "/")
            return connection.getresponse().status == 200
        except OSError:
            return False

    def get(self, path, cookie=None):
        """(status, body) of a GET request, with a session cookie when given."""
        connection = http.client.HTTPConnection("127.0.0.1", self.web_port, timeout=10)
        headers = {"Cookie": f"tarnby_session={cookie}"} if cookie else {}
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        return response.status, response.read()

    def post(self, path, body, cookie=None):
        """The status of a POST request with a JSON body (no Origin: not a browser)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.web_port, timeout=10)
        headers = {"Content-Type": "application/json"}
        if cookie:
            headers["Cookie"] = f"tarnby_session={cookie}"
        connection.request("POST", path, body=json.dumps(body).encode(), headers=headers)
        response = connection.getresponse()
        response.read()
        return response.status

    def log_text(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, "rb") as log:
            return log.read().decode("utf-8", "replace")

    def stop(self):
        """Ends the program; returns its exit code."""
        self.process.terminate()
        try:
            code = self.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        self.server.close()
        self.log.close()
        return code

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def receive(self, sender, text, number=None):
        """A message to our call sign arrives through the server."""
        self.server.send(packet(sender, CALL, text + (f"{{{number}" if number else "")))

    def ack(self, sender, number):
        self.server.send(packet(sender, CALL, f"ack{number}"))

    def sent_to(self, addressee, count=1):
        """The messages the program sent to `addressee` (tries again included, its acks
        to that station left out), as (text, number) pairs, once there are `count`."""
        marker = f"::{addressee:<9}:".encode()
        ack = re.compile(re.escape(marker) + rb"(ack|rej)[A-Za-z0-9}]{1,12}$")
        found = self.server.wait_for(
            lambda line: line.startswith(CALL.encode() + b">") and marker in line
            and not ack.search(line), count=count)
        result = []
        for line in found:
            body = line.split(marker, 1)[1].decode("utf-8")
            text, _, number = body.rpartition("{")
            result.append((text, number) if text else (body, ""))
        return result


def chrome(width=1280, height=800, scale=1, lang="en-GB"):
    """A fresh headless Chromium with a profile of its own, its viewport exactly
    width x height (a phone's when narrower than 500 pixels: the window itself cannot be),
    preferring the language `lang`."""
    options = webdriver.ChromeOptions()
    profile = tempfile.mkdtemp(prefix="tarnby-chromium-")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", f"--lang={lang}", f"--user-data-dir={profile}",
                     f"--window-size={max(width, 500)},{height + 200}"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.profile_folder = profile
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale,
                            "mobile": width < 500})
    return driver


def quit_chrome(driver):
    try:
        driver.quit()
    except WebDriverException:
        pass
    shutil.rmtree(driver.profile_folder, ignore_errors=True)


class Page:
    """One browser's view of the page, with the steps a user takes."""

    def __init__(self, station, width=1280, height=800):
        self.station = station
        self.driver = chrome(width, height)
        self.driver.get(station.url)

    def quit(self):
        quit_chrome(self.driver)

    def wait(self, condition, what, timeout=WAIT):
        try:
            # The page rebuilds parts of itself as events come: an element found a moment
            # ago may be gone by the time it is read, which is no answer yet.
            return WebDriverWait(self.driver, timeout, poll_frequency=0.1,
                                 ignored_exceptions=(NoSuchElementException,
                                                     StaleElementReferenceException)).until(
                lambda driver: condition())
        except Exception as error:
            raise AssertionError(f"waited {timeout} s for {what}; page: "
                                 + self.driver.find_element(By.TAG_NAME, "body").text[:800]
                                 + "\nlog:\n" + self.station.log_text()[-1500:]) from error

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def finds(self, css):
        return self.driver.find_elements(By.CSS_SELECTOR, css)

    def visible(self, element_id):
        elements = self.driver.find_elements(By.ID, element_id)
        return bool(elements) and elements[0].is_displayed()

    def submit_logon(self, user, password):
        self.wait(lambda: self.visible("logon-form"), "the log-on form")
        self.wait(lambda: self.find("#logon-button").is_enabled(), "the log-on button")
        self.find("#logon-user").clear()
        self.find("#logon-user").send_keys(user)
        # A throttled answer leaves the password typed before in the field.
        self.find("#logon-password").clear()
        self.find("#logon-password").send_keys(password)
        self.find("#logon-button").click()

    def logon(self, user=USER, password=PASSWORD):
        """Logs on, trying again while the station makes this address wait after a failed
        log-on."""
        self.submit_logon(user, password)

        def settled():
            if self.visible("app-view"):
                return True
            if self.find("#logon-button").is_enabled() and self.find("#logon-error").text:
                self.submit_logon(user, password)
            return False
        self.wait(settled, "the page after log-on", timeout=90)
        self.wait(lambda: self.find("#own-call").text == self.station.call, "the own call sign")

    def open_conversation(self, peer):
        self.find("#new-peer").send_keys(peer)
        self.find("#new-form button").click()
        self.wait(lambda: self.find("#chat-title").text == peer, f"conversation {peer}")

    def type_message(self, text):
        box = self.find("#compose-text")
        self.wait(lambda: box.is_enabled(), "the compose box")
        box.send_keys(text)

    def send(self, text):
        self.type_message(text)
        self.find("#send-button").click()

    def message_items(self):
        """(text, own, mark) of each line shown in the conversation."""
        return self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#message-list li.line'), (li) => [
                li.querySelector('.text').textContent, li.classList.contains('own'),
                (li.querySelector('.mark') || {}).className || '']);""")

    def wait_for_message(self, text, state=None):
        def shown():
            for shown_text, own, mark in self.message_items():
                if shown_text == text and (state is None or state in mark.split()):
                    return True
            return False
        self.wait(shown, f"message {text!r}" + (f" marked {state}" if state else ""))

    def unread_of(self, peer):
        """The unread count shown beside a conversation, 0 without a badge."""
        return self.driver.execute_script("""
            const row = document.querySelector(`.conversation[data-peer="${arguments[0]}"]`);
            if (!row) return -1;
            const badge = row.querySelector('.badge');
            return badge ? Number(badge.textContent) : 0;""", peer)

    def session_cookie(self):
        cookie = self.driver.get_cookie("tarnby_session")
        return cookie["value"] if cookie else None

    def console_errors(self):
        """Script errors in the page (refused requests, logged as network errors, are the
        station's answers, not faults of the page)."""
        return [entry for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE" and entry.get("source") != "network"]


class StationTestCase(unittest.TestCase):
    """One station for the test class; each test closes the pages it opened."""

    station_options = {}  # for Station(): a test class may start its station otherwise

    @classmethod
    def setUpClass(cls):
        cls.station = Station(**cls.station_options)

    @classmethod
    def tearDownClass(cls):
        code = cls.station.stop()
        log = cls.station.log_text()
        cls.station.remove()
        if code != 0:
            raise AssertionError(f"tarnby ended with {code}:\n{log[-3000:]}")

    def open_page(self, width=1280, height=800, logged_on=True):
        page = Page(self.station, width, height)
        self.addCleanup(page.quit)
        if logged_on:
            page.logon()
        return page
