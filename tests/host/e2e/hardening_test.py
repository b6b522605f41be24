#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end check of what page script and the environment cannot do to the program: the web process
runs in WebKit's sandbox (a seccomp filter in /proc), deep, huge and oversize requests are refused and
the program keeps answering, and the shipped program offers no inspector, writes nothing under $HOME
and autolaunches no D-Bus. Each is a named scenario that passes or fails on its own.
Usage: hardening_test.py PATH/TO/vantrel-calc-testshell PATH/TO/vantrel-calc"""
import os
import socket
import subprocess
import sys
import tempfile

from harness import Desktop, free_port, run_scenarios, summary, wait_for


def parent_of(pid):
    with open(f'/proc/{pid}/stat') as f:
        return int(f.read().rsplit(')', 1)[1].split()[1])


def web_processes(root):
    """The WebKitWebProcess processes descending from root (bubblewrap sits in between when sandboxed)."""
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                command = f.read().split(b'\0')[0]
            if not command.endswith(b'WebKitWebProcess'):
                continue
            ancestor = int(pid)
            while ancestor > 1 and ancestor != root:
                ancestor = parent_of(ancestor)
            if ancestor == root:
                found.append(int(pid))
        except (OSError, ValueError, IndexError):
            continue
    return found


def seccomp_mode(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('Seccomp:'):
                return int(line.split()[1])
    return None


def driven_program(desktop):
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                command = f.read().split(b'\0')[0]
            if parent_of(int(pid)) == desktop.webdriver.pid and command == desktop.binary.encode():
                return int(pid)
        except (OSError, ValueError, IndexError):
            continue
    return None


def environment_of(pid):
    with open(f'/proc/{pid}/environ', 'rb') as f:
        return dict(entry.decode(errors='replace').partition('=')[::2] for entry in f.read().split(b'\0') if entry)


def refused(reply):
    """A host reply ['err', text]; anything else (an answer, or WebDriver's error when the program died)
    is not a refusal."""
    return isinstance(reply, list) and reply[0] == 'err'


def sandboxed(root):
    processes = web_processes(root)
    return bool(processes) and all(seccomp_mode(pid) == 2 for pid in processes)


def test_shell_sandboxed(scenario, desktop):
    program = driven_program(desktop)
    scenario.check('the test shell\'s web process runs under a seccomp filter',
                   program is not None and wait_for(lambda: sandboxed(program), 10.0),
                   [(pid, seccomp_mode(pid)) for pid in web_processes(program or 0)])


def deep_request(scenario, desktop):
    driver = desktop.driver
    # Straight into the channel, as hostile page script would: 100,000 levels deep.
    reply = driver.async_script('''
        const done = arguments[arguments.length - 1];
        const depth = 100000;
        const text = '{"op":"event","args":' + '['.repeat(depth) + ']'.repeat(depth) + '}';
        window.webkit.messageHandlers.vantrelHost.postMessage(text)
            .then(v => done(["ok", v]), e => done(["err", e.message]));''', timeout=60)
    scenario.check('a 100,000-deep request is refused', refused(reply), reply)
    answer = driver.host('event', {'key': '7'})
    scenario.check('the program answers after it', isinstance(answer, list) and answer[0] == 'ok' and
                   answer[1]['changed'].get('display') == '7', answer)


def oversize_requests(scenario, desktop):
    driver = desktop.driver
    if not scenario.check('the program runs to be asked', desktop.app_running()):
        return
    name = driver.host('x' * 5_000_000)
    scenario.check('a 5 MB operation name is refused without being echoed', refused(name) and len(name[1]) < 100,
                   len(str(name)))

    before = driver.rect()
    huge = driver.host('setLogicalSize', {'width': 16384, 'height': 16384})
    scenario.check('a window larger than any mode needs is refused', refused(huge), huge)
    after = driver.rect()
    scenario.check('the window keeps its size',
                   (after['width'], after['height']) == (before['width'], before['height']), (before, after))


def shipped_program(scenario, binary, env):
    inspector = free_port()
    home = tempfile.mkdtemp(prefix='vantrel-shipped-home-')
    shipped_env = dict(env, HOME=home, WEBKIT_INSPECTOR_HTTP_SERVER=f'127.0.0.1:{inspector}',
                       WEBKIT_INSPECTOR_SERVER=f'127.0.0.1:{free_port()}')
    # A runtime folder without a bus socket: GLib would autolaunch a bus. (WebKit's sandbox keeps its
    # sockets in the runtime folder, and in ~/.cache when there is none.)
    shipped_env.pop('DBUS_SESSION_BUS_ADDRESS', None)
    shipped_env['XDG_RUNTIME_DIR'] = tempfile.mkdtemp(prefix='vantrel-shipped-runtime-')
    shipped_env.pop('MESA_SHADER_CACHE_DISABLE', None)
    shipped_env.pop('JSC_useJIT', None)
    program = subprocess.Popen([binary], env=shipped_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        scenario.check('the shipped program opens its window', wait_for(lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--name', 'Vantrel Calc'], env=env,
            capture_output=True).returncode == 0, 20.0))
        scenario.check('the shipped program\'s web process runs under a seccomp filter',
                       wait_for(lambda: sandboxed(program.pid), 10.0),
                       [(pid, seccomp_mode(pid)) for pid in web_processes(program.pid)])
        with socket.socket() as probe:
            listening = probe.connect_ex(('127.0.0.1', inspector)) == 0
        scenario.check('no inspector listens although WEBKIT_INSPECTOR_HTTP_SERVER is set', not listening)
        # What the program set for itself shows in the environment its web process was started with.
        web = web_processes(program.pid)
        seen = environment_of(web[0]) if web else {}
        scenario.check('the web process sees no inspector variables, no shader cache and no JIT',
                       web and not any(name.startswith('WEBKIT_INSPECTOR') for name in seen) and
                       seen.get('MESA_SHADER_CACHE_DISABLE') == 'true' and seen.get('JSC_useJIT') == '0',
                       {k: v for k, v in seen.items() if k.startswith(('WEBKIT_INSPECTOR', 'MESA', 'JSC'))})
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    written = [os.path.join(folder, name) for folder, _, names in os.walk(home) for name in names]
    scenario.check('nothing is written under the home folder (no shader cache, no D-Bus autolaunch)', not written,
                   written)
    subprocess.run(['rm', '-rf', home, shipped_env['XDG_RUNTIME_DIR']])


def without_user_namespaces(scenario, binary, env):
    """Where user namespaces are unavailable WebKit's sandbox cannot start (bubblewrap fails and WebKit
    aborts): the program runs the page unsandboxed and says so. Simulated in a user namespace that
    allows no further ones, without capabilities."""
    if subprocess.run(['unshare', '-U', '-r', 'sh', '-c', 'echo 0 > /proc/sys/user/max_user_namespaces'],
                      capture_output=True).returncode != 0:
        print('skip user namespaces cannot be simulated here')
        return
    command = ('echo 0 > /proc/sys/user/max_user_namespaces && '
               'exec setpriv --inh-caps=-all --bounding-set=-all "$0"')
    program = subprocess.Popen(['unshare', '-U', '-r', 'sh', '-c', command, binary],
                               env=dict(env, HOME=tempfile.mkdtemp(prefix='vantrel-no-userns-')),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        scenario.check('without user namespaces the window still opens', wait_for(lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--name', 'Vantrel Calc'], env=env,
            capture_output=True).returncode == 0, 20.0))
    finally:
        program.terminate()
        try:
            _, errors = program.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            _, errors = program.communicate()
    scenario.check('and the program says the page runs without the sandbox', 'without WebKit\'s sandbox' in errors,
                   errors)


def main():
    test_shell, shipped = (os.path.abspath(path) for path in sys.argv[1:3])
    with Desktop(test_shell) as desktop:
        run_scenarios([
            ('the test shell\'s page runs in the sandbox', test_shell_sandboxed),
            ('a deeply nested request is refused', deep_request),
            ('oversize requests are refused', oversize_requests),
        ], desktop)
        if desktop.app_running():
            desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')
        run_scenarios([
            ('the shipped program is sandboxed, has no inspector and writes nothing', shipped_program),
            ('without user namespaces the page runs unsandboxed', without_user_namespaces),
        ], shipped, desktop.env)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
