#!/usr/bin/env python3
"""End-to-end check of the window shell: runs the test shell under a private Xvfb, drives it through
WebKitWebDriver and moves the pointer with xdotool. Usage: shell_smoke_test.py PATH/TO/vantrel-calc-testshell"""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

results = []


def check(name, condition, detail=''):
    results.append(bool(condition))
    print(('ok   ' if condition else 'FAIL ') + name + ('' if condition else f'  ({detail})'), flush=True)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = ':' + numbers.readline().strip()
    return xvfb, display


class Driver:
    def __init__(self, port):
        self.base = f'http://127.0.0.1:{port}'
        self.session = None

    def call(self, method, path, body=None, timeout=30):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read())['value']
        except urllib.error.HTTPError as error:
            return json.loads(error.read())['value']

    def start(self, binary):
        capabilities = {'capabilities': {'alwaysMatch': {
            'browserName': 'vantrel-calc', 'webkitgtk:browserOptions': {'binary': binary, 'args': []}}}}
        self.session = self.call('POST', '/session', capabilities)['sessionId']

    def script(self, source, *args):
        return self.call('POST', f'/session/{self.session}/execute/sync', {'script': source, 'args': list(args)})

    def host(self, op, args=None):
        """Sends one request through the host object; returns ['ok', value] or ['err', text]."""
        source = ('const done = arguments[arguments.length - 1];'
                  'window.vantrelHost.invoke(arguments[0], arguments[1])'
                  '.then(v => done(["ok", v]), e => done(["err", e.message]));')
        return self.call('POST', f'/session/{self.session}/execute/async',
                         {'script': source, 'args': [op, args if args is not None else {}]})

    def rect(self):
        return self.call('GET', f'/session/{self.session}/window/rect')


def running(binary):
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                if f.read().split(b'\0')[0] == binary.encode():
                    return True
        except OSError:
            pass
    return False


def wait_for(predicate, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def main():
    binary = os.path.abspath(sys.argv[1])
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    home = tempfile.mkdtemp(prefix='vantrel-e2e-')
    env['HOME'] = home
    # A desktop session has a runtime folder; without one GLib falls back to ~/.cache for its sockets.
    runtime = tempfile.mkdtemp(prefix='vantrel-e2e-runtime-')
    env['XDG_RUNTIME_DIR'] = runtime
    port = free_port()
    driver_log = tempfile.TemporaryFile(mode='w+')
    webdriver = subprocess.Popen(['WebKitWebDriver', f'--port={port}'], env=env, stdout=driver_log,
                                 stderr=subprocess.STDOUT)
    driver = Driver(port)

    def xdotool(*args):
        subprocess.run(['xdotool', *args], env=env, check=True)

    try:
        if not wait_for(lambda: webdriver.poll() is None and socket.socket().connect_ex(('127.0.0.1', port)) == 0):
            raise RuntimeError('WebKitWebDriver did not start')
        driver.start(binary)

        facts = driver.script('return [document.title, location.href, window.vantrelHost.windowLabel,'
                              'document.querySelectorAll("button").length,'
                              'getComputedStyle(document.querySelector(".keys-standard")).display,'
                              'getComputedStyle(document.body).backgroundColor]')
        check('the entry document is served at the root of the own scheme',
              facts[:2] == ['Vantrel Calc', 'app://vantrel-calc/'], facts)
        check('the host object is in the page before its scripts', facts[2] == 'main', facts)
        check('the style sheet applies', facts[3] == 140 and facts[4] == 'grid', facts)
        check('the page paints no background', facts[5] == 'rgba(0, 0, 0, 0)', facts)
        check('start-up sizes the window for Basic mode, 300 by 520',
              wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == (300, 520)), driver.rect())

        check('setLogicalSize resizes the window', driver.host('setLogicalSize', {'width': 300, 'height': 520})
              == ['ok', None], '')
        check('the new size takes effect', wait_for(lambda: (driver.rect()['width'], driver.rect()['height'])
                                                    == (300, 520)), driver.rect())
        refused = driver.host('setTitle', {'title': 'x'})
        check('an operation outside the grants is refused', refused == ['err', 'operation setTitle not found'],
              refused)
        unknown = driver.host('event', {'type': 'click'})
        check('an event the interface does not know is refused', unknown[0] == 'err', unknown)

        check('a frame to a foreign address never loads', driver.script(
            'const f = document.createElement("iframe"); f.src = "http://127.0.0.1:9/";'
            'document.body.appendChild(f); return true') and wait_for(lambda: driver.script(
                'const f = document.querySelector("iframe");'
                'try { return !f.contentWindow || f.contentWindow.location.href !== "http://127.0.0.1:9/"; }'
                'catch (e) { return false; }'), 1.0))
        driver.script('window.location.href = "http://127.0.0.1:9/"')
        time.sleep(0.5)
        url = driver.call('GET', f'/session/{driver.session}/url')
        check('the page cannot navigate away from its own scheme', url == 'app://vantrel-calc/', url)

        # Title bar: a press and drag moves the window; a quick click leaves it where it is.
        start = driver.rect()
        xdotool('mousemove', str(start['x'] + 150), str(start['y'] + 12), 'mousedown', '1', 'sleep', '0.3',
                'mousemove', str(start['x'] + 250), str(start['y'] + 112), 'sleep', '0.3', 'mouseup', '1')
        moved = driver.rect()
        check('dragging the title moves the window', (moved['x'], moved['y']) == (start['x'] + 100, start['y'] + 100),
              (start, moved))
        xdotool('mousemove', str(moved['x'] + 150), str(moved['y'] + 12), 'click', '1', 'sleep', '0.6',
                'mousemove', '900', '700', 'sleep', '0.4')
        check('a quick click on the title does not leave the window on the pointer',
              (driver.rect()['x'], driver.rect()['y']) == (moved['x'], moved['y']), driver.rect())
        xdotool('mousemove', str(moved['x'] + 20), str(moved['y'] + 12), 'mousedown', '1', 'sleep', '0.3',
                'mousemove', str(moved['x'] + 120), str(moved['y'] + 112), 'sleep', '0.3', 'mouseup', '1')
        check('a press on the close box never moves the window',
              (driver.rect()['x'], driver.rect()['y']) == (moved['x'], moved['y']), driver.rect())

        xdotool('mousemove', str(moved['x'] + 43), str(moved['y'] + 190), 'click', '1', 'sleep', '0.3')
        check('a real click reaches the calculator', wait_for(
            lambda: driver.script('return document.getElementById("display").textContent') == '7', 3.0),
            driver.script('return document.getElementById("display").textContent'))

        driver.host('closeWindow')
        check('closeWindow ends the program', wait_for(lambda: not running(binary), 5.0))
        check('nothing is written under the home folder', not os.listdir(home), list(os.walk(home)))
    finally:
        webdriver.terminate()
        webdriver.wait(10)
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)

    passed = sum(results)
    print(f'{passed} passed, {len(results) - passed} failed')
    return 0 if results and all(results) else 1


if __name__ == '__main__':
    sys.exit(main())
