#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs interface stories through vantrel-headless: events in, expected snapshot members out.

    run_stories.py HEADLESS STORY...

A story is a text file of lines:
    # a comment; blank lines are ignored too
    > {"key": "7"}            one event, as vantrel-headless reads it (JSON on one line)
    = {"display": "7"}        members the snapshot after the last event must hold (before any event:
                              the start-up snapshot). Objects match member by member, so only the
                              members named are checked; arrays match element by element and must
                              have the same length; texts, numbers, true/false and null match exactly.
    = unchanged               every member equals the snapshot before the last event, except the
                              event's own "effects" and "withheld"

Each story runs on a fresh model and is reported on its own; a failure names the story, the line and
what was seen. The exit status is 0 only when every story passed.
"""
import json
import subprocess
import sys


class StoryFailure(Exception):
    pass


def mismatch(expected, seen, path):
    """The first difference as text, or None where seen holds everything expected names."""
    if isinstance(expected, dict):
        if not isinstance(seen, dict):
            return f'{path or "snapshot"}: expected an object, saw {json.dumps(seen, ensure_ascii=False)}'
        for name, value in expected.items():
            if name not in seen:
                return f'{path}{"." if path else ""}{name}: missing'
            found = mismatch(value, seen[name], f'{path}{"." if path else ""}{name}')
            if found:
                return found
        return None
    if isinstance(expected, list):
        if not isinstance(seen, list) or len(seen) != len(expected):
            return f'{path}: expected {json.dumps(expected, ensure_ascii=False)}, saw {json.dumps(seen, ensure_ascii=False)}'
        for i, (e, s) in enumerate(zip(expected, seen)):
            found = mismatch(e, s, f'{path}[{i}]')
            if found:
                return found
        return None
    # json.loads reads 1 and 1.0 alike for comparison, but true is not 1.
    if type(expected) is bool or type(seen) is bool:
        same = expected is seen
    else:
        same = expected == seen
    return None if same else f'{path}: expected {json.dumps(expected, ensure_ascii=False)}, saw {json.dumps(seen, ensure_ascii=False)}'


def parse_story(path):
    """The story's steps: ('event', line number, text) and ('expect', line number, members or 'unchanged')."""
    steps = []
    with open(path, encoding='utf-8') as story:
        for number, line in enumerate(story, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            kind, _, rest = line.partition(' ')
            if kind == '>':
                json.loads(rest)  # a malformed event is a fault in the story, not in the calculator
                steps.append(('event', number, rest))
            elif kind == '=' and rest.strip() == 'unchanged':
                steps.append(('expect', number, 'unchanged'))
            elif kind == '=':
                steps.append(('expect', number, json.loads(rest)))
            else:
                raise StoryFailure(f'line {number}: a line starts with ">", "=" or "#": {line}')
    return steps


def run_story(headless, path):
    steps = parse_story(path)
    events = [text for kind, _, text in steps if kind == 'event']
    result = subprocess.run([headless], input=('\n'.join(events) + '\n' if events else '').encode(),
                            capture_output=True, timeout=300)
    if result.returncode != 0:
        raise StoryFailure(f'vantrel-headless ended with status {result.returncode}: {result.stderr.decode()}')
    snapshots = [json.loads(line) for line in result.stdout.decode().splitlines()]
    if len(snapshots) != len(events) + 1:
        raise StoryFailure(f'{len(events)} events gave {len(snapshots)} lines')

    current = 0  # the snapshot after the events sent so far
    checks = 0
    for kind, number, content in steps:
        if kind == 'event':
            current += 1
            continue
        checks += 1
        seen = snapshots[current]
        if content == 'unchanged':
            if current == 0:
                raise StoryFailure(f'line {number}: "= unchanged" needs an event before it')
            before = {k: v for k, v in snapshots[current - 1].items() if k not in ('effects', 'withheld')}
            found = mismatch(before, seen, '')
        else:
            found = mismatch(content, seen, '')
        if found:
            event = events[current - 1] if current else '(start-up)'
            raise StoryFailure(f'line {number}, after {event}: {found}')
    if checks == 0:
        raise StoryFailure('the story checks nothing')
    return len(events), checks


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    headless, stories = sys.argv[1], sys.argv[2:]
    failed = 0
    for path in stories:
        name = path.rsplit('/', 1)[-1]
        try:
            events, checks = run_story(headless, path)
            print(f'PASS {name}: {events} events, {checks} checks')
        except (StoryFailure, json.JSONDecodeError, subprocess.TimeoutExpired) as failure:
            failed += 1
            print(f'FAIL {name}: {failure}')
    print(f'{len(stories) - failed} of {len(stories)} stories passed')
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
