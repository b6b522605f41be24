#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times vantrel-headless on long scripted sessions and shows that --changes (the page's own updates)
stays linear.

Each session repeats a four-event calculation on the last result (an operator, two digits, Enter), so
20,000 events hold about 5,000 calculations and end with as many history entries; every 100th
calculation also selects an older entry and restores it. Prints, per session length, the medians of a few runs' wall and CPU time and the output size, with
--changes (and with --whole also without it: slow, and gigabytes of output at 20,000 events). Not a test: timings depend on the machine.

    bench/headless_session.py [--headless build/tools/vantrel-headless] [--events 2000 20000] [--rounds 3]
"""
import argparse
import json
import resource
import statistics
import subprocess
import time


def session(events):
    """The script's text and the number of calculations in it."""
    lines = []
    calculation = 0
    while len(lines) < events:
        # "+" and "-" by turns keep the entry short however long the session runs.
        lines += [{'key': '+-'[calculation % 2]}, {'key': str(1 + calculation % 9)},
                  {'key': str(calculation * 7 % 10)}, {'key': 'Enter'}]
        calculation += 1
        if calculation % 100 == 0:
            lines += [{'history': calculation // 2},
                      {'click': {'action': 'restoreHistory'}, 'inHistory': True}]
    lines = lines[:events]
    calculations = sum(1 for line in lines if line.get('key') == 'Enter')
    return '\n'.join(json.dumps(line) for line in lines) + '\n', calculations


def run(headless, script, options):
    """Wall time, CPU time of the program (less disturbed by other load) and output bytes."""
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    result = subprocess.run([headless, *options], input=script.encode(), capture_output=True, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, after.ru_utime + after.ru_stime - cpu.ru_utime - cpu.ru_stime, len(result.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--headless', default='build/tools/vantrel-headless')
    parser.add_argument('--events', type=int, nargs='+', default=[2000, 20000])
    parser.add_argument('--rounds', type=int, default=3)
    parser.add_argument('--whole', action='store_true', help='also time the whole-snapshot output')
    args = parser.parse_args()

    variants = [('--changes', ['--changes'])] + ([('whole', [])] if args.whole else [])
    print(f'{"output":>10} {"events":>7} {"calcs":>6} {"wall s":>8} {"CPU s":>8} {"CPU us/event":>13} '
          f'{"MB out":>7}')
    for name, options in variants:
        for events in args.events:
            script, calculations = session(events)
            runs = [run(args.headless, script, options) for _ in range(args.rounds)]
            wall = statistics.median(r[0] for r in runs)
            cpu = statistics.median(r[1] for r in runs)
            print(f'{name:>10} {events:>7} {calculations:>6} {wall:>8.3f} {cpu:>8.3f} {cpu / events * 1e6:>13.1f} '
                  f'{runs[0][2] / 1e6:>7.2f}')


if __name__ == '__main__':
    main()
