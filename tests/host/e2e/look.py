# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the design off the real window: screen captures addressed in page coordinates, the checker
every surface is filled with, and real pointer input at elements measured through the page."""
import time

from calculator_page import CalculatorPage
from harness import wait_for

BLACK, WHITE = 0, 255


def centre(rect):
    return int(rect['left'] + rect['width'] / 2), int(rect['top'] + rect['height'] / 2)


class Look:
    """Pixel checks on one capture of the window; page coordinates are turned into screen ones."""

    def __init__(self, image, window, background):
        self.image, self.window, self.background = image, window, background

    def at(self, x, y):
        return self.image.pixel(self.window['x'] + int(x), self.window['y'] + int(y))

    def grey(self, x, y):
        r, g, b = self.at(x, y)
        return r if r == g == b else None

    def is_background(self, x, y):
        return self.at(x, y) == self.background

    @staticmethod
    def checker(x, y, surface):
        """The design's checker at a page point: black in the upper-right and lower-left quarters of
        every 4-by-4 tile, tiles counted from the surface's inner (padding) corner."""
        dx, dy = (int(x) - int(surface['left']) - 2) % 4, (int(y) - int(surface['top']) - 2) % 4
        return BLACK if (dx >= 2) != (dy >= 2) else WHITE

    def mismatches(self, points, expected):
        """The points whose grey value differs from expected(x, y) by more than 2."""
        wrong = []
        for x, y in points:
            value, want = self.grey(x, y), expected(x, y)
            if value is None or abs(value - want) > 2:
                wrong.append(((x, y), self.at(x, y), want))
        return wrong


def block(left, top, width, height):
    return [(x, y) for y in range(int(top), int(top) + height) for x in range(int(left), int(left) + width)]


def checker_shown(desktop, left, top, scale=1):
    """True once the screen shows the checker in the calculator's left padding, at mid height. The window
    is at (left, top) on the screen; `scale` device pixels make a page pixel. Under compositing the first
    frame that reaches the screen can show the surfaces plain white, before their checker, and it can stay
    there longer than two captures apart."""
    calc = rect_of(desktop.driver, CalculatorPage.CALC_WINDOW)
    x, y = int(calc['left'] + 4) * scale, int(calc['top'] + calc['height'] / 2) * scale
    return set(desktop.screen.grab(left + x, top + y, 8 * scale, 8 * scale).rgb) == {BLACK, WHITE}


def stable_capture(desktop, window, seconds=3.0):
    """A capture of the window once two in a row agree (the page and the compositor have settled)."""
    wait_for(lambda: checker_shown(desktop, window['x'], window['y']), seconds * 3, 0.02)
    desktop.driver.next_frames(2)
    margin = 4  # the pixels just outside the window belong to the desktop behind it
    grab = lambda: desktop.screen.grab(window['x'] - margin, window['y'] - margin, window['width'] + 2 * margin,
                                       window['height'] + 2 * margin)
    previous = grab()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.05)
        current = grab()
        if current.rgb == previous.rgb:
            return current
        previous = current
    return previous


def kept_capture(desktop, background, path):
    """The window's settled pixels, kept as a test artefact at path: the window's rectangle and a Look."""
    window = desktop.driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(path)
    return window, Look(image, window, background)


def rect_of(driver, selector):
    """The element's rectangle in page coordinates."""
    return driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                         'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,'
                         'height: r.height};', selector)


def click_element(desktop, selector):
    rect = rect_of(desktop.driver, selector)
    window = desktop.driver.rect()
    x, y = centre(rect)
    desktop.click(window['x'] + x, window['y'] + y)


def hold_mouse_on(desktop, rect):
    window = desktop.driver.rect()
    x, y = centre(rect)
    desktop.xdotool('mousemove', window['x'] + x, window['y'] + y, 'mousedown', 1)


def release_mouse(desktop):
    desktop.xdotool('mouseup', 1, 'mousemove', 1000, 760)
