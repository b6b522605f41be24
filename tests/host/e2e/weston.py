# SPDX-License-Identifier: GPL-3.0-or-later
"""A private weston for the Wayland end-to-end tests, and the test shell that WebKitWebDriver starts inside
it. Headless, weston has no input devices at all; given an X display, weston runs as a window there (its
x11 back end) and turns that display's pointer into Wayland pointer input. The calculator itself never
sees an X display either way."""
import glob
import os
import shutil
import socket
import subprocess
import tempfile
import types

from calculator_page import CalculatorPage
from harness import Driver, free_port, stop_processes, wait_for

BACKGROUND = (0x33, 0x66, 0x99)
SOCKET = 'vantrel-wayland'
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
    def __init__(self, x_display=None, width=1024, height=768):
        self.folder = tempfile.mkdtemp(prefix='vantrel-wayland-')
        os.chmod(self.folder, 0o700)
        with open(os.path.join(self.folder, 'weston.ini'), 'w') as f:
            f.write(WESTON_INI)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS')}
        self.env.update(XDG_RUNTIME_DIR=self.folder, HOME=self.folder, WAYLAND_DISPLAY=SOCKET,
                        GDK_BACKEND='wayland')
        self.processes = []
        self.log = open(os.path.join(self.folder, 'weston.log'), 'w')
        if x_display:
            backend, weston_env = 'x11-backend.so', dict(self.env, DISPLAY=x_display)
        else:
            backend, weston_env = 'headless-backend.so', self.env
        # --debug lets weston-screenshooter take its picture.
        self.processes.append(subprocess.Popen(
            ['weston', f'--backend={backend}', '--use-pixman', f'--socket={SOCKET}', f'--width={width}',
             f'--height={height}', '--debug', f'--config={self.folder}/weston.ini'], env=weston_env,
            stdout=self.log, stderr=subprocess.STDOUT))
        if not wait_for(lambda: os.path.exists(os.path.join(self.folder, SOCKET)), 30.0):
            raise RuntimeError('weston did not start')

    def screenshot(self):
        for old in glob.glob(os.path.join(self.folder, 'wayland-screenshot-*.png')):
            os.remove(old)
        subprocess.run(['weston-screenshooter'], env=self.env, cwd=self.folder, check=True, timeout=60)
        return glob.glob(os.path.join(self.folder, 'wayland-screenshot-*.png'))[0]

    def start(self, binary):
        """The test shell, started by a WebKitWebDriver that runs inside this weston."""
        port = free_port()
        driver_log = tempfile.TemporaryFile(mode='w+')
        webdriver = subprocess.Popen(['WebKitWebDriver', f'--port={port}'], env=self.env, stdout=driver_log,
                                     stderr=subprocess.STDOUT)
        self.processes.append(webdriver)
        if not wait_for(lambda: webdriver.poll() is None and
                        socket.socket().connect_ex(('127.0.0.1', port)) == 0, 10.0):
            raise RuntimeError('WebKitWebDriver did not start')
        driver = Driver(port)
        driver.start(binary)
        return OnWayland(self, webdriver, driver, binary)

    def close(self):
        stop_processes(self.processes)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class OnWayland:
    """The program that WebKitWebDriver started under weston, and its page."""

    def __init__(self, weston, webdriver, driver, binary):
        self.weston, self.webdriver, self.driver, self.binary = weston, webdriver, driver, binary
        self.page = CalculatorPage(types.SimpleNamespace(driver=driver, env=weston.env))

    def click(self, selector):
        """WebDriver's own element click: it needs no pointer device."""
        element = self.driver.call('POST', f'/session/{self.driver.session}/element',
                                   {'using': 'css selector', 'value': selector})
        key = next(iter(element.values()))
        self.driver.call('POST', f'/session/{self.driver.session}/element/{key}/click', {})
