#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The look, checked on the real window's pixels: runs the test shell under Xvfb with a compositing
manager, switches modes and the History panel through the real menu, and compares screen pixels at
places measured through the page (element rectangles) with the black-and-white design. Keeps a
screenshot of every mode in OUTPUT_DIR. Each state, and each control looked at in it, is a named
scenario that passes or fails on its own.
Usage: theme_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys

import theme_controls
from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for
from look import BLACK, WHITE, Look, block, stable_capture
from mode_switch import HISTORY_WIDTH, MODES, go_to
WINDOW_AT = (40, 4)  # away from the screen's edges, so the pixels around the window can be read too

# Visited in this order, toggling the History panel in between, so every mode is seen with and without it.
STATES = [('basic', False), ('basic', True), ('scientific', True), ('scientific', False), ('programmer', False),
          ('programmer', True), ('graphing', True), ('graphing', False), ('convert', False), ('convert', True)]
# What else is looked at, and in which state.
CONTROL_CHECKS = {
    ('basic', False): [('a held key', theme_controls.check_pressed_key),
                       ('the open main menu', theme_controls.check_main_menu),
                       ('a long entry', theme_controls.check_long_entry)],
    ('basic', True): [('the History list', theme_controls.check_history_list)],
    ('programmer', False): [('a disabled key', theme_controls.check_disabled_key),
                            ('the dotted divider', theme_controls.check_dotted_divider)],
    ('convert', False): [('the open select menu', theme_controls.check_select_menu)],
}

MEASURE = '''
const parts = arguments[0];
const box = (e) => { if (!e) return null; const r = e.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}; };
const q = (s) => document.querySelector(s);
const calc = q(parts.calc);
const keypad = [...document.querySelectorAll(parts.keypad)].find((k) => getComputedStyle(k).display === 'grid');
const keys = keypad ? [...keypad.querySelectorAll(parts.key)].filter((k) => k.offsetParent !== null) : [];
return {mode: calc.className, calc: box(calc), calcInner: [calc.clientWidth, calc.clientHeight],
  bar: box(q(parts.bar)), title: box(q(parts.title)), content: box(q(parts.content)),
  history: q(parts.history).classList.contains('open') ? box(q(parts.history)) : null,
  historyInner: q(parts.history).clientWidth, historyBar: box(q(parts.historyBar)),
  columns: keypad ? getComputedStyle(keypad).gridTemplateColumns.split(' ').length : 0,
  keyHeights: [...new Set(keys.map((k) => k.getBoundingClientRect().height))],
  frame: box(q(parts.frame))};
'''
MEASURED_PARTS = {'calc': CalculatorPage.CALC_WINDOW, 'keypad': CalculatorPage.ANY_KEYPAD, 'key': CalculatorPage.KEY,
                  'bar': CalculatorPage.TITLE_BAR, 'title': CalculatorPage.TITLE, 'content': CalculatorPage.CONTENT,
                  'history': CalculatorPage.HISTORY_PANEL, 'historyBar': CalculatorPage.HISTORY_HEADER,
                  'frame': CalculatorPage.GRAPH_FRAME}


