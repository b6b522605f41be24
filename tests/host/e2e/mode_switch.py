# SPDX-License-Identifier: GPL-3.0-or-later
"""Switching the real window between modes and the History panel through the main menu, with the pointer,
for the scripts that look at the window's pixels; each switch waits until the window has its new size."""
import contextlib
import os

from calculator_page import CalculatorPage
from harness import Desktop, wait_for
from look import click_element

# mode: (width inside the border, keypad columns, window size without the History panel)
MODES = {
    'basic': (260, 4, (300, 520)),
    'scientific': (620, 10, (660, 560)),
    'programmer': (500, 7, (540, 780)),
    'graphing': (340, 5, (380, 760)),
    'convert': (260, 4, (300, 680)),
}
HISTORY_WIDTH = 260


def place_window(desktop, at):
    """Waits for the Basic mode window the program starts with and moves it to `at`, leaving room on the
    screen for the taller modes."""
    driver = desktop.driver
    if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2], 10.0):
        raise RuntimeError('the window never reached its Basic mode size')
    driver.call('POST', f'/session/{driver.session}/window/rect', {'x': at[0], 'y': at[1]})
    if not wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == at):
        raise RuntimeError('the window could not be moved')


@contextlib.contextmanager
def placed_desktop(binary, output_dir, at):
    """A composited 1024 × 800 desktop, tall enough for Programming mode's window and the pixels around it,
    with the program's window moved to `at`; captures are kept in output_dir (desktop.output_dir)."""
    os.makedirs(output_dir, exist_ok=True)
    with Desktop(binary, compositor=True, screen_size='1024x800') as desktop:
        desktop.output_dir = output_dir
        place_window(desktop, at)
        yield desktop
        desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')


def choose_from_menu(desktop, selector, ready):
    """Opens the main menu with its box and clicks one of its items; waits until `ready()`."""
    click_element(desktop, CalculatorPage.MENU_BOX)
    if not wait_for(CalculatorPage(desktop).menu_open, 3.0, 0.05):
        raise RuntimeError('the main menu did not open')
    click_element(desktop, selector)
    if not wait_for(ready, 5.0, 0.05):
        raise RuntimeError(f'{selector} did not take effect')


def go_to(desktop, mode, history_open):
    driver, page = desktop.driver, CalculatorPage(desktop)
    current = [page.shown_mode(), page.history_open()]
    if current[0] != page.mode_class(mode):
        width, height = MODES[mode][2]
        width += HISTORY_WIDTH if current[1] else 0
        choose_from_menu(desktop, page.mode_item(mode),
                         lambda: (driver.rect()['width'], driver.rect()['height']) == (width, height))
    if current[1] != history_open:
        width, height = MODES[mode][2]
        width += HISTORY_WIDTH if history_open else 0
        choose_from_menu(desktop, page.MENU_HISTORY_ITEM,
                         lambda: (driver.rect()['width'], driver.rect()['height']) == (width, height))
