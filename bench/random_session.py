#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a seeded random session of page events for vantrel-headless, one JSON event a line.

The session passes through every mode and mixes clicks on the keypads (with every choice value, and
some values no action takes), keys typed anywhere, keys on the drop-downs, the window's boxes and the
History list, select clicks, field edits, copies and pastes. Comparing the program's output on the same
session before and after a change shows the change kept every snapshot as it was:

    bench/random_session.py --events 2000 --seed 19 > /tmp/session.jsonl
    build/tools/vantrel-headless < /tmp/session.jsonl > /tmp/after.out
"""
import argparse
import json
import random

MODES = ['basic', 'scientific', 'programmer', 'graphing', 'convert']
CLICKS = [
    ('append', list('0123456789.+-*/()%^') + ['**', 'x', 'E', 'Math.PI', 'sin(', '&', '|', '<<', '>>']),
    ('appendHex', ['0', '1', '7', '9', '00', 'A', 'C', 'F', 'FF', 'G']),
    ('sciFunc', ['1/x', 'x**2', 'Math.sqrt(x)', 'Math.sin(x)', '10**x', 'Math.log(x)']),
    ('memory', ['clear', 'add', 'subtract', 'recall', 'store']),
    ('setBase', ['8', '10', '16', '2']),
    ('setCharMode', ['ascii', 'unicode', 'none']),
    ('flipBytes', ['8', '16', '32']),
    ('progFunc', ['nor', 'not', 'shl', 'shr', 'neg', 'rol', 'ror', 'and']),
    ('toggleBit', ['0', '1', '7', '31', '63', '64', '07']),
    ('setMode', MODES + ['statistics']),
] + [(name, [None]) for name in [
    'clearAll', 'backspace', 'toggleSign', 'calculate', 'calculateProg', 'plotGraph', 'toggleBinary',
    'swapUnits', 'toggleSecond', 'toggleAngleUnit', 'rootOf', 'factorial', 'toggleHistory', 'toggleMenu',
    'restoreHistory', 'deleteSelectedHistory', 'toggleMinimize']]
NAMED_KEYS = ['Enter', 'Escape', 'Backspace', 'Tab', ' ', 'ArrowDown', 'ArrowUp', 'Home', 'End']
TYPED = list('0123456789.+-*/()%^=abcdefABCDFxyz!é')
DROP_DOWNS = ['menu', 'category', 'from', 'to']
CONTROLS = ['close', 'minimize', 'closeHistory', 'historyList']
FIELDS = ['gXMin', 'gXMax', 'gYMin', 'gYMax', 'graphEqRight', 'graphEqLeft']
UNITS = ['length', 'mass', 'temperature', 'currency', 'M', 'FT', 'KG', 'LB', 'C', 'F', 'USD', 'EUR']


def event(rng):
    roll = rng.random()
    if roll < 0.35:
        name, values = rng.choice(CLICKS)
        click = {'action': name}
        value = rng.choice(values)
        if value is not None:
            click['value'] = value
        return {'click': click, 'inHistory': rng.random() < 0.1}
    if roll < 0.55:
        key = {'key': rng.choice(NAMED_KEYS + TYPED)}
        where = rng.random()
        if where < 0.15:
            key['focus'] = rng.choice(FIELDS)
        elif where < 0.35:
            key['dropDown'] = rng.choice(DROP_DOWNS)
        elif where < 0.5:
            key['control'] = rng.choice(CONTROLS)
        return key
    if roll < 0.72:
        # Keys on a drop-down or the History list, where the arrows and Home and End matter.
        key = rng.choice(NAMED_KEYS)
        if rng.random() < 0.5:
            return {'key': key, 'dropDown': rng.choice(DROP_DOWNS)}
        return {'key': key, 'control': 'historyList'}
    if roll < 0.78:
        item = rng.choice(UNITS) if rng.random() < 0.7 else None
        select = {'box': rng.choice(['category', 'from', 'to'])}
        if item is not None:
            select['item'] = item
        return {'select': select}
    if roll < 0.83:
        return {'history': rng.randrange(4)}
    if roll < 0.88:
        return {'edit': {'field': rng.choice(FIELDS), 'text': rng.choice(['x', 'x**2', '-5', '5', 'sin(x)', ''])}}
    if roll < 0.91:
        return {'focus': rng.choice(FIELDS + [None])}
    if roll < 0.94:
        return {'click': None, 'inHistory': rng.random() < 0.3}
    if roll < 0.97:
        return {'paste': {'text': rng.choice(['12+3', 'FF', '1e3', 'abc', '7'])}}
    return {'copy': {}}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--events', type=int, default=2000)
    parser.add_argument('--seed', type=int, default=19)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    lines = [{'start': {}}]
    while len(lines) < args.events:
        # Every mode gets its turn: a mode switch every 40 events, by turns.
        if len(lines) % 40 == 0:
            lines.append({'click': {'action': 'setMode', 'value': MODES[len(lines) // 40 % len(MODES)]}})
        else:
            lines.append(event(rng))
    for line in lines:
        print(json.dumps(line, ensure_ascii=False))


if __name__ == '__main__':
    main()
