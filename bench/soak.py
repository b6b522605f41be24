#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak: drives the real window (the test shell under a private Xvfb, through WebKitWebDriver) through
10,000 calculations, 1,000 graph redraws, 1,100 mode switches and 100 currency refreshes from a local HTTPS
rates service, and prints the RSS of all the program's processes (UI, web and network processes) after
every 1,000 actions, so that a leak shows as a rising curve.

Every action is one or more interface events sent through the page's own host channel (the path every
click and key takes once the page has it) and each is answered before the next; a calculation is four
keys (an operator, two digits, Enter) on the last result. Every 1,000 actions the page draws a frame
before the measurement. The history grows by one entry per calculation and per plot (11,000 in
all), so a rising curve is partly what the history needs. To tell that apart from a leak, the same
actions run a second time in a fresh program that empties its history before every measurement, through
the History panel's own delete action (one click per entry, one frame per batch): that curve is what
everything but the history leaves behind, and the gap between the two is the history's own share.

    bench/soak.py [--testshell build/src/host/vantrel-calc-testshell] [--scale 1.0] [--history both]

--history keep runs only with the growing history, clear only with the emptied one, both (the default)
runs the two one after the other and prints the curves side by side. --only KIND runs one kind of action
(with the mode switches it needs, measured 12 times along the run), to tell which one a growth follows.
--frame-per-action waits for a drawn frame after every action (a person sees each key's result; without
it the page draws when it can, about one frame per few actions). --scale shrinks every count (0.01 for a
quick try). Not a test: it takes several minutes per run."""
import argparse
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'host', 'e2e'))
from calculator_page import CalculatorPage  # noqa: E402  (the page object of the end-to-end tests)
from harness import Desktop, child_pid  # noqa: E402  (shared with the end-to-end tests)
from rates_service import RatesService  # noqa: E402

MEASURE_EVERY = 1000
KINDS = ('mode switch', 'calculation', 'graph redraw', 'currency refresh')


def key(k):
    return {'key': k}


def click(action, value=None):
    event = {'action': action, 'inHistory': False}
    if value is not None:
        event['value'] = value
    return {'click': event}


def select(box, item=None):
    return {'select': {'box': box, 'item': item} if item else {'box': box}}


def schedule(units):
    """The actions, each a (kind, events) pair. One unit: 100 calculations, 10 graph redraws, 11 mode
    switches and one currency refresh (the refresh key: a choice of Currency asks only for rates an hour
    old); the category goes back to Length so that the next choice of Currency is a new one."""
    actions = []
    calculation = 0
    for unit in range(units):
        for group in range(5):
            actions.append(('mode switch', [click('setMode', 'graphing')]))
            for plot in range(2):
                text = f'sin(x)*{(unit * 10 + group * 2 + plot) % 97 + 1}'
                actions.append(('graph redraw', [{'edit': {'field': CalculatorPage.GRAPH_FIELDS['eqRight'], 'text': text}},
                                                 click('plotGraph')]))
            if group == 4:
                actions.append(('mode switch', [click('setMode', 'convert')]))
                actions.append(('currency refresh', [select('category'), select('category', 'currency'),
                                                     click('refreshRates'), select('category'),
                                                     select('category', 'length')]))
            actions.append(('mode switch', [click('setMode', 'basic')]))
            for _ in range(20):
                actions.append(('calculation', [key('+-'[calculation % 2]), key(str(1 + calculation % 9)),
                                                key(str(calculation * 7 % 10)), key('Enter')]))
                calculation += 1
    return actions


PARTS = ('program', 'web', 'network', 'other')
PART_OF = {b'WebKitWebProcess': 'web', b'WebKitNetworkProcess': 'network'}


def process_tree_rss(root):
    """RSS in MiB of the process `root` and all its descendants, in all and by part: the program (the UI
    process), its web process(es), its network process and the rest (the sandbox's helpers)."""
    parents = {}
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/stat') as f:
                parents[int(pid)] = int(f.read().rsplit(')', 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
    tree, grew = {root}, True
    while grew:
        children = {pid for pid, parent in parents.items() if parent in tree} - tree
        tree |= children
        grew = bool(children)
    parts = dict.fromkeys(PARTS, 0.0)
    for pid in tree:
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as f:
                name = os.path.basename(f.read().split(b'\0')[0])
            with open(f'/proc/{pid}/status') as f:
                kib = next(int(line.split()[1]) for line in f if line.startswith('VmRSS:'))
        except (OSError, StopIteration):
            continue
        parts['program' if pid == root else PART_OF.get(name, 'other')] += kib / 1024
    return sum(parts.values()), parts


def program_pid(desktop):
    pid = child_pid(desktop.webdriver.pid, desktop.binary)
    if pid is None:
        raise RuntimeError('the program is not running')
    return pid


SEND_ALL = '''
const [actions, framePerAction, done] = [arguments[0], arguments[1], arguments[arguments.length - 1]];
const frame = () => new Promise((drawn) => requestAnimationFrame(drawn));
(async () => {
  for (const events of actions) {
    for (const event of events) await window.vantrelHost.sendEvent(event);
    if (framePerAction) await frame();
  }
  await frame();
  done(true);
})().catch((error) => done('failed: ' + error.message));
'''


CLEAR_HISTORY = '''
const [listId, done] = [arguments[0], arguments[arguments.length - 1]];
const list = document.getElementById(listId);
(async () => {
  let deleted = 0;
  // Each delete removes the selected entry or, with none selected, one entry: one click per entry. One
  // frame per batch, as for the other actions, so that the emptied run draws no more frames than the other.
  while (list.children.length > 0) {
    const before = list.children.length;
    for (let i = 0; i < before; ++i)
      await window.vantrelHost.sendEvent({click: {action: "deleteSelectedHistory", inHistory: true}});
    await new Promise((drawn) => requestAnimationFrame(drawn));
    if (list.children.length >= before) throw new Error("the entries would not go");
    deleted += before - list.children.length;
  }
  done(deleted);
})().catch((error) => done("failed: " + error.message));
'''


def soak(testshell, actions, step, clear_history, frame_per_action, label):
    """Runs the actions in a fresh program; returns the RSS curve [(actions, MiB)] and what was done."""
    with tempfile.TemporaryDirectory(prefix='vantrel-soak-') as work:
        rates = RatesService(work)
        os.environ['VANTREL_TEST_RATES_BASE'] = rates.base
        os.environ['VANTREL_TEST_RATES_CERTIFICATE'] = rates.certificate
        with Desktop(os.path.abspath(testshell)) as desktop:
            driver = desktop.driver
            pid = program_pid(desktop)
            driver.async_script('const done = arguments[0]; requestAnimationFrame(() => done(true));')
            started = time.monotonic()
            total, parts = process_tree_rss(pid)
            curve, by_part = [(0, total)], [parts]
            print(f'{label}: actions,rss_mib,' + ','.join(f'{part}_mib' for part in PARTS), flush=True)
            print(f'{label}: 0,{total:.1f},' + ','.join(f'{parts[p]:.1f}' for p in PARTS), flush=True)
            counts = {}
            deleted = 0
            for first in range(0, len(actions), step):
                chunk = actions[first:first + step]
                for kind, _ in chunk:
                    counts[kind] = counts.get(kind, 0) + 1
                outcome = driver.async_script(SEND_ALL, [events for _, events in chunk], frame_per_action,
                                              timeout=1200)
                if outcome is not True:
                    raise RuntimeError(f'the page refused the events: {outcome}')
                if clear_history:
                    outcome = driver.async_script(CLEAR_HISTORY, CalculatorPage.HISTORY_LIST, timeout=600)
                    if not isinstance(outcome, int):
                        raise RuntimeError(f'the history could not be emptied: {outcome}')
                    deleted += outcome
                total, parts = process_tree_rss(pid)
                curve.append((first + len(chunk), total))
                by_part.append(parts)
                print(f'{label}: {curve[-1][0]},{total:.1f},' + ','.join(f'{parts[p]:.1f}' for p in PARTS),
                      flush=True)
            entries = CalculatorPage(desktop).history()
            elapsed = time.monotonic() - started
        rates.server.shutdown()
    return {'curve': curve, 'by_part': by_part, 'entries': entries, 'deleted': deleted, 'counts': counts,
            'elapsed': elapsed, 'requests': len(rates.requests)}


def describe(label, run, actions):
    curve = run['curve']
    text_bytes = sum(len(e.encode()) for e in run['entries'])
    growth = curve[-1][1] - curve[0][1]
    print(f'\n{label}: {len(actions)} actions in {run["elapsed"]:.0f} s: ' +
          ', '.join(f'{kind}: {n}' for kind, n in sorted(run['counts'].items())) +
          f'; {run["requests"]} requests reached the rates service.')
    print(f'{label}: history at the end {len(run["entries"])} entries, {text_bytes / 1024:.0f} KiB of text'
          + (f'; {run["deleted"]} entries deleted on the way.' if run['deleted'] else '.'))
    print(f'{label}: RSS of all processes: {curve[0][1]:.0f} MiB at the start, {curve[-1][1]:.0f} MiB at the end '
          f'(growth {growth:.0f} MiB, peak {max(r for _, r in curve):.0f} MiB); growth by process: ' +
          ', '.join(f'{p} {run["by_part"][-1][p] - run["by_part"][0][p]:+.0f} MiB' for p in PARTS) + '.')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--testshell', default=os.path.join(HERE, '..', 'build', 'src', 'host',
                                                            'vantrel-calc-testshell'))
    parser.add_argument('--scale', type=float, default=1.0)
    parser.add_argument('--history', choices=('keep', 'clear', 'both'), default='both',
                        help='keep the growing history, empty it before every measurement, or both runs')
    parser.add_argument('--frame-per-action', action='store_true',
                        help='wait for a drawn frame after every action, as a person typing would see each one')
    parser.add_argument('--only', action='append', choices=KINDS[1:],
                        help='run only this kind of action (repeatable), to tell which one a growth follows; '
                             'the mode switches stay, as the others need them')
    options = parser.parse_args()
    actions = schedule(max(1, round(100 * options.scale)))
    step = max(1, round(MEASURE_EVERY * min(1.0, options.scale * 10)))
    if options.only:
        actions = [a for a in actions if a[0] in ('mode switch', *options.only)]
        step = max(1, -(-len(actions) // 12))

    runs = {}
    for label in ('keep', 'clear'):
        if options.history in (label, 'both'):
            runs[label] = soak(options.testshell, actions, step, label == 'clear', options.frame_per_action,
                               'history kept' if label == 'keep' else 'history emptied')
    for label, run in runs.items():
        describe('history kept' if label == 'keep' else 'history emptied', run, actions)
    if len(runs) == 2:
        keep, clear = runs['keep']['curve'], runs['clear']['curve']
        print('\n| actions | RSS, history kept | RSS, history emptied | the history\'s share |')
        print('|---|---|---|---|')
        for (count, kept), (_, emptied) in zip(keep, clear):
            print(f'| {count} | {kept:.0f} MiB | {emptied:.0f} MiB | {kept - emptied:+.0f} MiB |')
        leak = clear[-1][1] - clear[0][1]
        print(f'\nGrowth beyond what the history needs (the emptied run, end minus start): {leak:.0f} MiB '
              '(goal < 20 MiB).')
        if len(clear) > 2:
            # By the first measurement every kind of action has run once: caches, fonts and compiled
            # scripts are warm, so what grows after it is what repetition costs.
            print(f'Of that, after the first {clear[1][0]} actions: {clear[-1][1] - clear[1][1]:.0f} MiB.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
