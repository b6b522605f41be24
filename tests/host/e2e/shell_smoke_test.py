#!/usr/bin/env python3
"""End-to-end check of the window shell: runs the test shell under a private Xvfb, drives it through
WebKitWebDriver and moves the pointer with xdotool. Usage: shell_smoke_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys
import time

from harness import Desktop, check, summary, wait_for


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(binary) as desktop:
        driver, xdotool, home = desktop.driver, desktop.xdotool, desktop.home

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

        desktop.click(moved['x'] + 43, moved['y'] + 190)
        check('a real click reaches the calculator', wait_for(
            lambda: driver.script('return document.getElementById("display").textContent') == '7', 10.0),
            driver.script('return document.getElementById("display").textContent'))

        driver.host('closeWindow')
        check('closeWindow ends the program', wait_for(lambda: not desktop.app_running(), 5.0))
        check('nothing is written under the home folder', not os.listdir(home), list(os.walk(home)))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
