#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end check of the window shell: runs the test shell under a private Xvfb, drives it through
WebKitWebDriver and moves the pointer with xdotool. Each check is a named scenario that passes or fails
on its own. Usage: shell_smoke_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys
import time

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for

# The page's own source: every button it declares must be in the served document.
INDEX_HTML = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'web', 'index.html')


def declared_buttons():
    with open(INDEX_HTML, encoding='utf-8') as source:
        return source.read().count('<button')


def page_served(scenario, desktop, page):
    driver = desktop.driver
    facts = driver.script('return [document.title, location.href, window.vantrelHost.windowLabel,'
                          'document.querySelectorAll("button").length,'
                          'getComputedStyle(document.querySelector(arguments[0])).display,'
                          'getComputedStyle(document.body).backgroundColor]', page.KEYPADS['standard'])
    scenario.check('the entry document is served at the root of the own scheme',
                   facts[:2] == ['Vantrel Calc', 'app://vantrel-calc/'], facts)
    scenario.check('the host object is in the page before its scripts', facts[2] == 'main', facts)
    scenario.check('the style sheet applies', facts[3] == declared_buttons() and facts[4] == 'grid', facts)
    scenario.check('the page paints no background', facts[5] == 'rgba(0, 0, 0, 0)', facts)
    scenario.check('start-up sizes the window for Basic mode, 300 by 520',
                   page.wait_for_size((300, 520)), page.window_size())


def host_operations(scenario, desktop, page):
    driver = desktop.driver
    scenario.check('setLogicalSize resizes the window',
                   driver.host('setLogicalSize', {'width': 300, 'height': 520}) == ['ok', None], '')
    scenario.check('the new size takes effect', page.wait_for_size((300, 520)), page.window_size())
    refused = driver.host('setTitle', {'title': 'x'})
    scenario.check('an operation outside the grants is refused',
                   refused == ['err', 'operation setTitle not found'], refused)
    unknown = driver.host('event', {'type': 'click'})
    scenario.check('an event the interface does not know is refused', unknown[0] == 'err', unknown)


def own_scheme_only(scenario, desktop, page):
    driver = desktop.driver
    scenario.check('a frame to a foreign address never loads', driver.script(
        'const f = document.createElement("iframe"); f.src = "http://127.0.0.1:9/";'
        'document.body.appendChild(f); return true') and wait_for(lambda: driver.script(
            'const f = document.querySelector("iframe");'
            'try { return !f.contentWindow || f.contentWindow.location.href !== "http://127.0.0.1:9/"; }'
            'catch (e) { return false; }'), 1.0))
    driver.script('window.location.href = "http://127.0.0.1:9/"')
    time.sleep(0.5)
    url = driver.call('GET', f'/session/{driver.session}/url')
    scenario.check('the page cannot navigate away from its own scheme', url == 'app://vantrel-calc/', url)


def title_bar_drags(scenario, desktop, page):
    """A press and drag on the title moves the window; a quick click leaves it where it is."""
    driver, xdotool = desktop.driver, desktop.xdotool
    start = driver.rect()
    xdotool('mousemove', str(start['x'] + 150), str(start['y'] + 12), 'mousedown', '1', 'sleep', '0.3',
            'mousemove', str(start['x'] + 250), str(start['y'] + 112), 'sleep', '0.3', 'mouseup', '1')
    # The move the press began can reach the window after the button is up.
    wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == (start['x'] + 100, start['y'] + 100), 5.0)
    moved = driver.rect()
    scenario.check('dragging the title moves the window',
                   (moved['x'], moved['y']) == (start['x'] + 100, start['y'] + 100), (start, moved))
    xdotool('mousemove', str(moved['x'] + 150), str(moved['y'] + 12), 'click', '1', 'sleep', '0.6',
            'mousemove', '900', '700', 'sleep', '0.4')
    scenario.check('a quick click on the title does not leave the window on the pointer',
                   (driver.rect()['x'], driver.rect()['y']) == (moved['x'], moved['y']), driver.rect())
    xdotool('mousemove', str(moved['x'] + 20), str(moved['y'] + 12), 'mousedown', '1', 'sleep', '0.3',
            'mousemove', str(moved['x'] + 120), str(moved['y'] + 112), 'sleep', '0.3', 'mouseup', '1')
    scenario.check('a press on the close box never moves the window',
                   (driver.rect()['x'], driver.rect()['y']) == (moved['x'], moved['y']), driver.rect())


def real_click(scenario, desktop, page):
    """A click at a fixed point of the window, where Basic mode has its "7": the pointer's way in, not
    the key's selector, is what is checked."""
    window = desktop.driver.rect()
    desktop.click(window['x'] + 43, window['y'] + 190)
    scenario.check('a real click reaches the calculator', wait_for(lambda: page.display() == '7', 10.0),
                   page.display())


def close_window(scenario, desktop, page):
    desktop.driver.host('closeWindow')
    scenario.check('closeWindow ends the program', wait_for(lambda: not desktop.app_running(), 5.0))
    scenario.check('nothing is written under the home folder', not os.listdir(desktop.home),
                   list(os.walk(desktop.home)))


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(binary) as desktop:
        run_scenarios([
            ('the page is served from its own scheme and styled', page_served),
            ('host operations and their grants', host_operations),
            ('the page stays on its own scheme', own_scheme_only),
            ('the title bar drags the window', title_bar_drags),
            ('a real click reaches the calculator', real_click),
            ('closeWindow ends the program', close_window),
        ], desktop, CalculatorPage(desktop))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
