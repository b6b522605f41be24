#!/usr/bin/env python3
"""The calculator end to end, in the real web view: keys clicked with the pointer, keys typed, window
sizes per mode, the bit readout's cells, the graph, the converter with its currency refresh from a local HTTPS service, a long
history, transparency under a compositor, and the close box.
Usage: calculator_test.py PATH/TO/vantrel-calc-testshell PATH/TO/vantrel-calc"""
import http.server
import json
import os
import ssl
import subprocess
import sys
import tempfile
import threading
import time

import screen
from harness import Desktop, check, page_listening, pointer_click, summary, wait_for

RATES = {'amount': 1.0, 'base': 'USD', 'date': '2026-12-15', 'rates': {'EUR': 0.5, 'JPY': 150.0}}
MODE_SIZES = {  # mode: (History closed, History open)
    'basic': ((300, 520), (560, 520)),
    'scientific': ((660, 560), (920, 560)),
    'programmer': ((540, 660), (800, 660)),
    'graphing': ((380, 760), (640, 760)),
    'convert': ((300, 680), (560, 680)),
}


class RatesService:
    """A throw-away HTTPS service on 127.0.0.1 that answers /latest?from=USD."""

    def __init__(self, folder):
        self.certificate = os.path.join(folder, 'rates.pem')
        key = os.path.join(folder, 'rates.key')
        subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj',
                        '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out',
                        self.certificate], check=True, capture_output=True)
        self.requests = []
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                service.requests.append(self.path)
                body = json.dumps(RATES).encode()
                self.send_response(200)
                self.send_header('Content-Type', 'application/json')
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.certificate, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.base = f'https://127.0.0.1:{self.server.server_address[1]}'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()


class Calculator:
    def __init__(self, driver, env):
        self.driver = driver
        self.env = env

    def text(self, element_id):
        return self.driver.script('return document.getElementById(arguments[0]).textContent', element_id)

    def size(self):
        rect = self.driver.rect()
        return rect['width'], rect['height']

    def pointer_click(self, selector):
        """A real click with the pointer on the element's middle."""
        box = self.driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                 'return [r.left + r.width / 2, r.top + r.height / 2];', selector)
        origin = self.driver.rect()
        pointer_click(self.driver, self.env, origin['x'] + box[0], origin['y'] + box[1])

    def settle(self):
        """Waits until every event sent so far has been answered and drawn."""
        self.driver.call('POST', f'/session/{self.driver.session}/execute/async', {
            'script': 'const done = arguments[0]; window.vantrelHost.sendEvent({"focus": null})'
                      '.then(() => requestAnimationFrame(() => done(true)));', 'args': []})

    def choose_mode(self, mode):
        self.pointer_click('#menuToggle')
        self.settle()
        self.pointer_click(f'#appMenu [data-value="{mode}"]')
        self.settle()


def bit_cells(calc):
    """The bit readout's cells are keys: a click toggles that bit of the entry, in the current base."""
    calc.choose_mode('programmer')
    calc.pointer_click('#binaryDisplay [data-value="4"]')
    calc.settle()
    check('a click on bit 4 turns 3 into 19', calc.text('display') == '19', calc.text('display'))
    calc.pointer_click('#btnBase16')
    calc.pointer_click('#binaryDisplay [data-value="63"]')
    calc.settle()
    check('a click on bit 63 sets the top bit', calc.text('display') == '8000000000000013', calc.text('display'))
    cells = calc.driver.script('return [...document.querySelectorAll("#binaryDisplay .bin-bit")]'
                               '.map(bit => bit.textContent).join("")')
    check('the readout shows the toggled bits', cells == '1' + '0' * 58 + '10011', cells)
    cursor = calc.driver.script('return getComputedStyle(document.querySelector('
                                '"#binaryDisplay [data-value=\'0\']")).cursor')
    check('a bit cell shows the pointer of a key', cursor == 'pointer', cursor)
    calc.pointer_click('#binaryDisplay [data-value="63"]')
    calc.pointer_click('#btnBase10')
    calc.settle()


