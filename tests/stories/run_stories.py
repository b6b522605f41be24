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
    ! restart                 the run ends, and a new one starts with the same folders (the "="
                              lines that follow, before any event, check its start-up snapshot)
    ! file cache/rates.json "..."   before the run starts (only before its first event): writes the
                              text, a JSON string, to that file of the story's folders
    ! exists cache/rates.json.corrupt, ! missing state/history.json
                              once the run has ended, the file is there, or is not

Each story runs on a fresh model, with empty folders of its own given as --state-dir (state/) and
--cache-dir (cache/), and is reported on its own; a failure names the story, the line and what was
seen. The exit status is 0 only when every story passed.
"""
import json
import os
import subprocess
import sys
import tempfile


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
    """The story's runs, each a list of steps: ('event', line number, text), ('expect', line number,
    members or 'unchanged'), ('file', line number, (path, text)) and ('exists'/'missing', line number,
    path)."""
    runs = [[]]
    with open(path, encoding='utf-8') as story:
        for number, line in enumerate(story, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            kind, _, rest = line.partition(' ')
            steps = runs[-1]
            if kind == '>':
                json.loads(rest)  # a malformed event is a fault in the story, not in the calculator
                steps.append(('event', number, rest))
            elif kind == '=' and rest.strip() == 'unchanged':
                steps.append(('expect', number, 'unchanged'))
            elif kind == '=':
                steps.append(('expect', number, json.loads(rest)))
            elif kind == '!' and rest.strip() == 'restart':
                runs.append([])
            elif kind == '!' and rest.startswith('file '):
                if any(step[0] == 'event' for step in steps):
                    raise StoryFailure(f'line {number}: a file is written before its run\'s first event')
                name, _, text = rest[5:].partition(' ')
                steps.append(('file', number, (name, json.loads(text))))
            elif kind == '!' and rest.split(' ')[0] in ('exists', 'missing'):
                what, _, name = rest.partition(' ')
                steps.append((what, number, name))
            else:
                raise StoryFailure(f'line {number}: a line starts with ">", "=", "!" or "#": {line}')
    return runs


def story_path(folder, name):
    """A path inside the story's folders; one that leads out of them is a fault in the story."""
    full = os.path.realpath(os.path.join(folder, name))
    if not full.startswith(os.path.realpath(folder) + os.sep):
        raise StoryFailure(f'{name} is outside the story\'s folders')
    return full


def run_once(headless, folder, steps):
    """One run of vantrel-headless over the steps; the number of events and of checks."""
    for kind, _, content in steps:
        if kind == 'file':
            target = story_path(folder, content[0])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, 'w', encoding='utf-8') as f:
                f.write(content[1])
    events = [text for kind, _, text in steps if kind == 'event']
    command = [headless, '--state-dir', os.path.join(folder, 'state'), '--cache-dir', os.path.join(folder, 'cache')]
    result = subprocess.run(command, input=('\n'.join(events) + '\n' if events else '').encode(),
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
        if kind == 'file':
            continue
        checks += 1
        if kind in ('exists', 'missing'):
            there = os.path.lexists(story_path(folder, content))
            if there != (kind == 'exists'):
                raise StoryFailure(f'line {number}: {content} is {"missing" if kind == "exists" else "there"}')
            continue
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
    return len(events), checks


def run_story(headless, path):
    runs = parse_story(path)
    events = checks = 0
    with tempfile.TemporaryDirectory(prefix='vantrel-story-') as folder:
        for steps in runs:
            run_events, run_checks = run_once(headless, folder, steps)
            events += run_events
            checks += run_checks
    if checks == 0:
        raise StoryFailure('the story checks nothing')
    return events, checks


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
