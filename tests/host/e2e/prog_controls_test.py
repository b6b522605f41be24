#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Programming mode's word controls on the real window's pixels: the signed view, the 8-bit word with
its greyed bit cells, base 2, a BIN row long enough to wrap, and the longest value a word holds. Real
pointer clicks and key presses go through the X server (xdotool); pixels are read off the screen with a
compositing manager running. Every state is checked for its controls lying inside the window and the
calculator, drawn in black, white and greys only, and its screenshot is kept in OUTPUT_DIR.
Each is a named scenario that passes or fails on its own.
Usage: prog_controls_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys

from calculator_page import CalculatorPage as Page
from harness import run_scenarios, summary, wait_for
from look import BLACK, WHITE, centre, click_element, kept_capture, rect_of
from mode_switch import go_to, placed_desktop

WINDOW_AT = (40, 4)
SHADOW = 6
ALL_ONES = '1' * 64

# Every control of Programming mode that is shown, with the window's inner size and the calculator's box.
PLACES = '''
const box = (e) => { const r = e.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
const shown = (s) => [...document.querySelectorAll(s)].filter((e) => e.offsetParent !== null);
const calc = document.querySelector(arguments[0]);
return {calc: box(calc), border: calc.clientLeft, view: [innerWidth, innerHeight],
  scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
  controls: shown(arguments[1]).map((e) => [e.id || e.dataset.value || e.textContent, box(e)])};
'''

# The number of lines the text of an element is drawn on.
LINES = '''
const range = document.createRange();
range.selectNodeContents(document.querySelector(arguments[0]));
return new Set([...range.getClientRects()].filter((b) => b.width > 0).map((b) => Math.round(b.top))).size;
'''


def keys(desktop, *names):
    desktop.xdotool('key', '--delay', 30, *names)


def type_text(desktop, text):
    desktop.xdotool('type', '--delay', 20, '--', text)


def shows(desktop, display, rows=None):
    """Waits until the display (and, if given, every base row) shows these texts; True if it does."""
    page = Page(desktop)
    return wait_for(lambda: page.display() == display and (rows is None or page.base_rows() == rows), 5.0, 0.05)


def inner(rect, inset):
    return {'left': rect['left'] + inset, 'top': rect['top'] + inset, 'right': rect['right'] - inset,
            'bottom': rect['bottom'] - inset}


def on_window(look, rect):
    return all(look.image.contains(look.window['x'] + int(x), look.window['y'] + int(y))
               for x, y in ((rect['left'], rect['top']), (rect['right'] - 1, rect['bottom'] - 1)))


def greys_in(look, rect):
    """The grey values of the pixels in the rectangle (none when it leaves the window); a coloured pixel
    counts as None."""
    if not on_window(look, rect):
        return []
    return [look.grey(x, y) for y in range(int(rect['top']), int(rect['bottom']))
            for x in range(int(rect['left']), int(rect['right']))]


def drawn_as(look, rect, fill):
    """True when the box is filled with `fill` and carries lettering in the other of black and white."""
    values = greys_in(look, rect)
    ink = WHITE if fill == BLACK else BLACK
    return (None not in values and values.count(fill) > len(values) / 2 and
            any(abs(v - ink) < 60 for v in values))


def darkest_ink(look, rect):
    values = [v for v in greys_in(look, rect) if v is not None]
    return min(values) if values else None


