#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a person sees and does in the real window: the see-through area after the drawing shrinks, the
Space bar after a click, the History list's scroll bar, sizes asked for while maximised, long runs of
parentheses, the keypad's symbols, the memory mark, the 2nd labels, "log₁₀" and converted values with
their units, keyboard "=" and "^", and graph bounds keyed on the keypad. Real pointer clicks and key presses
go through the X server (xdotool); pixels are read off the screen with a compositing manager running, and
openbox maximises and restores. Screenshots of the shrinking cases and of the marks and labels are kept in
OUTPUT_DIR.
Each is a named scenario that passes or fails on its own.
Usage: seen_on_screen_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import math
import os
import sys

from calculator_page import CalculatorPage as Page
from harness import Desktop, run_scenarios, summary, wait_for
from look import Look, click_element, rect_of, stable_capture
from mode_switch import MODES, choose_from_menu, go_to, placed_desktop

WINDOW_AT = (40, 4)


def display_text(desktop):
    return Page(desktop).display()


def wait_display(desktop, text):
    return wait_for(lambda: display_text(desktop) == text, 5.0, 0.05)


def keys(desktop, *names):
    desktop.xdotool('key', '--delay', 30, *names)


def type_text(desktop, text):
    desktop.xdotool('type', '--delay', 30, '--', text)


def kept_capture(desktop, background, file_name):
    """The window's settled pixels, kept as a test artefact under file_name: its rectangle and a Look."""
    window = desktop.driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(desktop.output_dir, file_name))
    return window, Look(image, window, background)


# ---- 1. The see-through area after the drawing shrinks --------------------------------------------------

def check_see_through_below(scenario, desktop, background, name, slug):
    """Below the calculator and its shadow the window shows the desktop behind it; the capture is kept."""
    driver = desktop.driver
    window, look = kept_capture(desktop, background, f'shrink-{slug}.png')
    calc = rect_of(driver, Page.CALC_WINDOW)
    below = [(x, y) for x in range(0, window['width'], 4)
             for y in range(int(calc['bottom']) + 7, window['height'], 4)]
    stale = [p for p in below if not look.is_background(*p)]
    scenario.check(f'see-through after {name}: only the desktop below the calculator', below and not stale,
                   f'{len(stale)} of {len(below)} points keep old pixels, first {stale[:3]}')


def grow_then_clear(desktop, typed):
    """Types an entry long enough to wrap, lets it reach the screen, then clears it with Escape."""
    driver = desktop.driver
    keys(desktop, 'Escape')
    type_text(desktop, typed)
    wait_display(desktop, typed)
    stable_capture(desktop, driver.rect())
    keys(desktop, 'Escape')
    wait_display(desktop, '0')


def check_shrinking(scenario, desktop, background):
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'programmer', False)
    if not page.bit_readout_hidden():
        stable_capture(desktop, driver.rect())
        click_element(desktop, page.BIT_TOGGLE)
        wait_for(page.bit_readout_hidden, 5.0, 0.05)
    check_see_through_below(scenario, desktop, background, 'hiding the bit readout', 'bit-readout-hidden')
    click_element(desktop, page.BIT_TOGGLE)  # shown again, as the mode starts

    go_to(desktop, 'basic', False)
    grow_then_clear(desktop, '1234567890123456')
    check_see_through_below(scenario, desktop, background, 'a wrapped entry cleared', 'wrapped-entry-cleared')

    go_to(desktop, 'convert', False)
    grow_then_clear(desktop, '12345678901234567890')
    check_see_through_below(scenario, desktop, background, 'wrapped converter rows cleared', 'converter-rows-cleared')


# ---- 2. The Space bar -----------------------------------------------------------------------------------

