#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a desktop application: --version and --help, one instance per session (a second start
shows the running window and ends at once with status 0), the window's class, and a start without any
session bus. Usage: desktop_test.py PATH/TO/vantrel-calc [--installed]
With --installed the program is the one a package installed: its window shows the icon theme's icon, and
D-Bus starts it by its name as a desktop that follows the desktop entry's DBusActivatable does. Each
part is a named scenario that passes or fails on its own."""
import os
import re
import subprocess
import sys
import time

from harness import Desktop, run_scenarios, summary, wait_for

TITLE = 'Vantrel Calc'


def options(scenario, binary):
    version = subprocess.run([binary, '--version'], capture_output=True, text=True, timeout=60)
    scenario.check('--version prints the name and version and exits 0',
                   (version.returncode, version.stdout) == (0, 'Vantrel Calc 1.0.0\n'), version)
    help_text = subprocess.run([binary, '--help'], capture_output=True, text=True, timeout=60)
    scenario.check('--help prints the standard help and exits 0', help_text.returncode == 0 and
                   'Usage:' in help_text.stdout and '--version' in help_text.stdout, help_text)
    scenario.check('--help names the command a person types, not the desktop identifier',
                   re.search(r'^Usage:\s+vantrel-calc \[OPTION', help_text.stdout, re.M) is not None and
                   'org.vantrel' not in help_text.stdout, help_text.stdout)
    no_display = subprocess.run([binary], capture_output=True, text=True, timeout=60,
                                env={k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')})
    scenario.check('without a display it ends with status 101 and one line',
                   no_display.returncode == 101 and no_display.stderr.count('\n') == 1, no_display)


def window_property(desktop, window, name):
    return subprocess.run(['xprop', '-id', window, name], env=desktop.env, capture_output=True,
                          text=True).stdout.strip()


def start(binary, desktop, *arguments):
    return subprocess.Popen([binary, *arguments], env=desktop.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)


def press_close_box(desktop, window):
    geometry = dict(line.split('=') for line in subprocess.run(
        ['xdotool', 'getwindowgeometry', '--shell', window], env=desktop.env, capture_output=True,
        text=True).stdout.split())
    desktop.xdotool('mousemove', int(geometry['X']) + 20, int(geometry['Y']) + 14, 'click', '1')


def wait_status(process, seconds):
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


def icon_sizes(desktop, window):
    """The sizes in the window's _NET_WM_ICON, e.g. ['16 x 16', '32 x 32']."""
    text = window_property(desktop, window, '_NET_WM_ICON')
    return re.findall(r'Icon \((\d+ x \d+)\)', text)


def single_instance(scenario, binary, installed):
    with Desktop(None, session_bus=True, window_manager=True) as desktop:
        first = start(binary, desktop)
        try:
            scenario.check('the first start opens the window',
                           wait_for(lambda: len(desktop.visible_windows(TITLE)) == 1, 30.0),
                           desktop.visible_windows(TITLE))
            window = desktop.visible_windows(TITLE)[0]
            scenario.check('the window class names the application as its desktop entry does',
                           window_property(desktop, window, 'WM_CLASS') ==
                           'WM_CLASS(STRING) = "org.vantrel.Calc", "org.vantrel.Calc"',
                           window_property(desktop, window, 'WM_CLASS'))
            scenario.check('the window carries the application id',
                           '"org.vantrel.Calc"' in window_property(desktop, window, '_GTK_APPLICATION_ID'),
                           window_property(desktop, window, '_GTK_APPLICATION_ID'))
            sizes = icon_sizes(desktop, window)
            if installed:
                # The theme offers the icon at several sizes; the compiled-in copy has only 32.
                scenario.check('the window shows the installed icon', len(sizes) > 1 and '32 x 32' in sizes, sizes)
            else:
                scenario.check('the window has an icon', '32 x 32' in sizes, sizes)

            desktop.xdotool('windowminimize', window)
            scenario.check('the window can be minimised', wait_for(lambda: not desktop.visible_windows(TITLE), 10.0))
            second = start(binary, desktop, 'ignored-argument')
            status = wait_status(second, 30.0)
            scenario.check('a second start ends with status 0', status == 0,
                           (status, second.stderr and second.stderr.read()))
            scenario.check('the running window is shown again',
                           wait_for(lambda: desktop.visible_windows(TITLE) == [window], 10.0),
                           desktop.visible_windows(TITLE))
            active = subprocess.run(
                ['xdotool', 'getactivewindow'], env=desktop.env, capture_output=True, text=True).stdout.strip()
            scenario.check('and takes the focus', active == window, (active, window))
            time.sleep(1.0)
            scenario.check('no second window opens', desktop.visible_windows(TITLE) == [window],
                           desktop.visible_windows(TITLE))
            scenario.check('the first program still runs', first.poll() is None)

            desktop.xdotool('key', 'ctrl+q')
            scenario.check('Ctrl+Q ends the running program with status 0', wait_status(first, 30.0) == 0, first.poll())
        finally:
            if first.poll() is None:
                first.kill()


def without_session_bus(scenario, binary):
    """No bus to find another instance on: the program runs as a lone instance."""
    with Desktop(None) as desktop:
        program = start(binary, desktop)
        try:
            scenario.check('without a session bus the program still starts',
                           wait_for(lambda: len(desktop.visible_windows(TITLE)) == 1, 30.0))
            press_close_box(desktop, desktop.visible_windows(TITLE)[0])
            scenario.check('its close box ends it with status 0', wait_status(program, 30.0) == 0, program.poll())
        finally:
            if program.poll() is None:
                program.kill()


def bus_call(desktop, destination, path, method, *arguments):
    return subprocess.run(['gdbus', 'call', '--session', '--dest', destination, '--object-path', path, '--method',
                           method, *arguments], env=desktop.env, capture_output=True, text=True, timeout=60)


def name_has_owner(desktop):
    return bus_call(desktop, 'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                    'org.vantrel.Calc').stdout.strip() == '(true,)'


def dbus_activation(scenario, binary):
    """The installed service file lets the bus start the program; activating it opens the window."""
    with Desktop(None, session_bus=True) as desktop:
        activated = bus_call(desktop, 'org.vantrel.Calc', '/org/vantrel/Calc',
                             'org.freedesktop.Application.Activate', '{}')
        scenario.check('D-Bus starts the program and activates it by its name', activated.returncode == 0, activated)
        scenario.check('activation opens the window', wait_for(lambda: len(desktop.visible_windows(TITLE)) == 1, 30.0))
        again = bus_call(desktop, 'org.vantrel.Calc', '/org/vantrel/Calc', 'org.freedesktop.Application.Activate',
                         '{}')
        time.sleep(1.0)
        scenario.check('activating it again opens no second window', again.returncode == 0 and
                       len(desktop.visible_windows(TITLE)) == 1, (again, desktop.visible_windows(TITLE)))
        press_close_box(desktop, desktop.visible_windows(TITLE)[0])
        scenario.check('closing the window ends the program', wait_for(lambda: not name_has_owner(desktop), 30.0))


def main():
    binary = os.path.abspath(sys.argv[1])
    installed = '--installed' in sys.argv[2:]
    scenarios = [('the command-line options and a start without a display', options),
                 ('one instance per session', lambda scenario, binary: single_instance(scenario, binary, installed))]
    if installed:
        scenarios.append(('D-Bus activation by name', dbus_activation))
    scenarios.append(('a start without a session bus', without_session_bus))
    run_scenarios(scenarios, binary)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
