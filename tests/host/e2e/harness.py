# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pieces of the end-to-end tests: a private Xvfb (optionally with a compositing manager), the
WebKitWebDriver session that starts the test shell, xdotool, and pass/fail reporting."""
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import screen

results = []


def check(name, condition, detail=''):
    results.append(bool(condition))
    print(('ok   ' if condition else 'FAIL ') + name + ('' if condition else f'  ({detail})'), flush=True)


class Scenario:
    """One named end-to-end scenario: its checks are reported under its name, and it fails on its own."""

    def __init__(self, name):
        self.name = name
        self.failures = []

    def check(self, what, condition, seen=''):
        if not condition:
            self.failures.append(f'{what} (saw {seen!r})')
            print(f'  FAIL {what}: saw {seen!r}', flush=True)
        return bool(condition)


def run_scenarios(scenarios, *args):
    """Runs each (name, function) as its own scenario: function(scenario, *args). An exception ends only
    its scenario. Each scenario adds one result to the tally."""
    for name, function in scenarios:
        print(f'scenario: {name}', flush=True)
        scenario = Scenario(name)
        try:
            function(scenario, *args)
        except Exception as error:  # a broken scenario is reported, the next one still runs
            scenario.failures.append(f'stopped by {type(error).__name__}: {error}')
            print(f'  FAIL stopped by {type(error).__name__}: {error}', flush=True)
        check(f'scenario "{name}"', not scenario.failures, '; '.join(scenario.failures))


def summary():
    """Prints the tally; returns the process exit status."""
    passed = sum(results)
    print(f'{passed} passed, {len(results) - passed} failed')
    return 0 if results and all(results) else 1


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def wait_for(predicate, seconds=5.0, interval=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(interval)
    return predicate()


class Driver:
    def __init__(self, port):
        self.base = f'http://127.0.0.1:{port}'
        self.session = None

    def call(self, method, path, body=None, timeout=30):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read())['value']
        except urllib.error.HTTPError as error:
            return json.loads(error.read())['value']

    def start(self, binary):
        capabilities = {'capabilities': {'alwaysMatch': {
            'browserName': 'vantrel-calc', 'webkitgtk:browserOptions': {'binary': binary, 'args': []}}}}
        self.session = self.call('POST', '/session', capabilities)['sessionId']

    def script(self, source, *args):
        return self.call('POST', f'/session/{self.session}/execute/sync', {'script': source, 'args': list(args)})

    def async_script(self, source, *args, timeout=30):
        """Runs source with a completion callback as its last argument."""
        return self.call('POST', f'/session/{self.session}/execute/async', {'script': source, 'args': list(args)},
                         timeout=timeout)

    def host(self, op, args=None):
        """Sends one request through the host object; returns ['ok', value] or ['err', text]."""
        return self.async_script('const done = arguments[arguments.length - 1];'
                                 'window.vantrelHost.invoke(arguments[0], arguments[1])'
                                 '.then(v => done(["ok", v]), e => done(["err", e.message]));',
                                 op, args if args is not None else {})

    def rect(self):
        return self.call('GET', f'/session/{self.session}/window/rect')

    def next_frames(self, count=2):
        """Returns after the page has produced `count` more frames."""
        self.async_script('const done = arguments[arguments.length - 1]; let left = arguments[0];'
                          'const step = () => (--left > 0 ? requestAnimationFrame(step) : done(true));'
                          'requestAnimationFrame(step);', count)


class Desktop:
    """A private X display with the test shell driven through WebKitWebDriver. With `compositor` an
    xcompmgr runs first, so transparent windows really show what lies behind them; `window_manager` adds
    openbox; `session_bus` gives the desktop a D-Bus session bus of its own (single-instance programs and
    the accessibility bus need one); `panel` keeps that many pixels free along the screen's bottom, as a
    desktop's panel does (with openbox); `cache_home` is the XDG_CACHE_HOME the program keeps its currency
    rates in (by default a folder of the desktop's own, so that no run sees another's rates). Without a
    binary no web driver starts."""

    def __init__(self, binary, compositor=False, session_bus=False, window_manager=False,
                 screen_size='1024x768', panel=0, cache_home=None):
        self.binary = os.path.abspath(binary) if binary else None
        self.compositor = compositor
        self.session_bus = session_bus
        self.window_manager = window_manager or panel > 0
        self.panel = panel
        self.screen_size = screen_size
        self.cache_home = cache_home
        self.processes = []
        self.folders = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', f'{self.screen_size}x24',
                                 '-nolisten', 'tcp'], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            self.display = ':' + numbers.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.home = self._folder('vantrel-e2e-')
        self.env['HOME'] = self.home
        # A desktop session has a runtime folder; without one GLib falls back to ~/.cache for its sockets.
        self.env['XDG_RUNTIME_DIR'] = self._folder('vantrel-e2e-runtime-')
        # Kept rates would spare a later run its rates request: each desktop starts without any.
        self.env['XDG_CACHE_HOME'] = self.cache_home or self._folder('vantrel-e2e-cache-')
        # Never the bus of the session the tests run in: a program there could answer for ours.
        for name in ('DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS'):
            self.env.pop(name, None)
        if self.session_bus:
            self._start_session_bus()
        self.screen = screen.Screen(self.display)
        if self.compositor:
            self.processes.append(subprocess.Popen(['xcompmgr'], env=self.env, stderr=subprocess.DEVNULL))
            if not wait_for(self.screen.composited, 5.0, 0.02):
                raise RuntimeError('xcompmgr did not take over compositing')
        if self.window_manager:
            self.processes.append(subprocess.Popen(['openbox', '--sm-disable', *self._openbox_options()],
                                                   env=self.env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            if not wait_for(self._window_manager_running, 10.0):
                raise RuntimeError('openbox did not start')
        if self.binary is None:
            return

        self.port = free_port()
        self.driver_log = tempfile.TemporaryFile(mode='w+')
        webdriver = subprocess.Popen(['WebKitWebDriver', f'--port={self.port}'], env=self.env,
                                     stdout=self.driver_log, stderr=subprocess.STDOUT)
        self.processes.append(webdriver)
        self.webdriver = webdriver
        if not wait_for(lambda: webdriver.poll() is None and
                        socket.socket().connect_ex(('127.0.0.1', self.port)) == 0):
            raise RuntimeError('WebKitWebDriver did not start')
        self.driver = Driver(self.port)
        self.driver.start(self.binary)

    def _openbox_options(self):
        """With a panel: openbox's own configuration with that many pixels kept free along the bottom, which
        it announces as the desktop's work area as it does for a real panel."""
        if not self.panel:
            return []
        with open('/etc/xdg/openbox/rc.xml', encoding='utf-8') as f:
            config = f.read()
        margins = f'<margins><top>0</top><bottom>{self.panel}</bottom><left>0</left><right>0</right></margins>'
        config = re.sub(r'<margins>.*?</margins>', margins, config, count=1, flags=re.S)
        path = os.path.join(self._folder('vantrel-e2e-openbox-'), 'rc.xml')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(config)
        return ['--config-file', path]

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--nopidfile',
                                f'--print-address={write_end}'], pass_fds=[write_end], env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(bus)
        os.close(write_end)
        with os.fdopen(read_end) as address:
            self.env['DBUS_SESSION_BUS_ADDRESS'] = address.readline().strip()

    def _window_manager_running(self):
        return subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=self.env,
                              capture_output=True, text=True).stdout.strip().endswith(tuple('0123456789abcdef'))

    def visible_windows(self, name):
        """Ids of the mapped windows whose title is `name`."""
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{name}$'], env=self.env,
                               capture_output=True, text=True)
        return found.stdout.split()

    def _folder(self, prefix):
        folder = tempfile.mkdtemp(prefix=prefix)
        self.folders.append(folder)
        return folder

    def __exit__(self, *exc):
        if getattr(self, 'screen', None):
            self.screen.close()
        stop_processes(self.processes)
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)
        return False

    def app_running(self):
        """True while the program this desktop's web driver started is alive (other tests may run the same
        binary at the same time, so only the driver's own children count)."""
        return child_running(self.webdriver.pid, self.binary)

    def xdotool(self, *args):
        subprocess.run(['xdotool', *[str(a) for a in args]], env=self.env, check=True)

    def click(self, x, y):
        pointer_click(self.driver, self.env, x, y)