def check_surface(scenario, name, look, surface, bar):
    """A white surface on the checker, its 2-pixel border, the black bar on top and the hard shadow."""
    left, top, right, bottom = (int(surface[k]) for k in ('left', 'top', 'right', 'bottom'))
    middle = (top + bottom) // 2
    wrong = look.mismatches(block(left + 4, bar['bottom'] + 4, 8, 8), lambda x, y: look.checker(x, y, surface))
    scenario.check(f'{name}: crisp 2-by-2 checker on the surface', not wrong, wrong[:4])

    bar_top = look.mismatches([(x, top + 3) for x in range(left + 10, right - 10)], lambda x, y: BLACK)
    bar_line = look.mismatches([(x, int(bar['bottom']) - d) for x in range(left, right) for d in (1, 2)],
                               lambda x, y: BLACK)
    scenario.check(f'{name}: black bar with its bottom line', not bar_top and not bar_line, (bar_top + bar_line)[:4])

    # Borders: two black pixels, then the checker (read where the checker is white), then what is behind.
    y = next(y for y in range(middle, middle + 4) if look.checker(left + 2, y, surface) == WHITE)
    left_edge = [look.grey(left + d, y) for d in (-1, 0, 1, 2)]
    scenario.check(f'{name}: left border 2 pixels', look.is_background(left - 1, y) and left_edge[1:] == [0, 0, 255],
                   left_edge)
    y = next(y for y in range(middle, middle + 4) if look.checker(right - 3, y, surface) == WHITE)
    right_edge = [look.grey(right + d, y) for d in (-3, -2, -1)]
    scenario.check(f'{name}: right border 2 pixels', right_edge == [255, 0, 0], right_edge)
    x = next(x for x in range(left + 20, left + 24) if look.checker(x, bottom - 3, surface) == WHITE)
    bottom_edge = [look.grey(x, bottom + d) for d in (-3, -2, -1)]
    scenario.check(f'{name}: bottom border 2 pixels', bottom_edge == [255, 0, 0], bottom_edge)
    scenario.check(f'{name}: nothing drawn above the top border', look.is_background((left + right) // 2, top - 1)
                   and look.grey((left + right) // 2, top) == BLACK, look.at((left + right) // 2, top - 1))

    # Shadow: solid black, 6 right and 6 down, no blur.
    shadow = {'right of the surface': [look.grey(right + d, middle) for d in range(6)],
              'under the surface': [look.grey(left + 6, bottom + d) for d in range(6)]}
    clear = {'beyond the right': look.is_background(right + 6, middle),
             'beyond the bottom': look.is_background(left + 6, bottom + 6),
             'under the left edge': look.is_background(left + 5, bottom + 2),
             'beside the top': look.is_background(right + 2, top + 2)}
    scenario.check(f'{name}: hard shadow offset 6 right and 6 down',
                   all(v == [0] * 6 for v in shadow.values()) and all(clear.values()), (shadow, clear))


def check_state(scenario, desktop, mode, history_open, output_dir, background):
    driver = desktop.driver
    inner, columns, (width, height) = MODES[mode]
    name = state_name(mode, history_open)
    facts = driver.script(MEASURE, MEASURED_PARTS)
    window = driver.rect()
    wanted = (width + (HISTORY_WIDTH if history_open else 0), height)
    scenario.check(f'{name}: window sized for the mode', (window['width'], window['height']) == wanted, window)
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(output_dir, f'theme-{mode}{"-history" if history_open else ""}.png'))
    look = Look(image, window, background)
    calc = facts['calc']

    scenario.check(f'{name}: calculator {inner} wide inside its border',
                   facts['calcInner'][0] == inner and calc['width'] == inner + 4, (facts['calcInner'], calc))
    if mode == 'convert':
        scenario.check(f'{name}: at least 500 high inside its border', facts['calcInner'][1] >= 500,
                       facts['calcInner'])
    if mode == 'graphing':
        frame = facts['frame']
        scenario.check(f'{name}: square drawing frame across the content',
                       frame['width'] == frame['height'] == inner - 32, frame)
    scenario.check(f'{name}: title bar 28 high', facts['bar']['height'] == 28, facts['bar'])
    scenario.check(f'{name}: keypad of {columns} columns, keys 44 high',
                   facts['columns'] == columns and facts['keyHeights'] == [44],
                   (facts['columns'], facts['keyHeights']))
    title = facts['title']
    scenario.check(f'{name}: white title text on the bar', any(
        look.grey(x, y) == WHITE for x, y in block(title['left'], title['top'], int(title['width']),
                                                   int(title['height']))), title)
    check_surface(scenario, f'{name}: calculator', look, calc, facts['bar'])

    drawn = calc
    if history_open:
        panel = facts['history']
        scenario.check(f'{name}: History panel 260 wide, as tall as the calculator, 10 to its right',
                       panel is not None and facts['historyInner'] == 260 and panel['width'] == 264 and
                       panel['left'] == calc['right'] + 10 and
                       (panel['top'], panel['height']) == (calc['top'], calc['height']),
                       (panel, calc))
        if panel is not None:
            gap = [look.is_background(calc['right'] + d, calc['top'] + calc['height'] / 2) for d in range(6, 10)]
            scenario.check(f'{name}: see-through gap between the calculator shadow and the panel', all(gap), gap)
            check_surface(scenario, f'{name}: History panel', look, panel, facts['historyBar'])
            drawn = panel
    # Outside the surfaces and their shadows the window shows what lies behind it.
    right_strip = [(x, y) for x in range(int(drawn['right']) + 7, window['width'], 7)
                   for y in range(0, window['height'], 5)]
    below = [(x, y) for x in range(0, window['width'], 5)
             for y in range(int(max(calc['bottom'], drawn['bottom'])) + 7, window['height'], 7)]
    opaque = [p for p in right_strip + below if not look.is_background(*p)]
    scenario.check(f'{name}: transparent outside the panels', right_strip + below and not opaque, opaque[:4])
    return look, facts


def state_name(mode, history_open):
    return mode + (' with History' if history_open else '')


def scenarios_of(output_dir, background):
    """Every state in turn, each followed by the controls looked at in it; a control's scenario first
    takes the desktop to its state, so it does not lean on the scenario before it."""
    found = []
    for mode, history_open in STATES:
        found.append((state_name(mode, history_open),
                      lambda scenario, desktop, mode=mode, history_open=history_open: (
                          go_to(desktop, mode, history_open),
                          check_state(scenario, desktop, mode, history_open, output_dir, background))))
        for control, check_part in CONTROL_CHECKS.get((mode, history_open), []):
            found.append((f'{state_name(mode, history_open)}: {control}',
                          lambda scenario, desktop, mode=mode, history_open=history_open, check_part=check_part: (
                              go_to(desktop, mode, history_open), check_part(scenario, desktop, background))))
    return found


def desktop_behind(scenario, desktop):
    """What the compositor shows behind windows; a see-through part of the window must show the same."""
    desktop.background = desktop.screen.grab(1020, 764, 1, 1).pixel(1020, 764)
    scenario.check('the desktop behind is neither black nor white',
                   desktop.background not in ((0, 0, 0), (255, 255, 255)), desktop.background)


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    # Tall enough for Programming mode's window and the pixels around it.
    with Desktop(binary, compositor=True, screen_size='1024x800') as desktop:
        desktop.output_dir = output_dir
        driver = desktop.driver
        if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2]):
            raise RuntimeError('the window never reached its Basic mode size')
        driver.call('POST', f'/session/{driver.session}/window/rect', {'x': WINDOW_AT[0], 'y': WINDOW_AT[1]})
        if not wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == WINDOW_AT):
            raise RuntimeError('the window could not be moved')
        run_scenarios([('the desktop behind the window', desktop_behind)], desktop)
        run_scenarios(scenarios_of(output_dir, desktop.background), desktop)
        driver.call('DELETE', f'/session/{driver.session}')
    return summary()


if __name__ == '__main__':
    sys.exit(main())
