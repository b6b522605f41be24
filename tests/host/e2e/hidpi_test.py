#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window at GDK_SCALE=2: twice as large in device pixels and just as crisp. The surfaces' 2-by-2
checker becomes 4-by-4 squares of pure black and white, the borders are solid black four device pixels
wide, the dotted divider stays pure black and white, and the graph's drawing surface has one backing
pixel per device pixel. Each is a named scenario that passes or fails on its own.
Usage: hidpi_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys
import time

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for
from look import Look, checker_shown

SCALE = 2


class Scaled:
    """The window's device pixels, read off the screen; the window sits at the screen's corner."""

    def __init__(self, desktop):
        self.desktop, self.driver = desktop, desktop.driver
        self.page = CalculatorPage(desktop)
        self.left = self.top = 0

    def windows(self):
        return [w for w in self.desktop.screen.viewable_windows() if w[3] > 100]

    def capture(self):
        """The window once its look has settled (look.stable_capture grabs beyond the window, which
        starts at the screen's corner here)."""
        wait_for(lambda: checker_shown(self.desktop, self.left, self.top, SCALE), 10.0, 0.02)
        self.driver.next_frames(3)
        window = self.windows()[0]
        grab = lambda: self.desktop.screen.grab(self.left, self.top, window[3], window[4])
        previous, current = grab(), None
        for _ in range(60):  # two captures in a row agree: the compositor has shown the last frame
            time.sleep(0.05)
            current = grab()
            if current.rgb == previous.rgb:
                break
            previous = current
        return current

    def device(self, image, x, y):
        """The grey value of the device pixel (x, y) of the window, or None for a colour."""
        r, g, b = image.pixel(self.left + x, self.top + y)
        return r if r == g == b else None

    def not_black(self, image, points):
        return [(x, y, image.pixel(self.left + x, self.top + y)) for x, y in points if self.device(image, x, y) != 0]


def twice_the_size(scenario, at):
    driver = at.driver
    scenario.check('start-up sizes the window for Basic mode, 300 by 520 logical pixels',
                   at.page.wait_for_size((300, 520), 10.0), driver.rect())
    scenario.check('the page sees a device pixel ratio of 2', driver.script('return window.devicePixelRatio') == SCALE,
                   driver.script('return window.devicePixelRatio'))
    windows = at.windows()
    scenario.check('the window is 600 by 1040 device pixels', [w[3:] for w in windows] == [(600, 1040)], windows)
    at.left, at.top = windows[0][1], windows[0][2]


def crisp_checker_and_borders(scenario, at):
    page = at.page
    image = at.capture()
    calc, screen_box = page.rect(page.CALC_WINDOW), page.rect(page.MAIN_SCREEN)
    # The window content's left margin, beside the main screen: nothing but checker.
    block = [(x, y) for y in range(int(screen_box['top']) * SCALE, int(screen_box['top'] + 30) * SCALE)
             for x in range(int(calc['left'] + 4) * SCALE, int(screen_box['left'] - 2) * SCALE)]
    wrong = [(x, y, at.device(image, x, y)) for x, y in block
             if at.device(image, x, y) != Look.checker(x // SCALE, y // SCALE, calc)]
    scenario.check('the checker is 4-by-4 device pixel squares of pure black and white',
                   not wrong and len(block) > 200, wrong[:5])

    middle = int(calc['top'] + calc['height'] / 2) * SCALE
    border = [(int(calc['left']) * SCALE + i, middle + j) for i in range(2 * SCALE) for j in range(20)]
    scenario.check('the calculator\'s 2-pixel border is 4 solid black device pixels',
                   not at.not_black(image, border), at.not_black(image, border)[:5])
    screen_middle = int(screen_box['top'] + screen_box['height'] / 2) * SCALE
    screen_border = [(int(screen_box['left']) * SCALE + i, screen_middle + j) for i in range(2 * SCALE)
                     for j in range(10)]
    scenario.check('the main screen\'s border too', not at.not_black(image, screen_border),
                   at.not_black(image, screen_border)[:5])


def dotted_divider(scenario, at):
    at.driver.script('window.vantrelHost.sendEvent({click: {action: "setMode", value: "programmer"}});')
    wait_for(lambda: at.windows()[0][3] > 600, 10.0)
    image = at.capture()
    divider = at.page.rect(at.page.PROG_DIVIDER)
    row = int(divider['top']) * SCALE
    line = [at.device(image, x, y) for y in (row, row + 1)
            for x in range(int(divider['left']) * SCALE, int(divider['left'] + divider['width']) * SCALE)]
    scenario.check('the dotted divider is pure black and white, two device pixels high',
                   set(line) == {0, 255} and line[:len(line) // 2] == line[len(line) // 2:],
                   sorted(set(line), key=str))


def graph_backing(scenario, at):
    page = at.page
    at.driver.script('window.vantrelHost.sendEvent({click: {action: "setMode", value: "graphing"}});')
    wait_for(page.graph_shown, 10.0)
    at.driver.script('window.vantrelHost.sendEvent({click: {action: "plotGraph"}});')
    scenario.check('the graph\'s drawing surface has one backing pixel per device pixel', wait_for(
        lambda: page.canvas_size() == [300 * SCALE, 300 * SCALE], 10.0), page.canvas_size())
    dark = page.canvas_dark_pixels()
    scenario.check('and the whole plot is drawn on it', dark > 600, dark)


def main():
    binary = os.path.abspath(sys.argv[1])
    os.environ['GDK_SCALE'] = str(SCALE)
    os.environ.pop('GDK_DPI_SCALE', None)
    with Desktop(binary, screen_size='2400x2000') as desktop:
        run_scenarios([
            ('the window is twice as large in device pixels', twice_the_size),
            ('the checker and the borders stay crisp', crisp_checker_and_borders),
            ('the dotted divider stays crisp', dotted_divider),
            ('the graph is drawn at device resolution', graph_backing),
        ], Scaled(desktop))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