def check_space_bar(scenario, desktop, background):
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape')
    wait_display(desktop, '0')
    click_element(desktop, page.key('7'))
    wait_display(desktop, '7')
    keys(desktop, 'space', 'space')
    driver.next_frames(2)
    scenario.check('Space after clicking 7 does nothing', wait_display(desktop, '7') and display_text(desktop) == '7',
                   display_text(desktop))
    click_element(desktop, page.action_key('calculate'))
    keys(desktop, 'space')
    driver.next_frames(2)
    history = page.history_count()
    keys(desktop, 'space')
    driver.next_frames(2)
    scenario.check('Space after clicking = calculates nothing more', page.history_count() == history, history)
    focused = page.focused_tag()
    scenario.check('a clicked key does not take the focus', focused != 'BUTTON', focused)

    keys(desktop, 'Tab', 'Tab')  # the title bar's one stop, then the keypad's
    mark = [page.focused_tag()] + page.focus_mark()[2:4]
    if mark[0] == 'BUTTON':
        scenario.check('a key reached with Tab shows a solid black focus mark',
                       mark[1] == 'solid' and mark[2] in ('rgb(0, 0, 0)', '#000000'), mark)
    keys(desktop, 'Escape')


def check_history_scroll_bar(scenario, desktop, background):
    """The History list takes the keyboard focus, but its scroll bar is still dragged with the pointer, and
    the press leaves the keyboard with the calculator as any click does."""
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'basic', True)
    for digit in '1234567890' * 2:
        keys(desktop, 'Escape', digit, 'plus', '1', 'Return')
    wait_for(lambda: page.history_count() >= 20, 10.0)
    list_rect, window = rect_of(driver, page.HISTORY_ENTRIES), driver.rect()
    x, y = window['x'] + int(list_rect['right']) - 9, window['y'] + int(list_rect['top']) + 12
    desktop.xdotool('mousemove', x, y, 'mousedown', '1')
    desktop.xdotool('mousemove', x, y + 40)
    desktop.xdotool('mousemove', x, y + 80, 'mouseup', '1')
    scrolled = page.history_scroll_top
    scenario.check('dragging the scroll bar scrolls the list', wait_for(lambda: scrolled() > 0, 5.0), scrolled())
    scenario.check('and leaves the focus off the list', page.focused_tag() == 'BODY', page.focused_tag())
    keys(desktop, 'Escape', '3', 'plus', '4', 'Return')
    scenario.check('so Enter still calculates', wait_display(desktop, '7'), display_text(desktop))
    go_to(desktop, 'basic', False)


# ---- 4. Runs of parentheses wrap ------------------------------------------------------------------------

def check_nothing_drawn_right_of(scenario, desktop, background, selector, name):
    """Right of the element and its 6-pixel shadow the window shows only the desktop; the capture is kept."""
    driver = desktop.driver
    window, look = kept_capture(desktop, background, f'parentheses-{name}.png')
    right = rect_of(driver, selector)['right']
    strip = [(x, y) for x in range(int(right) + 7, window['width'], 2) for y in range(0, window['height'], 3)]
    drawn = [p for p in strip if not look.is_background(*p)]
    scenario.check(f'parentheses in the {name}: nothing drawn right of {selector}', strip and not drawn, drawn[:4])


def check_parentheses(scenario, desktop, background):
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape')
    before = rect_of(driver, page.DISPLAY_BOX)
    type_text(desktop, '(' * 20)  # wider than the display
    wait_display(desktop, '(' * 20)
    after = rect_of(driver, page.DISPLAY_BOX)
    sideways = driver.script('return document.scrollingElement.scrollWidth - window.innerWidth')
    scenario.check('a run of "(" wraps in the display',
                   after['width'] == before['width'] and after['height'] > before['height'] and sideways <= 0,
                   (before, after, sideways))
    check_nothing_drawn_right_of(scenario, desktop, background, page.CALC_WINDOW, 'display')

    go_to(desktop, 'scientific', True)
    keys(desktop, 'Escape')
    type_text(desktop, '(' * 40 + '1' + ')' * 40)  # forty "(" are wider than the History panel
    keys(desktop, 'Return')
    wait_display(desktop, '1')
    entry = page.entry_fit()
    sideways = driver.script('return document.scrollingElement.scrollWidth - window.innerWidth')
    scenario.check('a History entry of parentheses wraps inside the panel',
                   entry[0] <= entry[1] and entry[2] > 30 and sideways <= 0, entry + [sideways])
    check_nothing_drawn_right_of(scenario, desktop, background, page.HISTORY_PANEL, 'History')
    keys(desktop, 'Escape')


# ---- 5. The keypad's symbols ----------------------------------------------------------------------------

GLYPH_BOX = '''
const key = document.querySelector(arguments[0]);
const text = key.firstChild;
const range = document.createRange();
range.setStart(text, arguments[1]);
range.setEnd(text, arguments[2]);
const r = range.getBoundingClientRect();
const k = key.getBoundingClientRect();
return {left: r.left, top: k.top + 2, right: r.right, bottom: k.bottom - 2};
'''


