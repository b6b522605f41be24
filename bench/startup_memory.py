#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of vantrel-calc beside two desktop calculators, in one run under a private Xvfb.

Each round starts every program once, in turn (interleaved, so a slow moment of the machine hits all of
them alike); one warm-up round is not counted. Per start it measures, from the exec:
  mapped       the first top-level window is shown;
  first paint  its pixels are first more than one flat colour (a web view's window is mapped blank and
               gets its first frame later);
  drawn        the window's pixels reach their final state (the last change before they stay the same
               for --settle seconds);
and then, with the window settled, RSS and PSS summed over the program and every process it started
(for vantrel-calc: the UI process and its web-view processes), and the CPU time those processes have
used (steadier than wall time on a busy machine).
PSS shares a library's pages among every process that maps it: while another program's web-view
processes run (another build's tests, say), ours look lighter. Each start notes whether any web-view
process outside it was running; memory medians count only the starts where none was ("clean").
The load average at the start and end is printed, as a measure of how noisy the times are.
Medians are printed, with the goals: vantrel-calc drawn no later than gnome-calculator's window is
mapped, its PSS no more than gnome-calculator's.

The floor: bare_web_view (built beside the benchmarks, build/bench/bare_web_view) is the least any
WebKitGTK calculator does: a transparent undecorated window, one web view, a tiny inline page, with the
web-process settings vantrel-calc uses. It is measured in the same rounds with WebKit's
hardware-acceleration policy "never" (as vantrel-calc) and "always", and with "never" and no sandbox (the
least a web view can do), and its ratios to gnome-calculator are printed as well: a floor above 1.0 means
no web-view program with those settings can reach that goal on this machine.

Usage: bench/startup_memory.py [--rounds 7] [--vantrel LABEL=PATH ...] [--bare PATH | --bare none]
Installs gnome-calculator and galculator (Debian packages) when they are missing."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

from startup_session import CLOCK_TICKS, POLL, Session, ensure_commands, session_processes, stop, watch_window

HERE = os.path.dirname(os.path.abspath(__file__))

PEERS = ['gnome-calculator', 'galculator']  # each is also its Debian package's name
WEB_VIEW_PROCESSES = (b'WebKitWebProcess', b'WebKitNetworkProcess', b'WebKitGPUProcess')
# The floors: WebKit's hardware-acceleration policy "never" (as vantrel-calc) and "always", both with its
# sandbox as vantrel-calc runs it, and the least of all, "never" without the sandbox.
BARE_FLOORS = {'always': ['--acceleration', 'always'], 'never': ['--acceleration', 'never'],
               'never, no sandbox': ['--acceleration', 'never', '--no-sandbox']}


def session_memory(session_id):
    """RSS and PSS in MiB and CPU seconds (user + system), summed over every process of the session."""
    rss = pss = ticks = 0
    for pid in session_processes(session_id):
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])  # utime and stime
            with open(f'/proc/{pid}/smaps_rollup') as f:
                for line in f:
                    if line.startswith('Rss:'):
                        rss += int(line.split()[1])
                    elif line.startswith('Pss:'):
                        pss += int(line.split()[1])
        except (OSError, ValueError, IndexError):
            continue
    return rss / 1024, pss / 1024, ticks / CLOCK_TICKS


def foreign_web_views(session_id):
    """How many web-view processes run outside the session: they share pages with ours."""
    count = 0
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                command = os.path.basename(f.read().split(b'\0')[0])
            if command not in WEB_VIEW_PROCESSES:
                continue
            with open(f'/proc/{pid}/stat') as f:
                if int(f.read().rsplit(')', 1)[1].split()[3]) != session_id:
                    count += 1
        except (OSError, ValueError, IndexError):
            continue
    return count


