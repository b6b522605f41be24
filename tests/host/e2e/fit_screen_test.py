#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on screens too small for it: at display scale 2 on a 1280 x 1024 screen and at scale 1 on a
1366 x 768 one, both with a 40-pixel panel along the bottom, every mode with the History panel open. A
mode that fits keeps its exact size; one that does not takes the largest size of its proportions inside
the work area, with the page drawn smaller, so the whole calculator shows. Real pointer clicks where the
corner keys are drawn land on those keys. Each screen and mode is a named scenario.
Usage: fit_screen_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys

from calculator_page import CalculatorPage
from harness import Desktop, pointer_click, run_scenarios, summary, wait_for
from theme_test import HISTORY_WIDTH, MODES

PANEL = 40  # device pixels
# (name, screen size in device pixels, display scale)
SCREENS = [('scale 2 on 1280 x 1024', (1280, 1024), 2), ('scale 1 on 1366 x 768', (1366, 768), 1)]

# The visible keypad's enabled keys at its four corners: [index among the keypad's keys, centre x, centre y]
# in page coordinates.
CORNER_KEYS = '''
const keypad = [...document.querySelectorAll(arguments[0])].find((k) => getComputedStyle(k).display === 'grid');
const keys = [...keypad.querySelectorAll(arguments[1])];
const boxes = keys.map((k, i) => [i, k.getBoundingClientRect(), k])
    .filter(([, r, k]) => r.width > 0 && !k.disabled);
const top = Math.min(...boxes.map(([, r]) => r.top)), bottom = Math.max(...boxes.map(([, r]) => r.bottom));
const pick = (row, last) => {
  const inRow = boxes.filter(([, r]) => Math.abs((row === top ? r.top : r.bottom) - row) < 1)
      .sort((a, b) => a[1].left - b[1].left);
  const [i, r] = inRow[last ? inRow.length - 1 : 0];
  return [i, r.left + r.width / 2, r.top + r.height / 2];
};
return [pick(top, false), pick(top, true), pick(bottom, false), pick(bottom, true)];
'''
# Which of the keypad's keys the last click reached (-1 for none). Its place is taken as it is clicked: a key
# whose spoken name the click changes (the angle-unit key) is replaced by a copy right after.
LAST_KEY = '''
const keypadKeys = () => {
  const keypad = [...document.querySelectorAll(arguments[0])].find((k) => getComputedStyle(k).display === 'grid');
  return [...keypad.querySelectorAll(arguments[1])];
};
if (window.vantrelFitKey === undefined) {
  window.vantrelFitKey = -1;
  window.addEventListener('click', (event) => {
    window.vantrelFitKey = keypadKeys().indexOf(event.target.closest('.key'));
  }, true);
}
const reached = window.vantrelFitKey;
window.vantrelFitKey = -1;
return reached;
'''


def send(driver, action, value=None):
    click = {'action': action} if value is None else {'action': action, 'value': value}
    driver.script('window.vantrelHost.sendEvent({click: arguments[0]});', click)


def fitted(rect, wanted, area):
    """The window rectangle is the size asked for where that fits the work area, otherwise the largest of
    its proportions inside it (one side filling the area, to the pixel)."""
    width, height = rect['width'], rect['height']
    inside = rect['x'] >= 0 and rect['y'] >= 0 and rect['x'] + width <= area[0] and rect['y'] + height <= area[1]
    if wanted[0] <= area[0] and wanted[1] <= area[1]:
        return inside and (width, height) == wanted
    proportional = abs(width * wanted[1] - height * wanted[0]) <= max(wanted)
    largest = area[0] - width <= 1 or area[1] - height <= 1
    return inside and proportional and largest


def check_mode(scenario, desktop, mode, scale, area):
    driver, page = desktop.driver, CalculatorPage(desktop)
    send(driver, 'setMode', mode)
    wanted = (MODES[mode][2][0] + HISTORY_WIDTH, MODES[mode][2][1])
    settled = wait_for(lambda: page.shown_mode() == page.mode_class(mode) and fitted(driver.rect(), wanted, area),
                       10.0, 0.1)
    rect = driver.rect()
    scenario.check(f'the window for {wanted} fits the {area} work area at the same proportions', settled,
                   (rect, wanted, area))
    if wanted[0] <= area[0] and wanted[1] <= area[1]:
        scenario.check('where it fits, the page is not zoomed', driver.script('return window.innerWidth') == wanted[0],
                       driver.script('return window.innerWidth'))
    drawn = rect['width'] / wanted[0]  # how much smaller the page is drawn
    # The page's layout keeps its size; the window's bottom row, on which the page draws nothing, may be
    # lent to a repaint (see ShrinkRepaint), a window pixel being 1 / drawn page pixels.
    viewport = driver.script('return [window.innerWidth, window.innerHeight]')
    scenario.check('the page keeps its whole layout',
                   viewport[0] >= wanted[0] and viewport[1] >= wanted[1] - 1 / drawn - 1, (viewport, wanted))
    driver.script(LAST_KEY, page.ANY_KEYPAD, page.KEY)
    for index, x, y in driver.script(CORNER_KEYS, page.ANY_KEYPAD, page.KEY):
        pointer_click(driver, desktop.env, (rect['x'] + x * drawn) * scale, (rect['y'] + y * drawn) * scale)
        reached = driver.script(LAST_KEY, page.ANY_KEYPAD, page.KEY)
        scenario.check(f'a click where key {index} is drawn presses it', reached == index, (reached, x, y, drawn))
    page.settle()


def main():
    binary = os.path.abspath(sys.argv[1])
    for name, size, scale in SCREENS:
        os.environ['GDK_SCALE'] = str(scale)
        os.environ.pop('GDK_DPI_SCALE', None)
        area = (size[0] // scale, (size[1] - PANEL) // scale)  # logical pixels
        with Desktop(binary, screen_size=f'{size[0]}x{size[1]}', panel=PANEL) as desktop:
            driver = desktop.driver
            if not wait_for(lambda: driver.script('return !!document.querySelector(".calculator")'), 10.0):
                raise RuntimeError('the page did not load')
            send(driver, 'toggleHistory')
            run_scenarios([(f'{name}: {mode}', lambda scenario, mode=mode: check_mode(
                scenario, desktop, mode, scale, area)) for mode in MODES])
            driver.call('DELETE', f'/session/{driver.session}')
    return summary()


if __name__ == '__main__':
    sys.exit(main())
