#!/usr/bin/env python3
"""The window at GDK_SCALE=2: twice as large in device pixels and just as crisp. The surfaces' 2-by-2
checker becomes 4-by-4 squares of pure black and white, the borders are solid black four device pixels
wide, the dotted divider stays pure black and white, and the graph's drawing surface has one backing
pixel per device pixel. Usage: hidpi_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys
import time

from harness import Desktop, check, summary, wait_for
from look import Look, checker_shown

SCALE = 2


def main():
    binary = os.path.abspath(sys.argv[1])
    os.environ['GDK_SCALE'] = str(SCALE)
    os.environ.pop('GDK_DPI_SCALE', None)
    with Desktop(binary, screen_size='2400x2000') as desktop:
        driver = desktop.driver
        check('start-up sizes the window for Basic mode, 300 by 520 logical pixels',
              wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == (300, 520), 10.0), driver.rect())
        check('the page sees a device pixel ratio of 2', driver.script('return window.devicePixelRatio') == SCALE)
        windows = [w for w in desktop.screen.viewable_windows() if w[3] > 100]
        check('the window is 600 by 1040 device pixels', [w[3:] for w in windows] == [(600, 1040)], windows)
        left, top = windows[0][1], windows[0][2]

        def rect(selector):
            return driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                 'return {left: r.left, top: r.top, width: r.width, height: r.height};', selector)

        def capture():
            """The window once its look has settled (look.stable_capture grabs beyond the window, which
            starts at the screen's corner here)."""
            wait_for(lambda: checker_shown(desktop, left, top, SCALE), 10.0, 0.02)
            driver.next_frames(3)
            window = [w for w in desktop.screen.viewable_windows() if w[3] > 100][0]
            grab = lambda: desktop.screen.grab(left, top, window[3], window[4])
            previous, current = grab(), None
            for _ in range(60):  # two captures in a row agree: the compositor has shown the last frame
                time.sleep(0.05)
                current = grab()
                if current.rgb == previous.rgb:
                    break
                previous = current
            return current

        def device(image, x, y):
            """The grey value of the device pixel (x, y) of the window, or None for a colour."""
            r, g, b = image.pixel(left + x, top + y)
            return r if r == g == b else None

        image = capture()
        calc, screen_box = rect('#calcWindow'), rect('#mainScreen')
        # The window content's left margin, beside the main screen: nothing but checker.
        block = [(x, y) for y in range(int(screen_box['top']) * SCALE, int(screen_box['top'] + 30) * SCALE)
                 for x in range(int(calc['left'] + 4) * SCALE, int(screen_box['left'] - 2) * SCALE)]
        wrong = [(x, y, device(image, x, y)) for x, y in block
                 if device(image, x, y) != Look.checker(x // SCALE, y // SCALE, calc)]
        check('the checker is 4-by-4 device pixel squares of pure black and white', not wrong and len(block) > 200,
              wrong[:5])

        def solid_black(points):
            return [(x, y, image.pixel(left + x, top + y)) for x, y in points if device(image, x, y) != 0]

        middle = int(calc['top'] + calc['height'] / 2) * SCALE
        border = [(int(calc['left']) * SCALE + i, middle + j) for i in range(2 * SCALE) for j in range(20)]
        check('the calculator\'s 2-pixel border is 4 solid black device pixels', not solid_black(border),
              solid_black(border)[:5])
        screen_middle = int(screen_box['top'] + screen_box['height'] / 2) * SCALE
        screen_border = [(int(screen_box['left']) * SCALE + i, screen_middle + j) for i in range(2 * SCALE)
                         for j in range(10)]
        check('the main screen\'s border too', not solid_black(screen_border), solid_black(screen_border)[:5])

        driver.script('window.vantrelHost.sendEvent({click: {action: "setMode", value: "programmer"}});')
        wait_for(lambda: [w for w in desktop.screen.viewable_windows() if w[3] > 100][0][3] > 600, 10.0)
        image = capture()
        divider = rect('.prog-divider')
        row = int(divider['top']) * SCALE
        line = [device(image, x, y) for y in (row, row + 1)
                for x in range(int(divider['left']) * SCALE, int(divider['left'] + divider['width']) * SCALE)]
        check('the dotted divider is pure black and white, two device pixels high',
              set(line) == {0, 255} and line[:len(line) // 2] == line[len(line) // 2:], sorted(set(line), key=str))

        driver.script('window.vantrelHost.sendEvent({click: {action: "setMode", value: "graphing"}});')
        wait_for(lambda: driver.script('return getComputedStyle(document.getElementById("graphDisplay")).display')
                 != 'none', 10.0)
        driver.script('window.vantrelHost.sendEvent({click: {action: "plotGraph"}});')
        check('the graph\'s drawing surface has one backing pixel per device pixel', wait_for(
            lambda: driver.script('const c = document.getElementById("graphCanvas"); return [c.width, c.height];')
            == [300 * SCALE, 300 * SCALE], 10.0),
            driver.script('const c = document.getElementById("graphCanvas"); return [c.width, c.height];'))
        dark = driver.script('const c = document.getElementById("graphCanvas");'
                             'const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;'
                             'let dark = 0; for (let i = 0; i < data.length; i += 4) if (data[i] < 128) dark++;'
                             'return dark;')
        check('and the whole plot is drawn on it', dark > 600, dark)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