def ink(look, box):
    """The dark pixels in a box: their count, the width and height they span, and the darkest value."""
    points = [(x, y) for y in range(int(box['top']), int(box['bottom']))
              for x in range(int(box['left']), int(box['right']) + 1)]
    dark = [(x, y) for x, y in points if (look.grey(x, y) if look.grey(x, y) is not None else 255) < 128]
    if not dark:
        return 0, 0, 0, 255
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    return len(dark), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, min(look.grey(x, y) for x, y in dark)


def check_symbols(scenario, desktop, background):
    driver = desktop.driver
    go_to(desktop, 'scientific', False)
    window = driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(desktop.output_dir, 'symbols-scientific.png'))
    look = Look(image, window, background)
    back = ink(look, driver.script(GLYPH_BOX, Page.action_key('backspace'), 0, 1))
    scenario.check('"⌫" drawn black and at the keys\' size', back[3] == 0 and back[1] >= 10 and back[2] >= 8,
                   back)
    sub = ink(look, driver.script(GLYPH_BOX, Page.key('Math.log10(x)'), 3, 5))
    scenario.check('the "₁₀" of "log₁₀" drawn black and legible', sub[3] == 0 and sub[1] >= 8 and sub[2] >= 6,
                   sub)


# The text of an element (arguments[0]) from character arguments[1] to arguments[2]: its box, and the
# number of lines it is drawn on.
TEXT_LINES = '''
const text = document.querySelector(arguments[0]).firstChild;
const range = document.createRange();
range.setStart(text, arguments[1]);
range.setEnd(text, Math.min(arguments[2], text.length));
const r = range.getBoundingClientRect();
const tops = new Set([...range.getClientRects()].filter((b) => b.width > 0).map((b) => Math.round(b.top)));
return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, lines: tops.size};
'''


def ink_columns(look, box):
    """The x of every column of the box with a dark pixel."""
    return sorted({x for y in range(int(box['top']), int(box['bottom']))
                   for x in range(int(box['left']), int(box['right']) + 1)
                   if (look.grey(x, y) if look.grey(x, y) is not None else 255) < 128})


def widest_gap(columns):
    return max((b - a - 1 for a, b in zip(columns, columns[1:])), default=0)