def measure(session, command, settle, limit):
    shown_before = {w[0] for w in session.screen.viewable_windows()}
    start = time.monotonic()
    process = subprocess.Popen(command, env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    foreign = foreign_web_views(process.pid)
    mapped, painted, drawn = watch_window(session, process, start, shown_before, settle, limit)
    foreign = max(foreign, foreign_web_views(process.pid))
    rss, pss, cpu = session_memory(process.pid)
    foreign = max(foreign, foreign_web_views(process.pid))
    stop(process)
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline and len(session.screen.viewable_windows()) > len(shown_before):
        time.sleep(POLL)
    return {'mapped': mapped, 'painted': painted, 'drawn': drawn, 'rss': rss, 'pss': pss, 'cpu': cpu,
            'clean': foreign == 0}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--rounds', type=int, default=7)
    parser.add_argument('--settle', type=float, default=1.0, help='seconds without change that count as drawn')
    parser.add_argument('--limit', type=float, default=10.0, help='longest wait for one start, seconds')
    parser.add_argument('--vantrel', action='append', metavar='LABEL=[env VAR=VALUE ...] PATH',
                        help='a vantrel-calc build to measure (repeatable); default: build/src/host/vantrel-calc')
    parser.add_argument('--bare', default=os.path.join(HERE, '..', 'build', 'bench', 'bare_web_view'),
                        help='the bare web view measured as the floor ("none": leave it out)')
    options = parser.parse_args()

    programs = {}
    default = os.path.join(HERE, '..', 'build', 'src', 'host', 'vantrel-calc')
    for entry in options.vantrel or [f'vantrel-calc={default}']:
        label, _, command = entry.partition('=')
        words = command.split()
        programs[label] = words[:-1] + [os.path.abspath(words[-1])]
    reference = next(iter(programs))
    ensure_commands(PEERS)
    for peer in PEERS:
        programs[peer] = [shutil.which(peer)]
    floors = []
    if options.bare != 'none':
        if os.path.exists(options.bare):
            for name, arguments in BARE_FLOORS.items():
                floors.append(f'bare web view ({name})')
                programs[floors[-1]] = [os.path.abspath(options.bare), *arguments]
        else:
            print(f'no bare web view at {options.bare} (cmake --build build --target bare_web_view): '
                  'measuring without the floor', file=sys.stderr)

    results = {label: [] for label in programs}
    load_before = os.getloadavg()
    with Session() as session:
        for round_number in range(options.rounds + 1):
            for label, command in programs.items():
                outcome = measure(session, command, options.settle, options.limit)
                if round_number > 0:  # the first round only warms the caches
                    results[label].append(outcome)
            print(f'round {round_number}/{options.rounds} done', file=sys.stderr, flush=True)

    load_after = os.getloadavg()

    def shown(value, unit):
        if value is None:
            return '–'
        return f'{value * 1000:.0f} ms' if unit == 'ms' else f'{value:.0f} MiB'

    print(f'\nMedians of {options.rounds} interleaved starts under Xvfb (no compositor); load average '
          f'{load_before[0]:.1f} before, {load_after[0]:.1f} after, on {os.cpu_count()} CPUs.')
    print('Memory counts only clean starts (no web-view process of another program running).\n')
    print('| program | window mapped | first paint | fully drawn | CPU time | RSS all processes | PSS all processes '
          '| clean starts |')
    print('|---|---|---|---|---|---|---|---|')
    medians = {}
    for label, runs in results.items():
        clean = [r for r in runs if r['clean']]
        medians[label] = {k: median([r[k] for r in runs]) for k in ('mapped', 'painted', 'drawn', 'cpu')}
        medians[label].update({k: median([r[k] for r in clean]) for k in ('rss', 'pss')})
        m = medians[label]
        print(f'| {label} | {shown(m["mapped"], "ms")} | {shown(m["painted"], "ms")} | {shown(m["drawn"], "ms")} | '
              f'{shown(m["cpu"], "ms")} | {shown(m["rss"], "MiB")} | {shown(m["pss"], "MiB")} | '
              f'{len(clean)} of {len(runs)} |')
    gnome = medians['gnome-calculator']
    print()
    for label in [l for l in programs if l not in PEERS]:
        ours = medians[label]
        goal = ' (the floor)' if label in floors else ' (goal <= 1.0)'
        if ours['drawn'] and gnome['mapped']:
            ratio = ours['drawn'] / gnome['mapped']
            # gnome-calculator too draws after it is mapped: the like-for-like figure, for reference.
            alike = f' (drawn / drawn {ours["drawn"] / gnome["drawn"]:.2f})' if gnome['drawn'] else ''
            print(f'{label}: drawn / gnome-calculator mapped = {ratio:.2f}{goal}{alike}')
        if gnome['pss'] and ours['pss']:
            print(f'{label}: PSS / gnome-calculator PSS = {ours["pss"] / gnome["pss"]:.2f}{goal}')
        else:
            print(f'{label}: no PSS ratio: too few clean starts')
    for label in [l for l in programs if l not in PEERS and l not in floors]:
        ours = medians[label]
        for floor in floors:
            if ours['drawn'] and medians[floor]['drawn']:
                print(f'{label}: drawn / {floor} drawn = {ours["drawn"] / medians[floor]["drawn"]:.2f}', end='')
                if ours['pss'] and medians[floor]['pss']:
                    print(f', PSS / {floor} PSS = {ours["pss"] / medians[floor]["pss"]:.2f}', end='')
                print()
    for label in floors:
        floor = medians[label]
        if floor['drawn'] and gnome['mapped'] and floor['drawn'] > gnome['mapped']:
            print(f'The {label} alone is drawn after gnome-calculator is mapped: the start-up goal is out of '
                  'reach for any web view with these settings on this machine.')
        if floor['pss'] and gnome['pss'] and floor['pss'] > gnome['pss']:
            print(f'The {label} alone weighs more than gnome-calculator: the memory goal is out of reach for '
                  'any web view with these settings on this machine.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