def check_in_window(scenario, desktop, look, window, state):
    """Every shown control and key lies inside the window and inside the calculator's border, the page does
    not scroll, the calculator and its shadow end inside the window, and nothing is drawn in colour."""
    facts = desktop.driver.script(PLACES, Page.CALC_WINDOW, ', '.join(
        (Page.PROG_CONTROL, Page.BASE_ROW, Page.BIT_CELL, f'{Page.KEYPADS["programmer"]} {Page.KEY}')))
    calc, border = facts['calc'], facts['border']
    room = inner(calc, border)
    outside = [name for name, r in facts['controls']
               if r['left'] < room['left'] or r['right'] > room['right'] or r['top'] < room['top'] or
               r['bottom'] > room['bottom']]
    scenario.check(f'{state}: every control inside the calculator', facts['controls'] and not outside, outside[:6])
    fits = calc['bottom'] + SHADOW <= min(facts['view'][1], window['height']) and not facts['scrolls']
    scenario.check(f'{state}: the calculator and its shadow end inside the window, nothing scrolls', fits,
                   (calc, facts['view'], window['height'], facts['scrolls']))
    coloured = [(x, y) for y in range(int(calc['top']), int(min(calc['bottom'], window['height'])), 2)
                for x in range(int(calc['left']), int(calc['right']), 2) if look.grey(x, y) is None]
    scenario.check(f'{state}: drawn in black, white and greys only', not coloured,
                   [(p, look.at(*p)) for p in coloured[:4]])


def capture(desktop, background, name):
    return kept_capture(desktop, background, os.path.join(desktop.output_dir, f'prog-{name}.png'))


# ---- The controls, one state each -----------------------------------------------------------------------

def check_signed(scenario, desktop, background):
    page = Page(desktop)
    go_to(desktop, 'programmer', False)
    keys(desktop, 'Escape')
    type_text(desktop, '0-1')
    keys(desktop, 'Return')
    shows(desktop, '18446744073709551615')
    click_element(desktop, page.SIGNED_CONTROL)
    rows = {16: 'F' * 16, 10: '-1', 8: '1' + '7' * 21, 2: ALL_ONES}
    scenario.check('Signed on: 0-1 is -1 in base 10, all ones in the other rows', shows(desktop, '-1', rows),
                   (page.display(), page.base_rows()))
    window, look = capture(desktop, background, 'signed')
    driver = desktop.driver
    scenario.check('the Signed control drawn lit: white on black',
                   drawn_as(look, inner(rect_of(driver, page.SIGNED_CONTROL), 2), BLACK))
    scenario.check('the DEC row, the current base, drawn lit and the HEX row plain',
                   drawn_as(look, rect_of(driver, page.base_row(10)), BLACK) and
                   drawn_as(look, rect_of(driver, page.base_row(16)), WHITE))
    check_in_window(scenario, desktop, look, window, 'signed')


def check_word_8(scenario, desktop, background):
    page, driver = Page(desktop), desktop.driver
    click_element(desktop, page.word_control(8))
    rows = {16: 'FF', 10: '-1', 8: '377', 2: '11111111'}
    scenario.check('8-bit: -1 keeps its number, the rows show 8 bits', shows(desktop, '-1', rows),
                   (page.display(), page.base_rows()))
    window, look = capture(desktop, background, 'word-8')
    scenario.check('the 8 control drawn lit and the 64 control plain',
                   drawn_as(look, inner(rect_of(driver, page.word_control(8)), 2), BLACK) and
                   drawn_as(look, inner(rect_of(driver, page.word_control(64)), 2), WHITE))
    inks = {bit: darkest_ink(look, rect_of(driver, page.bit_cell(bit))) for bit in (63, 8, 7, 0)}
    scenario.check('bit cells above the word drawn grey, those of the word black',
                   all(inks[b] is not None and 60 < inks[b] < 230 for b in (63, 8)) and inks[7] == inks[0] == BLACK,
                   inks)
    check_in_window(scenario, desktop, look, window, '8-bit')

    click_element(desktop, page.bit_cell(12))
    page.settle()
    scenario.check('a click on a greyed cell changes nothing', page.display() == '-1', page.display())
    click_element(desktop, page.bit_cell(7))
    scenario.check('a click on a cell of the word flips its bit', shows(desktop, '127'), page.display())


