#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first moments of the window, as a person meets them: keys typed the moment the window appears are
all kept, in order, and shown once the page is drawn; and the first frame on screen is already the finished
look (no surface shows plain white before its checker).
Usage: start_up_test.py PATH/TO/vantrel-calc-testshell"""
import os
import socket
import subprocess
import sys
import threading
import time

from calculator_page import CalculatorPage
from look import BLACK, WHITE, rect_of
from harness import Desktop, Driver, check, free_port, run_scenarios, summary, wait_for

TITLE = 'Vantrel Calc'
STRIP_WIDTH, STRIP_HEIGHT = 16, 520


class StartingDesktop(Desktop):
    """A desktop whose web driver session is opened in the background, so the test can act while the
    program is still starting; `session_open` is set once the driver can be used."""

    def _start(self):
        binary, self.binary = self.binary, None
        super()._start()  # the display only
        self.binary = binary
        self.port = free_port()
        self.driver_log = open(os.devnull, 'w')
        self.webdriver = subprocess.Popen(['WebKitWebDriver', f'--port={self.port}'], env=self.env,
                                          stdout=self.driver_log, stderr=subprocess.STDOUT)
        self.processes.append(self.webdriver)
        if not wait_for(lambda: socket.socket().connect_ex(('127.0.0.1', self.port)) == 0, 20.0):
            raise RuntimeError('WebKitWebDriver did not start')
        self.driver = Driver(self.port)
        self.session_open = threading.Event()
        threading.Thread(target=self._open_session, daemon=True).start()

    def window_position(self):
        """The top-left corner of the program's shown window on the screen, or None."""
        found = self.visible_windows(TITLE)
        if not found:
            return None
        geometry = dict(line.split('=') for line in subprocess.run(
            ['xdotool', 'getwindowgeometry', '--shell', found[0]], env=self.env, capture_output=True,
            text=True).stdout.split())
        return int(geometry['X']), int(geometry['Y'])

    def _open_session(self):
        self.driver.start(self.binary)
        self.session_open.set()

    def __exit__(self, *exc):
        result = super().__exit__(*exc)
        self.driver_log.close()
        return result


def early_keys(scenario, binary):
    with StartingDesktop(binary) as desktop:
        # Typed as soon as the window is mapped: no wait for the page in between.
        appeared = wait_for(lambda: desktop.visible_windows(TITLE), 60.0, 0.005)
        if not scenario.check('the window appears', appeared):
            return
        desktop.xdotool('type', '--delay', '20', '12+3')
        desktop.xdotool('key', 'Return')
        if not scenario.check('the web driver session opens', desktop.session_open.wait(60.0)):
            return
        page = CalculatorPage(desktop)
        scenario.check('the page shows the sum of every key typed', wait_for(lambda: page.display() == '15', 20.0),
                       page.display())
        scenario.check('and keeps one history entry for it', page.history() == ['12+3 = 15'], page.history())


def first_frames(scenario, binary):
    """Records every change of the calculator's left padding on screen from the moment the window appears
    until the page has settled, and looks at each once the page can be measured: it must show the checker
    (or nothing drawn yet), never the plain white of a surface whose checker is still missing."""
    with StartingDesktop(binary, compositor=True) as desktop:
        if not wait_for(lambda: desktop.window_position() is not None, 60.0, 0.002):
            scenario.check('the window appears', False)
            return
        left, top = desktop.window_position()
        # The window's left strip holds the padding in every layout. Recorded until the page can be measured
        # and the strip has shown the checker for a moment.
        samples, spot, settled_by = [], None, None
        block = lambda sample: {sample[(row * STRIP_WIDTH + column) * 4] for row in range(spot[1], spot[1] + 8)
                                for column in range(spot[0], spot[0] + 8)}
        deadline = time.monotonic() + 60.0
        while time.monotonic() < (settled_by or deadline):
            sample = desktop.screen.grab_raw(left, top, STRIP_WIDTH, STRIP_HEIGHT)
            if not samples or sample != samples[-1]:
                samples.append(sample)
            if spot is None and desktop.session_open.wait(0.002):
                calc = rect_of(desktop.driver, CalculatorPage.CALC_WINDOW)
                spot = int(calc['left'] + 4), int(calc['top'] + calc['height'] / 2)
            # The server's bytes are B, G, R, unused: the checker and white are grey, so one byte tells.
            if spot is not None and settled_by is None and block(samples[-1]) == {BLACK, WHITE}:
                settled_by = time.monotonic() + 0.5
        if not scenario.check('the page can be measured', spot is not None):
            return
        frames = [block(sample) for sample in samples]
        plain_white = [i for i, colours in enumerate(frames) if colours == {WHITE}]
        scenario.check('the checker reaches the screen', frames[-1] == {BLACK, WHITE}, frames[-1])
        scenario.check('no frame shows a surface plain white', not plain_white,
                       f'{len(plain_white)} of {len(frames)} distinct frames, from frame {plain_white[:1]}')


def main():
    binary = os.path.abspath(sys.argv[1])
    run_scenarios([('keys typed as the window appears are kept', early_keys),
                   ('the first frame on screen is the finished look', first_frames)], binary)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
