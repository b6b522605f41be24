# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop with the Orca screen reader running, and what Orca says, read from its debug log.

The desktop is harness.Desktop with its own session bus and openbox (so the focus follows the window), plus
the accessibility bus, speech-dispatcher with its dummy output module (these machines have no sound card)
and `orca --debug-file`. Orca writes every utterance to that log as a line holding "SPEECH OUTPUT: '...'";
a customisation file in the private home makes the log line-buffered, so a line is there as soon as it is
said. Keys go in through xdotool, one at a time and about a second apart, as a person types: Orca handles
each key before the next arrives."""
import os
import re
import subprocess
import time

from harness import Desktop, stop_processes, wait_for

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$")
KEY_GAP = 1.0  # seconds between two typed keys


class OrcaDesktop:
    """Context manager: `with OrcaDesktop() as orca:` starts the desktop and Orca; `orca.desktop` is the
    harness.Desktop, `orca.env` the environment for programs on it."""

    def __init__(self):
        self.desktop = Desktop(None, session_bus=True, window_manager=True)
        self.processes = []
        self.log_path = None

    def __enter__(self):
        self.desktop.__enter__()
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    @property
    def env(self):
        return self.desktop.env

    def _start(self):
        env = self.env
        home = self.desktop.home
        env.update(XDG_CONFIG_HOME=os.path.join(home, '.config'), XDG_DATA_HOME=os.path.join(home, '.local/share'),
                   XDG_CACHE_HOME=os.path.join(home, '.cache'), GSETTINGS_BACKEND='memory')
        for name in ('GTK_MODULES', 'NO_AT_BRIDGE'):
            env.pop(name, None)
        self._write(os.path.join(env['XDG_CONFIG_HOME'], 'speech-dispatcher', 'speechd.conf'),
                    'AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
        # Orca loads this file at start: a log line is written whole as soon as it is said.
        self._write(os.path.join(env['XDG_DATA_HOME'], 'orca', 'orca-customizations.py'),
                    'import orca.debug\n'
                    'if orca.debug.debugFile is not None:\n'
                    '    orca.debug.debugFile.reconfigure(line_buffering=True)\n')
        self.processes.append(subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(self._accessibility_bus_up, 15.0):
            raise RuntimeError('the accessibility bus did not start')
        self.log_path = os.path.join(home, 'orca-debug.log')
        # Never --replace: that would end another desktop's Orca run by the same user.
        self.processes.append(subprocess.Popen(['orca', '--debug-file', self.log_path], env=env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: any('SPEECH: Initialized' in line for line in self._lines()), 60.0, 0.2):
            raise RuntimeError('Orca did not start (another Orca of this user refuses a second one)')

    def _accessibility_bus_up(self):
        found = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                                'org.a11y.Bus.GetAddress'], env=self.env, capture_output=True, text=True)
        return found.returncode == 0

    @staticmethod
    def _write(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)

    def _lines(self):
        try:
            with open(self.log_path, encoding='utf-8', errors='replace') as f:
                return f.read().splitlines()
        except OSError:
            return []

    def log_text(self):
        return '\n'.join(self._lines())

    def spoken(self):
        """Everything Orca has said so far, in order, each utterance stripped of its voice settings."""
        return [m.group(1) for m in map(SPEECH.search, self._lines()) if m]

    def mark(self):
        """A point in the speech: what is said later is read with said_since(mark)."""
        return len(self.spoken())

    def said_since(self, mark):
        return self.spoken()[mark:]

    def wait_for_speech(self, predicate, mark, seconds=15.0):
        """Waits until one utterance said after mark satisfies predicate; returns it, or None."""
        found = []

        def seen():
            found[:] = [text for text in self.said_since(mark) if predicate(text)]
            return bool(found)
        return found[0] if wait_for(seen, seconds, 0.1) else None

    def wait_for_log(self, pattern, seconds=30.0):
        return wait_for(lambda: re.search(pattern, self.log_text()) is not None, seconds, 0.2)

    def keys(self, *keys):
        """Types keys one at a time, about a second apart."""
        for key in keys:
            subprocess.run(['xdotool', 'key', key], env=self.env, check=True)
            time.sleep(KEY_GAP)

    def settle(self, seconds=2.0):
        """Waits until Orca has been quiet for a moment: the speech of what came before is all in."""
        end = time.monotonic() + 15.0
        count = self.mark()
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.2)
            now = self.mark()
            if now != count:
                count, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= seconds:
                return

    def __exit__(self, *exc):
        stop_processes(self.processes)
        self.desktop.__exit__(*exc)
        return False