def check_base_2(scenario, desktop, background):
    page, driver = Page(desktop), desktop.driver
    click_element(desktop, page.base_control(2))
    rows = {16: '7F', 10: '127', 8: '177', 2: '1111111'}
    scenario.check('base 2: the display in binary', shows(desktop, '1111111', rows), (page.display(), page.base_rows()))
    window, look = capture(desktop, background, 'base-2')
    scenario.check('the 2 control and the BIN row drawn lit, the DEC row plain',
                   drawn_as(look, inner(rect_of(driver, page.base_control(2)), 2), BLACK) and
                   drawn_as(look, rect_of(driver, page.base_row(2)), BLACK) and
                   drawn_as(look, rect_of(driver, page.base_row(10)), WHITE))
    check_in_window(scenario, desktop, look, window, 'base 2')


def check_wrapped_bin_row(scenario, desktop, background):
    """With the pointer resting just inside a key's top edge, the value grows until the BIN row wraps; the
    next click there still lands on that key."""
    page, driver = Page(desktop), desktop.driver
    for control in (page.word_control(64), page.SIGNED_CONTROL, page.base_control(10)):
        click_element(desktop, control)
    keys(desktop, 'Escape')
    type_text(desktop, '1')
    shows(desktop, '1')
    key = page.key('1', 'programmer')
    before = rect_of(driver, key)
    window = driver.rect()
    x, y = centre(before)[0], int(before['top']) + 4
    desktop.xdotool('mousemove', window['x'] + x, window['y'] + y)
    one_line = driver.script(LINES, page.base_row_digits(2))

    type_text(desktop, '8446744073709551615')
    scenario.check('the value of 64 ones', shows(desktop, '18446744073709551615'), page.display())
    lines = driver.script(LINES, page.base_row_digits(2))
    scenario.check('its BIN row wraps onto a second line', (one_line, lines) == (1, 2), (one_line, lines))
    window, look = capture(desktop, background, 'bin-row-wrapped')
    after = rect_of(driver, key)
    scenario.check('the key under the pointer stays where it was', after == before, (before, after))
    row, below = rect_of(driver, page.base_row(2)), rect_of(driver, f'#{page.BIT_READOUT}')
    second_line = {'left': row['left'], 'right': row['right'], 'top': row['top'] + 15, 'bottom': row['bottom']}
    scenario.check('the wrapped digits drawn inside their row, above the bit readout',
                   darkest_ink(look, second_line) == BLACK and row['bottom'] <= below['top'], (row, below))
    check_in_window(scenario, desktop, look, window, 'wrapped BIN row')

    desktop.click(window['x'] + x, window['y'] + y)
    scenario.check('a click where the pointer rests still presses that key',
                   shows(desktop, '184467440737095516151'), page.display())


def check_longest_value(scenario, desktop, background):
    """The tallest the calculator gets for a value of the word: 64 binary digits on three display lines,
    with the character readout, the bit readout and the wrapped BIN row."""
    page, driver = Page(desktop), desktop.driver
    keys(desktop, 'Escape')
    type_text(desktop, '18446744073709551615')
    shows(desktop, '18446744073709551615')
    click_element(desktop, page.base_control(2))
    click_element(desktop, page.by_id('btnCharAscii'))
    scenario.check('64 ones in base 2 with the character readout',
                   shows(desktop, ALL_ONES) and not page.bit_readout_hidden(), page.display())
    window, look = capture(desktop, background, 'longest-value')
    scenario.check('the display takes three lines', driver.script(LINES, page.DISPLAY_BOX) == 3)
    equals = rect_of(driver, page.action_key('calculateProg', 'programmer'))
    scenario.check('the last key row drawn on the window', darkest_ink(look, inner(equals, 4)) == BLACK, equals)
    check_in_window(scenario, desktop, look, window, 'longest value')
    click_element(desktop, page.by_id('btnCharAscii'))


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with placed_desktop(binary, output_dir, WINDOW_AT) as desktop:
        background = desktop.screen.grab(1020, 796, 1, 1).pixel(1020, 796)
        run_scenarios([
            ('the signed view', check_signed),
            ('the 8-bit word and its greyed bit cells', check_word_8),
            ('base 2', check_base_2),
            ('a wrapping BIN row leaves the keys in place', check_wrapped_bin_row),
            ('the longest value inside the window', check_longest_value),
        ], desktop, background)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
