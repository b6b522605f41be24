#!/usr/bin/env python3
"""The window under a Wayland compositor: weston's headless back end with pixman, GDK_BACKEND=wayland, no X
display at all. The window appears, the page is drawn, everything outside the calculator shows weston's
background (weston's own screenshot), and WebDriver's 7 × 6 = 42 works. Each is a named scenario that
passes or fails on its own.
Usage: wayland_test.py PATH/TO/vantrel-calc-testshell"""
import glob
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import types

from calculator_page import CalculatorPage
from harness import Driver, child_running, free_port, run_scenarios, stop_processes, summary, wait_for

BACKGROUND = (0x33, 0x66, 0x99)
SHADOW = 6
WESTON_INI = f'''[core]
idle-time=0
[shell]
background-color=0xff{BACKGROUND[0]:02x}{BACKGROUND[1]:02x}{BACKGROUND[2]:02x}
panel-position=none
locking=false
animation=none
startup-animation=none
'''


class Weston:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='vantrel-wayland-')
        os.chmod(self.folder, 0o700)
        with open(os.path.join(self.folder, 'weston.ini'), 'w') as f:
            f.write(WESTON_INI)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS')}
        self.env.update(XDG_RUNTIME_DIR=self.folder, HOME=self.folder, WAYLAND_DISPLAY='vantrel-wayland',
                        GDK_BACKEND='wayland')
        self.processes = []
        self.log = open(os.path.join(self.folder, 'weston.log'), 'w')
        # --debug lets weston-screenshooter take its picture.
        self.processes.append(subprocess.Popen(
            ['weston', '--backend=headless-backend.so', '--use-pixman', '--socket=vantrel-wayland', '--width=1024',
             '--height=768', '--debug', f'--config={self.folder}/weston.ini'], env=self.env, stdout=self.log,
            stderr=subprocess.STDOUT))
        if not wait_for(lambda: os.path.exists(os.path.join(self.folder, 'vantrel-wayland')), 30.0):
            raise RuntimeError('weston did not start')

    def screenshot(self):
        for old in glob.glob(os.path.join(self.folder, 'wayland-screenshot-*.png')):
            os.remove(old)
        subprocess.run(['weston-screenshooter'], env=self.env, cwd=self.folder, check=True, timeout=60)
        return glob.glob(os.path.join(self.folder, 'wayland-screenshot-*.png'))[0]

    def close(self):
        stop_processes(self.processes)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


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


class OnWayland:
    """The program that WebKitWebDriver started under weston, and its page."""

    def __init__(self, weston, webdriver, driver, binary):
        self.weston, self.webdriver, self.driver, self.binary = weston, webdriver, driver, binary
        self.page = CalculatorPage(types.SimpleNamespace(driver=driver, env=weston.env))

    def click(self, selector):
        """WebDriver's own element click: xdotool has no X display to reach here."""
        element = self.driver.call('POST', f'/session/{self.driver.session}/element',
                                   {'using': 'css selector', 'value': selector})
        key = next(iter(element.values()))
        self.driver.call('POST', f'/session/{self.driver.session}/element/{key}/click', {})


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
        port = free_port()
        driver_log = tempfile.TemporaryFile(mode='w+')
        webdriver = subprocess.Popen(['WebKitWebDriver', f'--port={port}'], env=weston.env, stdout=driver_log,
                                     stderr=subprocess.STDOUT)
        weston.processes.append(webdriver)
        wait_for(lambda: socket.socket().connect_ex(('127.0.0.1', port)) == 0, 10.0)
        driver = Driver(port)
        driver.start(binary)
        run_scenarios([
            ('the window opens on Wayland', window_opens),
            ('a calculation through WebDriver', calculates),
            ('only the calculator is drawn', drawn_transparent),
            ('closeWindow ends the program', closes),
        ], OnWayland(weston, webdriver, driver, binary))
    finally:
        weston.close()
    return summary()


if __name__ == '__main__':
    sys.exit(main())