def check_marks(scenario, desktop, background):
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'scientific', False)
    keys(desktop, 'Escape', '7')
    page.memory_key('add')
    go_to(desktop, 'programmer', False)
    window, look = kept_capture(desktop, background, 'mark-memory-programming.png')
    mark, ascii_key = rect_of(driver, '#memoryMark'), rect_of(driver, page.by_id('btnCharAscii'))
    apart = mark['bottom'] <= ascii_key['top'] or mark['top'] >= ascii_key['bottom'] or \
        mark['right'] <= ascii_key['left'] or mark['left'] >= ascii_key['right']
    shown = ink(look, mark)
    scenario.check('the memory mark shows beside the display in Programming mode, clear of the ASCII key',
                   page.memory_mark_shown() and apart and shown[0] > 10 and shown[3] == 0, (mark, ascii_key, shown))
    go_to(desktop, 'scientific', False)
    page.memory_key('clear')

    click_element(desktop, page.by_id('secondKey'))
    wait_for(lambda: driver.script('return document.querySelector(arguments[0]).textContent',
                                   page.key('Math.sinh(x)')) == 'sinh⁻¹', 5.0, 0.05)
    window, look = kept_capture(desktop, background, 'labels-second.png')
    for function in ('sinh', 'cosh', 'tanh'):
        key = page.key(f'Math.{function}(x)')
        label, box = driver.script(TEXT_LINES, key, 0, 6), rect_of(driver, key)
        inside = (math.ceil(box['left'] + 2), math.floor(box['right'] - 2) - 1)  # columns within the border
        drawn = ink_columns(look, {'left': inside[0], 'right': inside[1], 'top': label['top'],
                                   'bottom': label['bottom']})
        room = (drawn[0] - inside[0], inside[1] - drawn[-1]) if drawn else (0, 0)
        scenario.check(f'"{function}⁻¹" leaves white room inside its key\'s border on both sides',
                       label['lines'] == 1 and min(room) >= 3, (room, label, box))
    click_element(desktop, page.by_id('secondKey'))

    digits = driver.script(TEXT_LINES, page.key('Math.log10(x)'), 3, 5)
    columns = ink_columns(look, digits)
    scenario.check('the "₁₀" of "log₁₀" is drawn as one number, without a gap between its digits',
                   columns and widest_gap(columns) <= 2, (widest_gap(columns), digits))

    go_to(desktop, 'convert', False)
    # 1000 of the first unit in the second: a value that fits a line, and one as long as a line; neither
    # number breaks, and the longer one is drawn smaller to stay whole inside its row.
    for category, units in (('angle', ('DEG', 'GRAD')), ('energy', ('CAL', 'EV'))):
        page.choose_category(category)
        for box, unit in zip(('From', 'To'), units):
            page.click(f'#conv{box}Trigger')
            page.click(f'#conv{box}Menu [data-value="{unit}"]')
        keys(desktop, 'Escape', '1', '0', '0', '0')
        wait_for(lambda: page.converter_rows()[0] == f'1000 {units[0]}', 5.0, 0.05)
        kept_capture(desktop, background, f'converted-{category}.png')
        shown = page.converter_rows()[1]
        amount, unit_part = page.converter_parts(1)
        number = driver.script(TEXT_LINES, amount, 0, shown.rindex(' '))
        unit = driver.script(TEXT_LINES, unit_part, 0, len(units[1]))
        row = rect_of(driver, f'#{page.CONVERTER_ROWS[1]}')
        scenario.check(f'"{shown}" breaks before its unit, never inside the number or the unit',
                       shown.endswith(' ' + units[1]) and unit['lines'] == 1 and number['lines'] == 1 and
                       row['left'] <= number['left'] and number['right'] <= row['right'], (number, unit, row))
    keys(desktop, 'Escape')


# ---- 5b. Names as the keys show them ---------------------------------------------------------------------

def check_shown_names(scenario, desktop, background):
    driver, page = desktop.driver, Page(desktop)
    go_to(desktop, 'scientific', True)
    keys(desktop, 'Escape')
    # sin⁻¹ of 0.5 in degrees with real clicks, then 2^3 from the keyboard.
    for key in ('angleUnitKey', 'secondKey'):
        click_element(desktop, page.by_id(key))
    keys(desktop, '0', 'period', '5')
    click_element(desktop, page.key('Math.sin(x)'))
    for key in ('secondKey', 'angleUnitKey'):
        click_element(desktop, page.by_id(key))
    keys(desktop, 'Escape', '2', 'asciicircum', '3', 'Return')
    expected = ['2^3 = 8', 'sin\u207b\u00b9(0.5)\u00b0 = 30']
    wait_for(lambda: page.history()[:2] == expected, 5.0, 0.05)
    entry = f'{page.HISTORY_ENTRY}:nth-child(2)'
    driver.script('document.querySelector(arguments[0]).scrollIntoView({block: "nearest"})', entry)
    _, look = kept_capture(desktop, background, 'shown-names-history.png')
    inverse = driver.script(TEXT_LINES, entry, 3, 5)
    drawn = ink(look, inverse)
    scenario.check('the History names what the keys name, "⁻¹" and "°" drawn on the entry\'s one line',
                   page.history()[:2] == expected and inverse['lines'] == 1 and drawn[0] > 0 and drawn[3] < 128,
                   (page.history()[:2], inverse, drawn))
    go_to(desktop, 'scientific', False)


# ---- 6. Keyboard "=" and "^" ----------------------------------------------------------------------------

def check_equals_and_caret(scenario, desktop, background):
    page = Page(desktop)
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape', '2', 'asciicircum', '3', 'equal')
    scenario.check('"2^3=" typed gives 8', wait_display(desktop, '8'), display_text(desktop))

    go_to(desktop, 'programmer', False)
    keys(desktop, 'Escape', '6', 'asciicircum', '3', 'equal')
    scenario.check('"6^3=" typed in Programming mode is XOR: 5', wait_display(desktop, '5'), display_text(desktop))

    go_to(desktop, 'graphing', False)
    entries = page.history_count()
    click_element(desktop, page.by_id(page.GRAPH_FIELDS['eqRight']))
    wait_for(lambda: page.focused_field() == 'eqRight', 3.0, 0.05)
    keys(desktop, 'End', 'asciicircum', '2', 'equal')
    wait_for(lambda: page.history_count() > entries, 5.0, 0.05)
    state = [page.field_value('eqRight'), page.history_count()]
    scenario.check('"=" in a focused graphing field plots once and types nothing; "^" types into it',
                   state == ['sin(x)*x^2', entries + 1], state)


