# SPDX-License-Identifier: GPL-3.0-or-later
"""What the start-up benchmarks share: a private desktop session (Xvfb, a session bus, a throw-away home),
the processes a program started in it, and watching its first window appear, paint and settle."""
import hashlib
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'host', 'e2e'))
import screen  # noqa: E402  (the screen reader of the end-to-end tests' helpers)

POLL = 0.005
CLOCK_TICKS = os.sysconf('SC_CLK_TCK')


def ensure_commands(commands):
    """Installs the Debian packages of the same names as the commands that are missing."""
    missing = [c for c in commands if shutil.which(c) is None]
    if missing:
        sudo = [] if os.geteuid() == 0 else ['sudo']
        env = dict(os.environ, DEBIAN_FRONTEND='noninteractive')
        subprocess.run(sudo + ['apt-get', 'install', '-y', '--no-install-recommends', *missing], env=env, check=True)


class Session:
    """Xvfb, a session bus (every desktop has one) and a throw-away home."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24',
                                      '-nolisten', 'tcp'], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = ':' + numbers.readline().strip()
        self.home = tempfile.mkdtemp(prefix='vantrel-bench-')
        runtime = tempfile.mkdtemp(prefix='vantrel-bench-runtime-')
        self.folders = [self.home, runtime]
        # No blinking caret: a blinking text field would never let a window's pixels settle.
        for gtk in ('gtk-3.0', 'gtk-4.0'):
            os.makedirs(os.path.join(self.home, '.config', gtk))
            with open(os.path.join(self.home, '.config', gtk, 'settings.ini'), 'w') as f:
                f.write('[Settings]\ngtk-cursor-blink = false\n')
        self.env = dict(os.environ, DISPLAY=display, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, '.config'))
        self.bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'], env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env['DBUS_SESSION_BUS_ADDRESS'] = self.bus.stdout.readline().strip()
        self.screen = screen.Screen(display)
        return self

    def __exit__(self, *exc):
        self.screen.close()
        for process in (self.bus, self.xvfb):
            process.terminate()
            process.wait(10)
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)
        return False


def session_processes(session_id):
    """The ids of every process in the session (the program and what it started)."""
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            if int(fields[3]) == session_id:  # field 6 of stat: the session id
                found.append(pid)
        except (OSError, ValueError, IndexError):
            continue
    return found


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(5)
    except ProcessLookupError:
        process.wait(5)


def watch_window(session, process, start, shown_before, settle, limit):
    """Seconds from `start` (time.monotonic) until a new top-level window is mapped, until its pixels are
    first more than one flat colour (something painted), and until they last changed before staying the
    same for `settle` seconds; None for what did not happen in `limit`."""
    mapped = painted = drawn = None
    last = None
    while True:
        now = time.monotonic() - start
        windows = [w for w in session.screen.viewable_windows() if w[0] not in shown_before]
        if windows:
            if mapped is None:
                mapped = now
            _, x, y, width, height = max(windows, key=lambda w: w[3] * w[4])
            raw = session.screen.grab_raw(x, y, width, height)
            if painted is None and raw and raw.count(raw[:4]) * 4 != len(raw):
                painted = now
            pixels = hashlib.blake2b(struct.pack('4i', x, y, width, height) + raw).digest()
            if pixels != last:
                last, drawn = pixels, now
            elif now - drawn >= settle:
                break
        if now > limit or process.poll() is not None:
            drawn = None
            break
        time.sleep(POLL)
    return mapped, painted, drawn