def calculator_session(desktop):
    driver, env = desktop.driver, desktop.env
    calc = Calculator(driver, env)
    check('the window starts at 300 by 520', wait_for(lambda: calc.size() == (300, 520)), calc.size())

    for key in ['7', '*', '6']:
        calc.pointer_click(f'.keys-standard [data-value="{key}"]')
    calc.settle()
    check('clicked 7 x 6 shows the entry', calc.text('display') == '7×6', calc.text('display'))
    calc.pointer_click('.keys-standard [data-action="calculate"]')
    calc.settle()
    check('= shows 42', calc.text('display') == '42', calc.text('display'))
    check('the calculation is in the history', calc.text('historyList') == '7×6 = 42', calc.text('historyList'))

    subprocess.run(['xdotool', 'key', 'Escape', 'type', '9/3'], env=env, check=True)
    subprocess.run(['xdotool', 'key', 'Return'], env=env, check=True)
    calc.settle()
    check('typed 9/3 Enter shows 3', calc.text('display') == '3', calc.text('display'))

    bit_cells(calc)

    for mode, (closed, opened) in MODE_SIZES.items():
        calc.choose_mode(mode)
        check(f'{mode}: the window is {closed}', wait_for(lambda: calc.size() == closed), calc.size())
        calc.pointer_click('#menuToggle')
        calc.settle()
        calc.pointer_click('#appMenu [data-action="toggleHistory"]')
        calc.settle()
        check(f'{mode} with History: the window is {opened}', wait_for(lambda: calc.size() == opened),
              calc.size())
        calc.pointer_click('#historyDrawer [data-action="toggleHistory"]')
        calc.settle()

    calc.choose_mode('graphing')
    dark = driver.script('const data = document.getElementById("graphCanvas").getContext("2d")'
                         '.getImageData(0, 0, 300, 300).data; let dark = 0;'
                         'for (let i = 0; i < data.length; i += 4) if (data[i] < 128) dark++; return dark;')
    check('the graph is plotted', dark > 300, dark)

    calc.choose_mode('convert')
    for key in ['1', '0', '0']:
        calc.pointer_click(f'.keys-convert [data-value="{key}"]')
    calc.settle()
    rows = [calc.text('convDisplayFrom'), calc.text('convDisplayTo')]
    check('convert shows its IN and OUT rows', rows == ['100 CM', '3.2808 FT'], rows)

    calc.pointer_click('#convCategoryTrigger')
    calc.settle()
    calc.pointer_click('#convCategoryMenu [data-value="currency"]')
    calc.settle()
    check('choosing Currency asks the rates service',
          wait_for(lambda: calc.text('convCategoryTrigger') == 'Currency', 10.0), calc.text('convCategoryTrigger'))
    menu = driver.script('return [...document.querySelectorAll("#convFromMenu .select-item")]'
                         '.map(item => item.textContent)')
    check('the currency menus list the served codes', menu == ['EUR', 'JPY', 'USD'], menu)
    check('the currency rows show the converted value', calc.text('convDisplayTo') == '30000 JPY',
          calc.text('convDisplayTo'))


def long_history(driver):
    """10,000 entries through the model; afterwards a key press must carry none of them."""
    driver.call('POST', f'/session/{driver.session}/timeouts', {'script': 600_000})
    started = time.monotonic()
    reply = driver.call('POST', f'/session/{driver.session}/execute/async', {'script': '''
        const done = arguments[0];
        (async () => {
          await window.vantrelHost.sendEvent({click: {action: "setMode", value: "basic"}});
          await window.vantrelHost.sendEvent({key: "Escape"});
          await window.vantrelHost.sendEvent({key: "1"});
          for (let i = 0; i < 10000; i++) await window.vantrelHost.sendEvent({key: "Enter"});  // "1 = 1"
          const update = await window.vantrelHost.sendEvent({key: "7"});
          await new Promise(resolve => requestAnimationFrame(resolve));
          done([JSON.stringify(update).length, Object.keys(update.changed), "historyEdit" in update,
                document.getElementById("historyList").childElementCount,
                document.getElementById("display").textContent]);
        })();''', 'args': []}, timeout=300)
    print(f'(10,000 calculations through the page took {time.monotonic() - started:.1f} s)')
    length, changed, edited, entries, display = reply
    check('10,000 history entries are listed', entries >= 10_000, entries)
    check('a key press with a long history sends only the entry\'s display',
          sorted(changed) == ['display'] and not edited and length < 1000, reply)
    check('the page shows the key', display == '17', display)


def transparency(binary, env):
    """Under the compositor the desktop shows through the window outside the calculator."""
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check('the program opens a window', wait_for(lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--name', 'Vantrel Calc'], env=env,
            capture_output=True).returncode == 0, 10.0))
        check('the page has loaded', wait_for(lambda: page_listening(env, program.pid), 20.0))
        # What the page draws reaches the screen a little later: the title bar turns black.
        shown = screen.Screen(env['DISPLAY'])
        check('the page is drawn', wait_for(lambda: shown.grab(150, 3, 1, 1).pixel(150, 3) == (0, 0, 0), 20.0))
        shown.close()
        shot = os.path.join(env['HOME'], 'transparent.png')
        subprocess.run(['import', '-window', 'root', shot], env=env, check=True)

        def pixel(x, y):
            return subprocess.run(['convert', shot, '-crop', f'1x1+{x}+{y}', '-format',
                                   '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]', 'info:'],
                                  capture_output=True, text=True).stdout.strip()
        beside, desktop = pixel(297, 300), pixel(1010, 750)
        check('the desktop shows through the window beside the calculator', beside == desktop and beside != '0,0,0',
              (beside, desktop))

        # The close box ends the program with status 0.
        subprocess.run(['xdotool', 'mousemove', '20', '14', 'click', '1'], env=env, check=True)
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check('the close box ends the program with status 0', status == 0, status)
    finally:
        if program.poll() is None:
            program.kill()


def main():
    test_shell, shipped = (os.path.abspath(path) for path in sys.argv[1:3])
    with tempfile.TemporaryDirectory(prefix='vantrel-rates-') as work:
        rates = RatesService(work)
        # Only the test shell reads these: the shipped program takes no settings from outside.
        os.environ['VANTREL_TEST_RATES_BASE'] = rates.base
        os.environ['VANTREL_TEST_RATES_CERTIFICATE'] = rates.certificate
        try:
            with Desktop(test_shell, compositor=True) as desktop:
                calculator_session(desktop)
                check('one rates request, as the service expects', rates.requests == ['/latest?from=USD'],
                      rates.requests)
                long_history(desktop.driver)
                desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')
                transparency(shipped, desktop.env)
        finally:
            rates.server.shutdown()
    return summary()


if __name__ == '__main__':
    sys.exit(main())
