#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window under a Wayland compositor: weston's headless back end with pixman, GDK_BACKEND=wayland, no X
display at all. The window appears, the page is drawn, everything outside the calculator shows weston's
background (weston's own screenshot), and WebDriver's 7 × 6 = 42 works. Each is a named scenario that
passes or fails on its own.
Usage: wayland_test.py PATH/TO/vantrel-calc-testshell"""
import os
import subprocess
import sys

from harness import child_running, run_scenarios, summary, wait_for
from weston import BACKGROUND, Weston

SHADOW = 6


def pixel(shot, x, y):
    text = subprocess.run(['convert', shot, '-crop', f'1x1+{x}+{y}', '-format',
                           '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]', 'info:'],
                          capture_output=True, text=True).stdout.strip()
    return tuple(int(v) for v in text.split(','))


def drawn_box(shot):
    """Left, top, width, height of everything that is not weston's background."""
    text = subprocess.run(['convert', shot, '-background', '#%02x%02x%02x' % BACKGROUND, '-trim', '-format',
                           '%X %Y %w %h', 'info:'], capture_output=True, text=True).stdout.strip()
    left, top, width, height = text.split()
    return int(left), int(top), int(width), int(height)


def window_opens(scenario, at):
    scenario.check('the window opens on Wayland', at.driver.session is not None, at.driver.session)
    scenario.check('the page is drawn', at.page.display() == '0', at.page.display())
    scene = subprocess.run(['weston-debug', 'scene-graph'], env=at.weston.env, capture_output=True, text=True,
                           timeout=5).stdout
    scenario.check('the window\'s app id is the desktop entry\'s name',
                   "window 'Vantrel Calc' of org.vantrel.Calc" in scene,
                   [line for line in scene.splitlines() if 'top-level' in line])
    scenario.check('start-up sizes the window for Basic mode, 300 by 520',
                   at.page.wait_for_size((300, 520), 10.0), at.page.window_size())


def calculates(scenario, at):
    page = at.page
    for selector in [page.key('7'), page.key('*'), page.key('6'), page.action_key('calculate')]:
        at.click(selector)
    scenario.check('7 × 6 = 42 through WebDriver', wait_for(lambda: page.display() == '42', 10.0), page.display())


def drawn_transparent(scenario, at):
    calc = at.page.rect(at.page.CALC_WINDOW)
    at.driver.next_frames(3)
    shot = at.weston.screenshot()
    left, top, width, height = drawn_box(shot)
    scenario.check('only the calculator and its shadow are drawn: the rest of the window is transparent',
                   (width, height) == (round(calc['width']) + SHADOW, round(calc['height']) + SHADOW),
                   ((width, height), calc))
    scenario.check('weston\'s background shows beside the calculator, inside the 300-pixel window',
                   pixel(shot, left + width + 10, top + 100) == BACKGROUND, pixel(shot, left + width + 10, top + 100))
    bar, display = pixel(shot, left + 60, top + 12), pixel(shot, left + 40, top + 60)
    scenario.check('the title bar is black and the display white',
                   bar == (0, 0, 0) and display == (255, 255, 255), (bar, display))


def closes(scenario, at):
    scenario.check('the program runs', child_running(at.webdriver.pid, at.binary))
    at.driver.host('closeWindow')
    scenario.check('closeWindow ends the program',
                   wait_for(lambda: not child_running(at.webdriver.pid, at.binary), 10.0))


def main():
    binary = os.path.abspath(sys.argv[1])
    weston = Weston()
    try:
        run_scenarios([
            ('the window opens on Wayland', window_opens),
            ('a calculation through WebDriver', calculates),
            ('only the calculator is drawn', drawn_transparent),
            ('closeWindow ends the program', closes),
        ], weston.start(binary))
    finally:
        weston.close()
    return summary()


if __name__ == '__main__':
    sys.exit(main())
