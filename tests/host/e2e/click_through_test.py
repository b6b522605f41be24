#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks pass through what the window does not draw: with another window behind the calculator (xev,
which reports every button press it receives), a click on the transparent part of the window reaches that
window, while clicks on the calculator, its shadow and the open History panel stay with the calculator;
the shape follows mode changes and the History panel. Xvfb with xcompmgr.
Usage: click_through_test.py PATH/TO/vantrel-calc-testshell"""
import os
import subprocess
import sys
import tempfile

from calculator_page import CalculatorPage
from harness import Desktop, page_clicks, run_scenarios, summary, wait_for

SHADOW = 6


class WindowBehind:
    """xev filling the screen, under the calculator; counts the button presses that reach it."""

    def __init__(self, desktop):
        self.log = tempfile.TemporaryFile(mode='w+')
        self.process = subprocess.Popen(['stdbuf', '-oL', 'xev', '-geometry', '1024x768+0+0', '-event', 'button'],
                                        env=desktop.env, stdout=self.log, stderr=subprocess.DEVNULL)
        desktop.processes.append(self.process)
        wait_for(lambda: subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', 'Event Tester'],
                                        env=desktop.env, capture_output=True).returncode == 0, 10.0)

    def presses(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read().count('ButtonPress event')


class ClickThrough:
    """The calculator on top of the window behind, and where a click lands."""

    def __init__(self, desktop, behind):
        self.desktop, self.behind = desktop, behind
        self.driver = desktop.driver
        self.calc = CalculatorPage(desktop)
        self.basic_box = None

    def boxes(self):
        """The calculator's and the open History panel's boxes, in screen coordinates."""
        origin = self.driver.rect()
        found = self.calc.boxes(self.calc.CALC_WINDOW, self.calc.HISTORY_PANEL)
        return [(origin['x'] + l, origin['y'] + t, origin['x'] + r, origin['y'] + b) for l, t, r, b in found]

    def click_at(self, x, y):
        """Clicks at (x, y) and waits until either the window behind or the page received it; True for
        the window behind."""
        before, page_before = self.behind.presses(), page_clicks(self.driver)
        self.desktop.xdotool('mousemove', int(x), int(y), 'click', '1')
        wait_for(lambda: self.behind.presses() > before or page_clicks(self.driver) > page_before, 20.0, 0.05)
        return self.behind.presses() > before

    def passes_through(self, x, y):
        return wait_for(lambda: self.click_at(x, y), 10.0, 0.2)


def beside(box):
    return box[2] + SHADOW + 8, box[1] + 40


def basic_mode(scenario, at):
    calc_box = at.basic_box = at.boxes()[0]
    window = at.driver.rect()
    scenario.check('the window is wider than the calculator and its shadow',
                   window['x'] + window['width'] > beside(calc_box)[0], (window, calc_box))
    scenario.check('a click beside the calculator reaches the window behind', at.passes_through(*beside(calc_box)))
    at.calc.press('7')
    scenario.check('a click on a key stays with the calculator', at.calc.display() == '7', at.calc.display())
    scenario.check('a click on the calculator\'s shadow stays with the window',
                   not at.click_at(calc_box[2] + SHADOW / 2, calc_box[1] + 100))


def mode_changes(scenario, at):
    calc_box = at.basic_box
    at.calc.choose_mode('scientific')
    wide = at.boxes()[0]
    scenario.check('Scientific mode is wider', wide[2] > beside(calc_box)[0] + 10, wide)
    scenario.check('where Basic mode left a gap, the Scientific calculator now takes the click',
                   not at.click_at(*beside(calc_box)))
    scenario.check('a click beside the Scientific calculator reaches the window behind',
                   at.passes_through(*beside(wide)))
    at.calc.choose_mode('basic')
    at.calc.wait_for_size((300, 520), 10.0)
    scenario.check('back in Basic mode the gap passes clicks again', at.passes_through(*beside(calc_box)))


def history_panel(scenario, at):
    at.calc.open_history_from_menu()
    scenario.check('the History panel opens', wait_for(lambda: len(at.boxes()) == 2, 10.0), at.boxes())
    calc_box, history = at.boxes()
    scenario.check('a click on the History panel stays with the calculator',
                   not at.click_at(history[0] + 40, history[1] + 100))
    scenario.check('a click between the calculator\'s shadow and the panel reaches the window behind',
                   at.passes_through(calc_box[2] + SHADOW + 2, calc_box[1] + 200))
    if at.driver.rect()['x'] + at.driver.rect()['width'] > beside(history)[0]:
        scenario.check('a click beside the History panel reaches the window behind', at.click_at(*beside(history)))
    at.calc.click(at.calc.HISTORY_CLOSE)
    scenario.check('once the panel is closed its place passes clicks', at.passes_through(history[0] + 40,
                                                                                         history[1] + 100))


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(binary, compositor=True) as desktop:
        CalculatorPage(desktop).wait_for_size((300, 520), 10.0)
        behind = WindowBehind(desktop)
        for window in desktop.visible_windows('Vantrel Calc'):
            desktop.xdotool('windowraise', window)
        run_scenarios([
            ('Basic mode: the gap beside the calculator passes clicks', basic_mode),
            ('the shape follows mode changes', mode_changes),
            ('the shape follows the History panel', history_panel),
        ], ClickThrough(desktop, behind))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
