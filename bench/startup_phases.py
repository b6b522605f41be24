#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the start-up time goes, from the exec to the page fully drawn: vantrel-calc beside the bare web
view (the floor: both acceleration policies, and without WebKit's sandbox) and gnome-calculator, in
interleaved rounds under a private Xvfb, medians.

Every start runs under `strace -f --seccomp-bpf -ttt -e trace=execve,openat,connect` (only those calls stop
the program, so the cost stays small, but it is not nil: the absolute times run a little above those of
bench/startup_memory.py; the shares are what this is for). From the trace, per start, the time since the
program's exec of:
  libraries loaded     the first file the program opens that is not a shared library (the first
                       constructor's or main's work: the dynamic loader is done);
  display connected    the program's X connection (inside gtk_init);
  network process      WebKitNetworkProcess exec'd;
  sandbox started      the first bubblewrap exec (WebKit's sandbox; the first one runs xdg-dbus-proxy);
  web process          WebKitWebProcess exec'd;
  web process ready    its first non-library file (its own dynamic loading done);
  first font           the web process opens its first font file (the page's first layout with text);
and from the screen, as in bench/startup_memory.py: window mapped, first paint (more than one flat
colour), fully drawn. The bare web view also
reports its own steps (--trace): main, gtk-ready, context-created, view-created, load-committed, load-finished,
window-mapped, view-drawn. The CPU time and PSS of each kind of process and the number of shared
libraries each main process opens are given as well. WEBKIT_DEBUG prints nothing with Debian's WebKitGTK
(its logging is compiled out), so the trace stands in for it.

    bench/startup_phases.py [--rounds 5] [--vantrel build/src/host/vantrel-calc] [--bare build/bench/bare_web_view]

Installs strace and gnome-calculator (Debian packages) when they are missing."""
import argparse
import collections
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from startup_session import CLOCK_TICKS, POLL, Session, ensure_commands, session_processes, stop, watch_window

HERE = os.path.dirname(os.path.abspath(__file__))
LINE = re.compile(r'^(\d+) +(\d+\.\d+) (\w+)\((.*)$')
FIRST_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
SHARED_LIBRARY = re.compile(r'\.so(\.[0-9.]+)?$')
LIBRARY = re.compile(r'(\.so(\.[0-9.]+)?$)|(^/etc/ld\.so\.)')  # what the dynamic loader opens
FONT = re.compile(r'\.(ttf|otf|ttc|pfb|pfa|woff2?)$', re.IGNORECASE)
TRACE_PHASES = ['libraries loaded', 'display connected', 'network process', 'sandbox started', 'web process',
                'web process ready', 'first font']
SCREEN_PHASES = ['window mapped', 'first paint', 'fully drawn']
BARE_MARKS = ['main', 'gtk-ready', 'context-created', 'view-created', 'load-committed', 'load-finished',
              'window-mapped', 'view-drawn']


def read_trace(path):
    """The strace lines as (pid, seconds, call, first string argument, whole rest)."""
    calls = []
    with open(path, errors='replace') as f:
        for line in f:
            match = LINE.match(line)
            if not match or match.group(3) == 'resumed':
                continue
            pid, seconds, call, rest = int(match.group(1)), float(match.group(2)), match.group(3), match.group(4)
            first = FIRST_STRING.search(rest)
            calls.append((pid, seconds, call, first.group(1) if first else '', rest))
    return calls


def trace_phases(calls):
    """Seconds since the program's exec of each traced phase (None when it did not happen), and the
    number of shared libraries the program and its web process opened."""
    execs = [(pid, t, os.path.basename(path)) for pid, t, call, path, _ in calls if call == 'execve']
    if not execs:
        return None, {}
    main_pid, exec_time, _ = execs[0]
    web_pids = {pid for pid, _, name in execs if name == 'WebKitWebProcess'}
    found = {}

    def first(name, condition):
        for call in calls:
            if condition(*call):
                found[name] = call[1] - exec_time
                return

    def opened(rest):
        return re.search(r'= \d+$', rest.rstrip()) is not None

    first('libraries loaded', lambda pid, t, call, path, rest: pid == main_pid and call == 'openat'
          and t > exec_time and not LIBRARY.search(path))
    first('display connected', lambda pid, t, call, path, rest: pid == main_pid and call == 'connect'
          and '.X11-unix' in rest)
    for name, program in (('network process', 'WebKitNetworkProcess'), ('sandbox started', 'bwrap'),
                          ('web process', 'WebKitWebProcess')):
        first(name, lambda pid, t, call, path, rest, program=program: call == 'execve'
              and os.path.basename(path) == program)
    web_exec = min((t for pid, t, name in execs if pid in web_pids), default=None)
    first('web process ready', lambda pid, t, call, path, rest: pid in web_pids and call == 'openat'
          and t > web_exec and not LIBRARY.search(path))
    first('first font', lambda pid, t, call, path, rest: pid in web_pids and call == 'openat'
          and FONT.search(path) and opened(rest))
    libraries = collections.Counter()
    for pid, _, call, path, rest in calls:
        if call == 'openat' and SHARED_LIBRARY.search(path) and opened(rest):
            libraries['program' if pid == main_pid else 'web process' if pid in web_pids else 'other'] += 1
    return exec_time, {'phases': found, 'libraries': libraries}


def process_kind(pid, program_pid):
    try:
        with open(f'/proc/{pid}/cmdline', 'rb') as f:
            name = os.path.basename(f.read().split(b'\0')[0]).decode(errors='replace')
    except OSError:
        return None
    if name == 'strace':
        return None
    if int(pid) == program_pid:
        return 'program'
    return {'WebKitWebProcess': 'web process', 'WebKitNetworkProcess': 'network process'}.get(name, 'other')


def usage_by_kind(session_id, program_pid):
    """CPU seconds (user + system) and PSS in MiB of every process of the session but strace, by kind."""
    cpu, pss = collections.Counter(), collections.Counter()
    for pid in session_processes(session_id):
        kind = process_kind(pid, program_pid)
        if kind is None:
            continue
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            cpu[kind] += (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
            with open(f'/proc/{pid}/smaps_rollup') as f:
                pss[kind] += next(int(line.split()[1]) for line in f if line.startswith('Pss:')) / 1024
        except (OSError, ValueError, IndexError, StopIteration):
            continue
    return cpu, pss


def program_pid_of(strace_pid, deadline):
    """The traced program: strace's child."""
    while time.monotonic() < deadline:
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open(f'/proc/{pid}/stat') as f:
                    if int(f.read().rsplit(')', 1)[1].split()[1]) == strace_pid:
                        return int(pid)
            except (OSError, ValueError, IndexError):
                continue
        time.sleep(POLL)
    return None


def profile(session, command, settle, limit, work):
    """One traced start: the phases in seconds since the exec, the CPU by kind of process, the bare web
    view's own marks."""
    trace = os.path.join(work, 'trace')
    marks_file = os.path.join(work, 'marks')
    shown_before = {w[0] for w in session.screen.viewable_windows()}
    wall_minus_monotonic = time.time() - time.monotonic()
    start = time.monotonic()
    with open(marks_file, 'w') as marks_out:
        process = subprocess.Popen(['strace', '-f', '--seccomp-bpf', '-ttt', '-e', 'trace=execve,openat,connect',
                                    '-o', trace, '--', *command], env=session.env, stdout=subprocess.DEVNULL,
                                   stderr=marks_out, start_new_session=True)
        mapped, painted, drawn = watch_window(session, process, start, shown_before, settle, limit)
        program = program_pid_of(process.pid, time.monotonic() + 2)
        cpu, pss = usage_by_kind(process.pid, program)
        stop(process)
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline and len(session.screen.viewable_windows()) > len(shown_before):
        time.sleep(POLL)
    exec_time, traced = trace_phases(read_trace(trace))
    if exec_time is None:
        return None
    phases = dict(traced['phases'])
    exec_monotonic = exec_time - wall_minus_monotonic
    if mapped is not None:
        phases['window mapped'] = start + mapped - exec_monotonic
    if painted is not None:
        phases['first paint'] = start + painted - exec_monotonic
    if drawn is not None:
        phases['fully drawn'] = start + drawn - exec_monotonic
    marks = {}
    with open(marks_file, errors='replace') as f:
        for line in f:
            words = line.split()
            if len(words) == 3 and words[0] == 'mark':
                marks.setdefault(words[1], float(words[2]) - exec_monotonic)
    return {'phases': phases, 'marks': marks, 'cpu': cpu, 'pss': pss, 'libraries': traced['libraries']}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def ms(value):
    return '–' if value is None else f'{value * 1000:.0f}'


def table(title, rows, labels, value):
    print(f'\n{title}\n')
    print('| | ' + ' | '.join(labels) + ' |')
    print('|---|' + '---|' * len(labels))
    for row in rows:
        print(f'| {row} | ' + ' | '.join(value(label, row) for label in labels) + ' |')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--rounds', type=int, default=5)
    parser.add_argument('--settle', type=float, default=1.0, help='seconds without change that count as drawn')
    parser.add_argument('--limit', type=float, default=15.0, help='longest wait for one start, seconds')
    parser.add_argument('--vantrel', default=os.path.join(HERE, '..', 'build', 'src', 'host', 'vantrel-calc'))
    parser.add_argument('--bare', default=os.path.join(HERE, '..', 'build', 'bench', 'bare_web_view'))
    options = parser.parse_args()
    ensure_commands(['strace', 'gnome-calculator'])
    bare = os.path.abspath(options.bare)
    for path in (options.vantrel, bare):
        if not os.path.exists(path):
            print(f'{path} is missing: cmake --build build --target vantrel-calc bare_web_view', file=sys.stderr)
            return 1
    programs = {
        'vantrel-calc': [os.path.abspath(options.vantrel)],
        'bare (always)': [bare, '--acceleration', 'always', '--trace'],
        'bare (never)': [bare, '--acceleration', 'never', '--trace'],
        'bare (never, no sandbox)': [bare, '--acceleration', 'never', '--no-sandbox', '--trace'],
        'gnome-calculator': [shutil.which('gnome-calculator')],
    }
    results = {label: [] for label in programs}
    load_before = os.getloadavg()
    with Session() as session, tempfile.TemporaryDirectory(prefix='vantrel-phases-') as work:
        for round_number in range(options.rounds + 1):
            for label, command in programs.items():
                outcome = profile(session, command, options.settle, options.limit, work)
                if round_number > 0 and outcome is not None:  # the first round only warms the caches
                    results[label].append(outcome)
            print(f'round {round_number}/{options.rounds} done', file=sys.stderr, flush=True)
    load_after = os.getloadavg()

    labels = list(programs)
    print(f'\nMedians of {options.rounds} interleaved traced starts under Xvfb (no compositor); load average '
          f'{load_before[0]:.1f} before, {load_after[0]:.1f} after, on {os.cpu_count()} CPUs. '
          'Milliseconds since the program\'s exec; "–": not seen.')

    def phase(label, row):
        return ms(median([r['phases'].get(row) for r in results[label]]))
    table('Phases (from the trace and the screen)', TRACE_PHASES + SCREEN_PHASES, labels, phase)

    bare_labels = [l for l in labels if l.startswith('bare')]
    table('The bare web view\'s own steps', BARE_MARKS, bare_labels,
          lambda label, row: ms(median([r['marks'].get(row) for r in results[label]])))

    kinds = ['program', 'web process', 'network process', 'other']

    def by_kind(measure, shown):
        def value(label, row):
            return shown(median([sum(r[measure].values()) if row == 'all' else r[measure].get(row, 0)
                                 for r in results[label]]))
        return value
    table('CPU time until drawn and settled, ms (user + system; "other": bubblewrap, xdg-dbus-proxy)',
          kinds + ['all'], labels, by_kind('cpu', ms))
    table('PSS once drawn and settled, MiB (shared pages split with any other web view running at the time)',
          kinds + ['all'], labels, by_kind('pss', lambda v: f'{v:.0f}'))
    table('Shared libraries opened', ['program', 'web process'], labels,
          lambda label, row: str(median([r['libraries'].get(row, 0) for r in results[label]]) or '–'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