# ---- 7. Graph bounds keyed negative or decimal ----------------------------------------------------------

def check_bounds(scenario, desktop, background):
    page = Page(desktop)
    field_value, field = page.field_value, lambda name: page.by_id(page.GRAPH_FIELDS[name])
    go_to(desktop, 'graphing', False)
    click_element(desktop, field('xMax'))
    for value in ('.', '5'):
        click_element(desktop, page.key(value, 'graphing'))
    scenario.check('Xmax "10", then the keypad\'s "." and "5": 10.5',
                   wait_for(lambda: field_value('xMax') == '10.5', 5.0, 0.05), field_value('xMax'))

    click_element(desktop, field('yMin'))
    keys(desktop, 'ctrl+a', 'BackSpace')
    wait_for(lambda: field_value('yMin') == '', 3.0, 0.05)
    for value in ('-', '5'):
        click_element(desktop, page.key(value, 'graphing'))
    scenario.check('an emptied Ymin, then the keypad\'s "-" and "5": -5',
                   wait_for(lambda: field_value('yMin') == '-5', 5.0, 0.05), field_value('yMin'))

    click_element(desktop, field('xMin'))
    keys(desktop, 'ctrl+a')
    type_text(desktop, '-1000')
    click_element(desktop, field('eqLeft'))  # the bound field loses the focus
    wait_for(lambda: field_value('xMin') == '-1000', 5.0, 0.05)
    fit = page.field_fits('xMin')
    scenario.check('a bound of "-1000" is shown whole', fit[0] == '-1000' and fit[1] <= fit[2], fit)


# ---- 3. Sizes asked for while maximised -----------------------------------------------------------------

def double_click_title(desktop):
    window = desktop.driver.rect()
    title = rect_of(desktop.driver, Page.TITLE)
    x, y = window['x'] + int(title['left']) + 10, window['y'] + int(title['top'] + title['height'] / 2)
    desktop.xdotool('mousemove', x, y, 'click', '--repeat', 2, '--delay', 80, 1)


def check_restore_after_maximise(scenario, binary):
    with Desktop(binary, window_manager=True) as desktop:
        driver, page = desktop.driver, Page(desktop)
        if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2], 10.0):
            raise RuntimeError('the window never reached its Basic mode size')
        double_click_title(desktop)
        maximised = wait_for(lambda: driver.rect()['width'] > 900, 10.0, 0.1)
        scenario.check('a double click on the title maximises', maximised, driver.rect())
        choose_from_menu(desktop, page.mode_item('scientific'),
                         lambda: page.shown_mode() == page.mode_class('scientific'))
        choose_from_menu(desktop, page.MENU_HISTORY_ITEM, page.history_open)
        double_click_title(desktop)
        wanted = (MODES['scientific'][2][0] + 260, MODES['scientific'][2][1])
        restored = wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == wanted, 10.0, 0.1)
        scenario.check('restored at Scientific mode\'s size with History open', restored, (driver.rect(), wanted))
        driver.call('DELETE', f'/session/{driver.session}')


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with placed_desktop(binary, output_dir, WINDOW_AT) as desktop:
        background = desktop.screen.grab(1020, 764, 1, 1).pixel(1020, 764)
        run_scenarios([
            ('the see-through area after the drawing shrinks', check_shrinking),
            ('the Space bar after a click', check_space_bar),
            ('the History list\'s scroll bar', check_history_scroll_bar),
            ('runs of parentheses wrap', check_parentheses),
            ('the keypad\'s symbols', check_symbols),
            ('marks and labels inside their places', check_marks),
            ('names as the keys show them', check_shown_names),
            ('keyboard "=" and "^"', check_equals_and_caret),
            ('graph bounds keyed negative or decimal', check_bounds),
        ], desktop, background)
    run_scenarios([('sizes asked for while maximised', check_restore_after_maximise)], binary)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