def pointer_click(driver, env, x, y):
    """A real pointer click at the screen point (x, y) that returns once the page has dispatched it, so
    that whatever the test sends or reads next comes after the click's own event: the X server and the
    web process deliver the click on their own schedule, and an event sent through the channel straight
    after the click could otherwise overtake it. For clicks that land on the page."""
    before = page_clicks(driver)
    subprocess.run(['xdotool', 'mousemove', str(int(x)), str(int(y)), 'click', '1'], env=env, check=True)
    if not wait_for(lambda: page_clicks(driver) > before, 20.0, 0.02):
        raise AssertionError(f'the click at ({int(x)}, {int(y)}) never reached the page')


def stop_processes(processes):
    """Ends the processes, the last started first; one that does not end within 10 s is killed."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def child_pid(parent_pid, binary):
    """The process id of a child of parent_pid that runs binary, or None."""
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/stat') as f:
                parent = int(f.read().rsplit(')', 1)[1].split()[1])
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                command = f.read().split(b'\0')[0]
        except (OSError, ValueError, IndexError):
            continue
        if parent == parent_pid and command == binary.encode():
            return int(pid)
    return None


def child_running(parent_pid, binary):
    """True while a child of parent_pid runs binary."""
    return child_pid(parent_pid, binary) is not None


def page_clicks(driver):
    """How many clicks the page has dispatched since the count was installed (on first use, and again after
    a reload). A script the driver runs afterwards runs after the whole dispatch, the page's own handlers
    included."""
    return driver.script('if (window.vantrelTestClicks === undefined) { window.vantrelTestClicks = 0;'
                         ' window.addEventListener("click", () => { window.vantrelTestClicks++; }, true); }'
                         'return window.vantrelTestClicks;')


def page_listening(env, pid):
    """True once the program `pid` shows a window whose input shape is its page's layout: the program
    measures it when the page has loaded, so from then on the page's scripts handle clicks. For programs
    that no web driver runs, where the page cannot be asked."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(pid)], env=env,
                           capture_output=True, text=True).stdout.split()
    shown = screen.Screen(env['DISPLAY'])
    try:
        for window in map(int, found):
            rectangles = shown.input_shape(window)
            whole = [(0, 0, w[3], w[4]) for w in shown.viewable_windows() if w[0] == window]
            if rectangles and rectangles != whole:
                return True
        return False
    finally:
        shown.close()

