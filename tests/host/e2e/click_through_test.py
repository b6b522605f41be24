#!/usr/bin/env python3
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
from harness import Desktop, check, page_clicks, summary, wait_for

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


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(binary, compositor=True) as desktop:
        driver = desktop.driver
        calc = CalculatorPage(desktop)
        calc.wait_for_size((300, 520), 10.0)
        behind = WindowBehind(desktop)
        for window in desktop.visible_windows('Vantrel Calc'):
            desktop.xdotool('windowraise', window)

        def boxes():
            """The calculator's and the open History panel's boxes, in screen coordinates."""
            origin = driver.rect()
            found = driver.script('return ["calcWindow", "historyDrawer"].map((id) => {'
                                  '  const r = document.getElementById(id).getBoundingClientRect();'
                                  '  return [r.left, r.top, r.right, r.bottom]; }).filter((b) => b[2] > b[0]);')
            return [(origin['x'] + l, origin['y'] + t, origin['x'] + r, origin['y'] + b) for l, t, r, b in found]

        def click_at(x, y):
            """Clicks at (x, y) and waits until either the window behind or the page received it; True for
            the window behind."""
            before, page_before = behind.presses(), page_clicks(driver)
            desktop.xdotool('mousemove', int(x), int(y), 'click', '1')
            wait_for(lambda: behind.presses() > before or page_clicks(driver) > page_before, 20.0, 0.05)
            return behind.presses() > before

        def beside(box):
            return box[2] + SHADOW + 8, box[1] + 40

        calc_box = boxes()[0]
        window = driver.rect()
        check('the window is wider than the calculator and its shadow',
              window['x'] + window['width'] > beside(calc_box)[0], (window, calc_box))
        check('a click beside the calculator reaches the window behind',
              wait_for(lambda: click_at(*beside(calc_box)), 10.0, 0.2))
        calc.press('7')
        check('a click on a key stays with the calculator', calc.display() == '7', calc.display())
        check('a click on the calculator\'s shadow stays with the window',
              not click_at(calc_box[2] + SHADOW / 2, calc_box[1] + 100))

        calc.choose_mode('scientific')
        wide = boxes()[0]
        check('Scientific mode is wider', wide[2] > beside(calc_box)[0] + 10, wide)
        check('where Basic mode left a gap, the Scientific calculator now takes the click',
              not click_at(*beside(calc_box)))
        check('a click beside the Scientific calculator reaches the window behind',
              wait_for(lambda: click_at(*beside(wide)), 10.0, 0.2))

        calc.choose_mode('basic')
        calc.wait_for_size((300, 520), 10.0)
        check('back in Basic mode the gap passes clicks again',
              wait_for(lambda: click_at(*beside(calc_box)), 10.0, 0.2))

        calc.open_history_from_menu()
        check('the History panel opens', wait_for(lambda: len(boxes()) == 2, 10.0), boxes())
        calc_box, history = boxes()
        check('a click on the History panel stays with the calculator', not click_at(history[0] + 40, history[1] + 100))
        check('a click between the calculator\'s shadow and the panel reaches the window behind',
              wait_for(lambda: click_at(calc_box[2] + SHADOW + 2, calc_box[1] + 200), 10.0, 0.2))
        if driver.rect()['x'] + driver.rect()['width'] > beside(history)[0]:
            check('a click beside the History panel reaches the window behind', click_at(*beside(history)))
        calc.click('.history-close')
        check('once the panel is closed its place passes clicks',
              wait_for(lambda: click_at(history[0] + 40, history[1] + 100), 10.0, 0.2))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
