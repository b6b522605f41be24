#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard alone: a walk through every mode with real key presses through the X server (xdotool) and
no pointer at all. Tab and Shift+Tab go from group to group, the arrow keys, Home and End move within one,
Space and Enter use what the focus is on; every control of every mode is reached and used, every key of
every keypad reached. The focus mark is read off the screen's pixels, with a compositing manager running.
The refresh key asks a local rates service; Keep History is seen at work by starting the program again;
the window's context menu (Shift+F10) and About panel (F1) are used from the keyboard too.
Each part of the walk is a named scenario; they run in order, each starting where the last one ended.
Usage: keyboard_walk_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys
import tempfile

from calculator_page import CalculatorPage as Page
from harness import Desktop, run_scenarios, summary, wait_for
from look import BLACK, WHITE, stable_capture
from rates_service import RatesService

WINDOW_AT = (40, 4)


def keys(desktop, *names):
    desktop.xdotool('key', '--delay', 40, *names)
    Page(desktop).settle()


def type_text(desktop, text):
    desktop.xdotool('type', '--delay', 40, '--', text)
    Page(desktop).settle()


def focus_reaches(desktop, wanted, seconds=3.0):
    """Waits until the focus is on `wanted` (an id or spoken name); False if it never gets there."""
    return wait_for(lambda: Page(desktop).focused() == wanted, seconds, 0.05)


def focus_on(desktop, selector, seconds=3.0):
    return wait_for(lambda: Page(desktop).focused_is(selector), seconds, 0.05)


def tab_to(desktop, wanted, key='Tab', most=14):
    """Presses Tab (or Shift+Tab) until the focus is on `wanted`; False if it is not reached."""
    page = Page(desktop)
    for _ in range(most):
        if page.focused() == wanted:
            return True
        keys(desktop, key)
    return page.focused() == wanted


def display_is(desktop, text):
    return wait_for(lambda: Page(desktop).display() == text, 3.0, 0.05)


def choose_from_menu_by_keyboard(desktop, downs):
    """From the title bar: the menu box, Enter, `downs` times Down from the current mode's item, Enter."""
    keys(desktop, 'Right', 'Right', 'Right')  # the menu box is the title bar's last stop
    keys(desktop, 'Return', *(['Down'] * downs), 'Return')


def back_to_title_bar(desktop):
    return tab_to(desktop, Page.MENU_BOX_ID, 'shift+Tab') or tab_to(desktop, Page.MINIMIZE_BOX_ID, 'shift+Tab') \
        or tab_to(desktop, Page.CLOSE_BOX_ID, 'shift+Tab')


def unreached_keys(desktop, keypad):
    """Goes through a keypad row by row from its first key: Right to the row's end, then Down and Home to the
    next row's start; ends back on the first key. Returns the usable keys the focus never reached, by their
    place among the keypad's shown keys (empty when it reached them all)."""
    page = Page(desktop)
    selector = f'{Page.KEYPADS[keypad]} {Page.KEY}'
    to_first = [*(['Up'] * 8), 'Home']
    keys(desktop, *to_first)
    reached = set()
    for _ in range(80):  # more moves than any keypad has keys
        here = page.focused_among(selector)
        reached.add(here)
        keys(desktop, 'Right')
        if page.focused_among(selector) != here:
            continue
        keys(desktop, 'Down', 'Home')
        if page.focused_among(selector) in reached:
            break
    keys(desktop, *to_first)
    return sorted(set(page.usable_among(selector)) - reached)


def entry_place(desktop, calculation, result):
    """The place in the History list of the newest entry that shows `calculation` and its result."""
    wanted = f'{calculation}={result}'
    return next((i for i, text in enumerate(Page(desktop).history()) if text.replace(' ', '') == wanted), None)


# ---- Basic mode: the title bar and the keypad -------------------------------------------------------------

def walk_basic(scenario, desktop):
    page = Page(desktop)
    keys(desktop, 'Escape')
    scenario.check('Tab reaches the title bar\'s close box', tab_to(desktop, Page.CLOSE_BOX_ID), page.focused())
    keys(desktop, 'Right')
    scenario.check('Right moves on to the minimise box', focus_reaches(desktop, Page.MINIMIZE_BOX_ID), page.focused())
    keys(desktop, 'Right')
    scenario.check('and to the menu box', focus_reaches(desktop, Page.MENU_BOX_ID), page.focused())
    keys(desktop, 'Left')
    scenario.check('Left moves back', focus_reaches(desktop, Page.MINIMIZE_BOX_ID), page.focused())
    keys(desktop, 'Tab')
    scenario.check('the next Tab leaves the title bar for the keypad\'s first key',
                   focus_reaches(desktop, 'Backspace'), page.focused())
    missed = unreached_keys(desktop, 'standard')
    scenario.check('the arrows reach every key of the keypad', missed == [], missed)
    keys(desktop, 'Down')
    scenario.check('Down goes to the key below', focus_reaches(desktop, 'Seven'), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Right')
    scenario.check('Right stops at the row\'s end', focus_reaches(desktop, 'Multiply'), page.focused())
    keys(desktop, 'Home', 'space')
    scenario.check('Home and Space press "7"', display_is(desktop, '7'), page.display())
    type_text(desktop, '+2')
    keys(desktop, 'Return')
    scenario.check('typed keys and Enter calculate with a key focused', display_is(desktop, '9'), page.display())
    scenario.check('the focus stays on the key', page.focused() == 'Seven', page.focused())
    keys(desktop, 'shift+Tab')
    scenario.check('Shift+Tab returns to where the title bar was left',
                   focus_reaches(desktop, Page.MINIMIZE_BOX_ID), page.focused())


# ---- The focus mark, on the real pixels -------------------------------------------------------------------

def ring_pixels(desktop, selector):
    """The grey values across the focused element's left edge at its middle height, from 6 pixels outside to
    10 inside, and its rectangle."""
    page = Page(desktop)
    rect = page.rect(selector)
    window = desktop.driver.rect()
    stable_capture(desktop, window)  # once the page and the compositor have settled
    left = window['x'] + int(rect['left']) - 6
    top = window['y'] + int(rect['top'] + rect['height'] / 2)
    rows = []

    def settled():
        strip = desktop.screen.grab(left, top, 16, 1)
        rows.append([strip.grey(left + d, top) for d in range(16)])
        # On a busy machine a capture can catch the compositor repainting the focused element, its area
        # still cleared to black: the row counts once two captures in a row agree on more than one grey.
        return len(rows) > 1 and rows[-1] == rows[-2] and len(set(rows[-1])) > 1

    wait_for(settled, 5.0, 0.05)
    return rows[-1], rect


def field_inverted(desktop, selector):
    """Whether the field is drawn black: most of a row across its top is, between the light glyph pixels."""
    rect, window = Page(desktop).rect(selector), desktop.driver.rect()
    left, top = window['x'] + int(rect['left']) + 2, window['y'] + int(rect['top']) + 1
    width = max(int(rect['width']) - 4, 1)
    seen = []

    def black():
        strip = desktop.screen.grab(left, top, width, 1)
        seen[:] = [strip.grey(left + d, top) for d in range(width)]
        return sum(1 for grey in seen if grey is not None and grey < 64) >= 0.6 * width

    return wait_for(black, 3.0, 0.05), seen


def walk_focus_mark(scenario, desktop):
    page = Page(desktop)
    keys(desktop, 'Tab')  # back on "7"
    focus_reaches(desktop, 'Seven')
    seven = page.key('7')
    row, focused_rect = ring_pixels(desktop, seven)
    # Outside: the checker; then the 2-pixel border, a white gap of 3, the 3-pixel ring, white again.
    inside = row[6:]
    scenario.check('a focused key shows a black ring of 3 pixels inside its white face',
                   inside[0:2] == [BLACK, BLACK] and inside[2:5] == [WHITE] * 3 and inside[5:8] == [BLACK] * 3
                   and inside[8] == WHITE, row)
    keys(desktop, 'Right')
    focus_reaches(desktop, 'Eight')
    row, unfocused_rect = ring_pixels(desktop, seven)
    scenario.check('without the focus the key has no ring and has not moved',
                   row[6:][2:9] == [WHITE] * 7 and unfocused_rect == focused_rect, (row, unfocused_rect, focused_rect))
    keys(desktop, 'Left', 'shift+Tab', 'Left')
    focus_reaches(desktop, Page.CLOSE_BOX_ID)
    row, _ = ring_pixels(desktop, f'#{Page.CLOSE_BOX_ID}')
    # Outside the box's white border: 2 pixels of the black bar, 2 of white ring, then the bar again.
    scenario.check('on the black title bar the ring is white, 2 pixels wide',
                   row[6 - 4:6 - 2] == [WHITE, WHITE] and row[6 - 6:6 - 4] == [BLACK, BLACK]
                   and row[6 - 2:6] == [BLACK, BLACK], row)


# ---- Menu choices from the keyboard -------------------------------------------------------------------------

def walk_menu_choice(scenario, desktop):
    page = Page(desktop)
    choose_from_menu_by_keyboard(desktop, 1)
    scenario.check('Scientific chosen from the keyboard',
                   wait_for(lambda: page.shown_mode() == page.mode_class('scientific'), 5.0), page.shown_mode())
    scenario.check('the keys go back to the keypad', focus_on(desktop, f'{Page.KEYPADS["standard"]} {Page.KEY}'),
                   page.focused())
    keys(desktop, 'Escape')
    type_text(desktop, '12+3')
    keys(desktop, 'Return')
    scenario.check('so the next Enter calculates', display_is(desktop, '15'), page.display())
    missed = unreached_keys(desktop, 'standard')
    scenario.check('the arrows reach every key of the scientific keypad', missed == [], missed)
    unit = page.text(Page.ANGLE_UNIT_KEY_ID)
    keys(desktop, 'Down', 'Down', 'Down', 'Down', 'space')
    scenario.check('Down to the angle unit key and Space switch the unit',
                   wait_for(lambda: page.text(Page.ANGLE_UNIT_KEY_ID) not in (unit, ''), 3.0),
                   (unit, page.text(Page.ANGLE_UNIT_KEY_ID)))
    keys(desktop, 'space')
    scenario.check('and back', wait_for(lambda: page.text(Page.ANGLE_UNIT_KEY_ID) == unit, 3.0),
                   page.text(Page.ANGLE_UNIT_KEY_ID))
    keys(desktop, 'Up', 'Up', 'Up', 'space')
    scenario.check('the scientific keys are reached: Up and Space turn 2nd on',
                   wait_for(lambda: page.pressed('secondKey'), 3.0), page.focused())
    keys(desktop, 'space')


# ---- Programming mode: every control -------------------------------------------------------------------------

def walk_programming(scenario, desktop):
    page = Page(desktop)
    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    choose_from_menu_by_keyboard(desktop, 1)
    scenario.check('Programming chosen from the keyboard',
                   wait_for(lambda: page.shown_mode() == page.mode_class('programmer'), 5.0), page.shown_mode())
    keys(desktop, 'Escape')
    type_text(desktop, '5')
    keys(desktop, 'shift+Tab')
    scenario.check('Shift+Tab from the keypad reaches the bit cells', focus_on(desktop, Page.BIT_CELL),
                   page.focused())
    keys(desktop, 'End', 'Down')
    focused_cell = f'{Page.BIT_CELL}[data-value="0"]'
    scenario.check('End and Down reach bit 0', focus_on(desktop, focused_cell), page.focused())
    row, cell = ring_pixels(desktop, focused_cell)
    scenario.check('the focused bit cell is drawn inverted', row[6] == BLACK and row[6 + int(cell['width']) - 1] == BLACK,
                   row)
    keys(desktop, 'space')
    scenario.check('Space toggles it', display_is(desktop, '4'), page.display())
    keys(desktop, 'shift+Tab')
    scenario.check('then the rows of every base', focus_on(desktop, Page.BASE_ROW), page.focused())
    keys(desktop, 'Down', 'Down', 'Down', 'Return')
    scenario.check('Down to BIN and Enter choose base 2', display_is(desktop, '100'), page.display())
    keys(desktop, 'shift+Tab')
    scenario.check('then the word sizes', focus_reaches(desktop, 'btnWord64'), page.focused())
    row, _ = ring_pixels(desktop, '#btnWord64')
    # Around the lit (black) control on the white screen: 1 white pixel, the 2-pixel black ring, white.
    scenario.check('a focused control shows a black ring of 2 pixels around it, set off by white',
                   row[6 - 1] == WHITE and row[6 - 3:6 - 1] == [BLACK, BLACK] and row[6 - 5:6 - 3] == [WHITE, WHITE],
                   row)
    keys(desktop, 'Right', 'Right', 'Right', 'space')
    scenario.check('Right to 8 and Space choose an 8-bit word', wait_for(lambda: page.pressed('btnWord8'), 3.0),
                   page.focused())
    keys(desktop, 'Right', 'Return')
    scenario.check('Signed is reached and turned on with Enter', wait_for(lambda: page.pressed('btnSigned'), 3.0),
                   page.focused())
    keys(desktop, 'shift+Tab')
    scenario.check('then the readout and base controls', focus_reaches(desktop, 'btnCharAscii'), page.focused())
    keys(desktop, 'space')
    scenario.check('Space turns ASCII on', wait_for(lambda: page.pressed('btnCharAscii'), 3.0), page.focused())
    keys(desktop, 'Right', 'space')
    scenario.check('and Unicode', wait_for(lambda: page.pressed('btnCharUnicode'), 3.0), page.focused())
    keys(desktop, 'Right', 'space')
    scenario.check('Binary hides the bit readout', wait_for(page.bit_readout_hidden, 3.0), page.focused())
    keys(desktop, 'space')
    scenario.check('and shows it again', wait_for(lambda: not page.bit_readout_hidden(), 3.0), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Right', 'space')
    scenario.check('the base keys are reached: 16 by Right and Space', wait_for(lambda: page.pressed('btnBase16'), 3.0),
                   page.focused())
    keys(desktop, 'Left', 'Left', 'Return')
    scenario.check('8 by Left and Enter', wait_for(lambda: page.pressed('btnBase8'), 3.0), page.focused())
    keys(desktop, 'Right', 'space')
    scenario.check('10 as well', wait_for(lambda: page.pressed('btnBase10'), 3.0), page.focused())
    for key, base in (('F8', 2), ('F7', 8), ('F5', 16)):
        keys(desktop, key)
        scenario.check(f'{key} chooses base {base}', wait_for(lambda: page.pressed(f'btnBase{base}'), 3.0),
                       page.focused())
    scenario.check('Tab goes on to the keypad past the other groups', tab_to(desktop, 'Backspace', most=5),
                   page.focused())
    missed = unreached_keys(desktop, 'programmer')
    scenario.check('in base 16 the arrows reach every key of the keypad', missed == [], missed)
    keys(desktop, 'Right', 'Right', 'Right')
    scenario.check('the letter keys take the focus in base 16', focus_reaches(desktop, 'D'), page.focused())
    keys(desktop, 'Escape', 'space')
    scenario.check('and Space presses one', display_is(desktop, 'D'), page.display())
    keys(desktop, 'F6')
    scenario.check('in base 10 the greyed letter key hands the focus on to AC', focus_reaches(desktop, 'Clear all'),
                   page.focused())
    keys(desktop, 'Left')
    scenario.check('and the arrows pass over the greyed keys', focus_reaches(desktop, 'Close parenthesis'),
                   page.focused())


# ---- Graphing mode -------------------------------------------------------------------------------------------

def walk_graphing(scenario, desktop):
    page = Page(desktop)
    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    choose_from_menu_by_keyboard(desktop, 1)
    scenario.check('Graphing chosen from the keyboard',
                   wait_for(lambda: page.shown_mode() == page.mode_class('graphing'), 5.0), page.shown_mode())
    scenario.check('the keys go back to the graphing keypad', focus_reaches(desktop, 'X'), page.focused())
    missed = unreached_keys(desktop, 'graphing')
    scenario.check('the arrows reach every key of the keypad', missed == [], missed)
    before = page.history_count()
    keys(desktop, 'Down', 'Down', 'Down', 'Down', 'Right', 'Right', 'Right')
    scenario.check('the arrows reach PLOT', focus_reaches(desktop, 'Plot'), page.focused())
    keys(desktop, 'space')
    scenario.check('Space on PLOT plots', wait_for(lambda: page.history_count() == before + 1, 3.0),
                   page.history_count())
    scenario.check('Shift+Tab reaches the equation', tab_to(desktop, page.GRAPH_FIELDS['eqRight'], 'shift+Tab', 3),
                   page.focused())
    keys(desktop, 'ctrl+a', 'BackSpace')
    type_text(desktop, 'x*2')
    scenario.check('and it takes typed text',
                   wait_for(lambda: page.field_text(page.GRAPH_FIELDS['eqRight']) == 'x*2', 3.0, 0.05),
                   page.field_text(page.GRAPH_FIELDS['eqRight']))
    keys(desktop, 'shift+Tab')
    scenario.check('then the left side', focus_reaches(desktop, page.GRAPH_FIELDS['eqLeft']), page.focused())
    keys(desktop, 'ctrl+a', 'BackSpace')
    type_text(desktop, 'x')
    scenario.check('which takes typed text too',
                   wait_for(lambda: page.field_text(page.GRAPH_FIELDS['eqLeft']) == 'x', 3.0, 0.05),
                   page.field_text(page.GRAPH_FIELDS['eqLeft']))
    keys(desktop, 'ctrl+a', 'BackSpace')
    type_text(desktop, 'y')
    keys(desktop, 'shift+Tab')
    scenario.check('then the view keys', focus_reaches(desktop, 'Zoom in'), page.focused())
    keys(desktop, 'Right', 'space')
    scenario.check('Right and Space zoom out',
                   wait_for(lambda: page.field_text(page.GRAPH_FIELDS['xMax']) not in ('10', ''), 3.0),
                   page.field_text(page.GRAPH_FIELDS['xMax']))
    keys(desktop, 'Right', 'space')
    scenario.check('and reset the view', wait_for(lambda: page.field_text(page.GRAPH_FIELDS['xMax']) == '10', 3.0),
                   page.field_text(page.GRAPH_FIELDS['xMax']))
    keys(desktop, 'Left', 'Left')
    scenario.check('Left goes back to Zoom in', focus_reaches(desktop, 'Zoom in'), page.focused())
    keys(desktop, 'space')
    scenario.check('and Space zooms in', wait_for(lambda: 0 < float(page.field_text(page.GRAPH_FIELDS['xMax']) or 0) < 10,
                                                  3.0), page.field_text(page.GRAPH_FIELDS['xMax']))
    keys(desktop, 'Right', 'Right', 'space', 'Right', 'space')
    scenario.check('"f+" adds a formula', wait_for(
        lambda: page.boxes('#graphRow2') != [], 3.0), page.focused())
    for field, text in (('yMin', '-20'), ('xMin', '-8'), ('xMax', '8'), ('yMax', '20')):
        keys(desktop, 'shift+Tab')
        scenario.check(f'Shift+Tab reaches the {field} bound, a field of its own',
                       focus_reaches(desktop, page.GRAPH_FIELDS[field]), page.focused())
        keys(desktop, 'ctrl+a', 'BackSpace')
        type_text(desktop, text)
        scenario.check(f'the {field} bound takes typed text',
                       wait_for(lambda: page.field_text(page.GRAPH_FIELDS[field]) == text, 3.0, 0.05),
                       page.field_text(page.GRAPH_FIELDS[field]))
        # Reached by Tab its text is shown selected; once typed in, only the field's own look marks it.
        scenario.check(f'the {field} bound being typed in is drawn inverted, plain to see',
                       *field_inverted(desktop, '#' + page.GRAPH_FIELDS[field]))
    keys(desktop, 'shift+Tab')
    scenario.check('then the graph', focus_reaches(desktop, page.GRAPH_CANVAS), page.focused())
    keys(desktop, 'Right')
    scenario.check('whose arrows trace the curve', wait_for(lambda: page.text(page.GRAPH_TRACE) != '', 3.0),
                   page.text(page.GRAPH_TRACE))
    scenario.check('the second formula\'s remove key is reached',
                   tab_to(desktop, 'Remove the second formula', most=12), page.focused())
    keys(desktop, 'space')
    scenario.check('and removes it', wait_for(lambda: page.boxes('#graphRow2') == [], 3.0), page.focused())
    scenario.check('the keys go on to "f+", which can add it again', focus_reaches(desktop, Page.ADD_FORMULA_ID),
                   page.focused())


# ---- Convert mode --------------------------------------------------------------------------------------------

def choose_next_unit(scenario, desktop, trigger):
    """On a unit box: Enter opens it, Down and Enter choose the unit after the current one, and the focus is
    back on the box."""
    page = Page(desktop)
    before = page.text(trigger)
    keys(desktop, 'Return')
    scenario.check(f'Enter opens the {trigger} menu', wait_for(
        lambda: page.driver.script('return document.getElementById(arguments[0]).getAttribute("aria-expanded")',
                                   trigger) == 'true', 3.0), page.focused())
    keys(desktop, 'Down', 'Return')
    scenario.check('Down and Enter choose the next unit', wait_for(lambda: page.text(trigger) != before, 3.0),
                   (before, page.text(trigger)))
    scenario.check('and the focus is back on the box', focus_reaches(desktop, trigger), page.focused())


def walk_convert(scenario, desktop, rates):
    page = Page(desktop)
    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    choose_from_menu_by_keyboard(desktop, 1)
    scenario.check('Convert chosen from the keyboard',
                   wait_for(lambda: page.shown_mode() == page.mode_class('convert'), 5.0), page.shown_mode())
    scenario.check('the keys go back to the convert keypad', focus_reaches(desktop, 'Clear all'), page.focused())
    scenario.check('Shift+Tab reaches the To box', tab_to(desktop, Page.TO_TRIGGER, 'shift+Tab', 3), page.focused())
    keys(desktop, 'shift+Tab')
    scenario.check('then the swap key', focus_reaches(desktop, 'Swap units'), page.focused())
    units = [page.text(Page.FROM_TRIGGER), page.text(Page.TO_TRIGGER)]
    keys(desktop, 'space')
    scenario.check('Space swaps the units',
                   wait_for(lambda: [page.text(Page.TO_TRIGGER), page.text(Page.FROM_TRIGGER)] == units, 3.0),
                   units)
    keys(desktop, 'shift+Tab')
    scenario.check('then the From box', focus_reaches(desktop, Page.FROM_TRIGGER), page.focused())
    choose_next_unit(scenario, desktop, Page.FROM_TRIGGER)
    keys(desktop, 'shift+Tab')
    scenario.check('then the category box', focus_reaches(desktop, Page.CATEGORY_TRIGGER), page.focused())
    keys(desktop, 'Return', 'Home')
    currency = f'#{Page.CATEGORY_MENU} [data-value="currency"]'
    for _ in range(14):
        if page.focused_is(currency):
            break
        keys(desktop, 'Down')
    keys(desktop, 'Return')
    scenario.check('Enter, Home, Down and Enter choose Currency',
                   wait_for(lambda: page.category() == 'Currency', 5.0), page.category())
    scenario.check('which asks for rates', wait_for(lambda: page.rates_note().startswith('Rates of'), 10.0),
                   (rates.requests, page.rates_note()))
    scenario.check('Tab reaches the To box', tab_to(desktop, Page.TO_TRIGGER, most=4), page.focused())
    choose_next_unit(scenario, desktop, Page.TO_TRIGGER)
    scenario.check('Tab reaches the refresh key', tab_to(desktop, Page.RATES_REFRESH_ID, most=3), page.focused())
    asked = len(rates.requests)
    keys(desktop, 'space')
    scenario.check('Space on it asks for rates again', wait_for(lambda: len(rates.requests) == asked + 1, 10.0),
                   rates.requests)
    scenario.check('and the focus stays on it',
                   wait_for(lambda: page.rates_note().startswith('Rates of'), 10.0)
                   and page.focused() == Page.RATES_REFRESH_ID, page.focused())
    scenario.check('Tab goes on to the keypad', tab_to(desktop, 'Clear all', most=6), page.focused())
    missed = unreached_keys(desktop, 'convert')
    scenario.check('the arrows reach every key of the keypad', missed == [], missed)
    count = page.history_count()
    type_text(desktop, '12')
    keys(desktop, 'Return')
    scenario.check('typed digits and Enter convert', wait_for(lambda: page.history_count() == count + 1, 3.0),
                   page.history())


# ---- The History panel and the window boxes -----------------------------------------------------------------

def walk_history_and_boxes(scenario, desktop, kept):
    page = Page(desktop)
    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Return', 'Home', 'Return')
    scenario.check('Home and Enter on the menu choose Basic',
                   wait_for(lambda: page.shown_mode() == page.mode_class('basic'), 5.0), page.shown_mode())
    keypad_key = f'{Page.KEYPADS["standard"]} {Page.KEY}'
    scenario.check('the keys go back to the keypad', focus_on(desktop, keypad_key), page.focused())
    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Return', 'End', 'Up', 'Return')
    scenario.check('End, Up and Enter open History', wait_for(page.history_open, 5.0), page.focused())
    scenario.check('the keys go back to the keypad', focus_on(desktop, keypad_key), page.focused())
    scenario.check('Tab reaches the History panel\'s close box', tab_to(desktop, Page.HISTORY_CLOSE_ID, most=4),
                   page.focused())
    keys(desktop, 'Tab')
    scenario.check('then the list', focus_on(desktop, f'{Page.HISTORY_ENTRIES}, {Page.HISTORY_ENTRY}'),
                   page.focused())
    keys(desktop, 'Down', 'space')
    scenario.check('whose entries are selected with the arrows and Space', wait_for(page.entry_selected, 3.0),
                   page.focused())
    keys(desktop, 'Tab')
    scenario.check('then the footer\'s Restore key', focus_on(desktop, Page.FOOTER_KEY), page.focused())
    count = page.history_count()
    keys(desktop, 'Right', 'space')
    scenario.check('Right and Space on Clear delete the selected entry',
                   wait_for(lambda: page.history_count() == count - 1, 3.0), page.history_count())
    keys(desktop, 'Left')
    scenario.check('Left returns to Restore', focus_reaches(desktop, 'Restore the selected entry'), page.focused())

    # Restore presses on the entry Space selected: the Basic calculation, chosen by what it says.
    keys(desktop, 'shift+Tab')
    scenario.check('Shift+Tab goes back to the list', focus_on(desktop, f'{Page.HISTORY_ENTRIES}, {Page.HISTORY_ENTRY}'),
                   page.focused())
    basic = entry_place(desktop, '7+2', '9')
    scenario.check('the list holds the Basic calculation', basic is not None, page.history())
    keys(desktop, 'Home', *(['Down'] * basic), 'space', 'Tab')
    scenario.check('Tab goes on to Restore', focus_reaches(desktop, 'Restore the selected entry'), page.focused())
    keys(desktop, 'space')
    scenario.check('Space on Restore puts the selected calculation back', display_is(desktop, '7+2'),
                   page.display())

    # Enter on an entry restores it and hands the keys back to the calculator.
    keys(desktop, 'shift+Tab')
    scientific = entry_place(desktop, '12+3', '15')
    scenario.check('the list holds the Scientific calculation', scientific is not None, page.history())
    keys(desktop, 'Home', *(['Down'] * scientific))
    scenario.check('the arrows reach it', wait_for(
        lambda: page.focused_among(Page.HISTORY_ENTRY) == scientific, 3.0), (page.history(), page.focused()))
    count = page.history_count()
    keys(desktop, 'Return')
    scenario.check('Enter on it shows it', display_is(desktop, '12+3'), page.display())
    scenario.check('and the keys leave the list',
                   wait_for(lambda: not page.focus_in(Page.HISTORY_PANEL) and page.focused() is not None, 3.0),
                   page.focused())
    keys(desktop, 'Return')
    scenario.check('so the next Enter calculates', display_is(desktop, '15'), page.display())
    scenario.check('and writes a History entry', page.history_count() == count + 1, page.history())
    scenario.check('with the focus still out of the list', not page.focus_in(Page.HISTORY_PANEL), page.focused())

    scenario.check('Tab reaches the panel\'s close box again', tab_to(desktop, Page.HISTORY_CLOSE_ID, most=6),
                   page.focused())
    keys(desktop, 'Return')
    scenario.check('Enter closes the panel', wait_for(lambda: not page.history_open(), 5.0), page.focused())
    scenario.check('the focus goes to the menu box that opened it', focus_reaches(desktop, Page.MENU_BOX_ID),
                   page.focused())

    keys(desktop, 'Return', 'End', 'Return')
    scenario.check('Enter, End and Enter on the menu turn Keep History on',
                   wait_for(page.keep_history_checked, 3.0), page.focused())
    scenario.check('the menu closes and the keys go back to the keypad',
                   not page.menu_open() and focus_on(desktop, keypad_key), page.focused())

    scenario.check('the title bar is reached again', back_to_title_bar(desktop), page.focused())
    keys(desktop, 'Left', 'Left', 'Right')
    scenario.check('Left and Right reach the minimise box', focus_reaches(desktop, Page.MINIMIZE_BOX_ID),
                   page.focused())
    keys(desktop, 'Return')
    scenario.check('Enter on it asks for the window to be minimised; with no window manager it stays',
                   desktop.app_running() and page.focused() == Page.MINIMIZE_BOX_ID, page.focused())
    keys(desktop, 'Left')
    scenario.check('and the close box', focus_reaches(desktop, Page.CLOSE_BOX_ID), page.focused())
    kept.extend(page.history())
    desktop.xdotool('key', 'Return')
    scenario.check('Enter on the close box ends the program', wait_for(lambda: not desktop.app_running(), 10.0))


# ---- Keep History, seen across runs --------------------------------------------------------------------------

def start_again(desktop):
    """Starts the program again on the same desktop and home folder, without a pointer. The web driver
    takes one session at a time: the ended program's is closed first."""
    desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')
    desktop.driver.start(desktop.binary)
    place_window(desktop)


def reach_title_bar(desktop):
    """Shift+Tab until the focus is on one of the title bar's boxes, from wherever a start put it."""
    page = Page(desktop)
    boxes = (Page.CLOSE_BOX_ID, Page.MINIMIZE_BOX_ID, Page.MENU_BOX_ID)
    for _ in range(14):
        if page.focused() in boxes:
            return True
        keys(desktop, 'shift+Tab')
    return page.focused() in boxes


def open_history_by_keyboard(scenario, desktop):
    page = Page(desktop)
    scenario.check('Shift+Tab reaches the title bar', reach_title_bar(desktop), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Return', 'End', 'Up', 'Return')
    scenario.check('History opened from the keyboard', wait_for(page.history_open, 5.0), page.focused())


def walk_keep_history(scenario, desktop, kept):
    page = Page(desktop)
    start_again(desktop)
    open_history_by_keyboard(scenario, desktop)
    scenario.check('with Keep History on, the next run shows the last one\'s History', page.history() == kept,
                   (page.history(), kept))
    scenario.check('and the menu item says it is on', page.keep_history_checked(), page.focused())
    scenario.check('the title bar is reached again', reach_title_bar(desktop), page.focused())
    keys(desktop, 'Right', 'Right', 'Right', 'Return', 'End', 'Return')
    scenario.check('Enter, End and Enter on the menu turn Keep History off',
                   wait_for(lambda: not page.keep_history_checked(), 3.0), page.focused())
    scenario.check('the run\'s History stays shown', page.history() == kept, page.history())
    scenario.check('the title bar is reached again', reach_title_bar(desktop), page.focused())
    keys(desktop, 'Left', 'Left', 'Left')
    desktop.xdotool('key', 'Return')
    scenario.check('Enter on the close box ends the program', wait_for(lambda: not desktop.app_running(), 10.0))
    start_again(desktop)
    open_history_by_keyboard(scenario, desktop)
    scenario.check('with Keep History off, the next run starts with an empty History', page.history() == [],
                   page.history())
    scenario.check('and the menu item says it is off', not page.keep_history_checked(), page.focused())


# ---- The window's own commands: its context menu and About -------------------------------------------------

def context_menu_item(desktop, downs):
    """Shift+F10 opens the window's context menu where the focus is; `downs` times Down, then Enter."""
    keys(desktop, 'shift+F10')
    desktop.xdotool('sleep', 0.5)  # the menu is a window of its own: give it time to map and grab the keys
    keys(desktop, *(['Down'] * downs), 'Return')


def walk_window_commands(scenario, desktop):
    page = Page(desktop)
    keys(desktop, 'Escape')
    scenario.check('the keys are on the keypad', tab_to(desktop, 'Backspace', most=10), page.focused())
    type_text(desktop, '6*7')
    keys(desktop, 'Return')
    scenario.check('a result to copy', display_is(desktop, '42'), page.display())
    context_menu_item(desktop, 1)  # Copy
    keys(desktop, 'Escape')
    scenario.check('Escape clears the display', display_is(desktop, '0'), page.display())
    context_menu_item(desktop, 2)  # Paste
    scenario.check('Shift+F10 opens the context menu, whose Copy and Paste work from the keyboard',
                   display_is(desktop, '42'), page.display())
    keys(desktop, 'F1')
    about = []
    scenario.check('F1 shows the About panel', wait_for(
        lambda: about.extend(desktop.visible_windows('About Vantrel Calc')) or about, 5.0))
    if about:
        desktop.xdotool('windowfocus', '--sync', about[0])  # as a window manager gives a new window the keys
        keys(desktop, 'Escape')
        scenario.check('Escape closes it', wait_for(lambda: not desktop.visible_windows('About Vantrel Calc'), 5.0))
    windows = desktop.visible_windows('Vantrel Calc')
    desktop.xdotool('windowfocus', '--sync', windows[0])
    type_text(desktop, '+1')
    keys(desktop, 'Return')
    scenario.check('and the keys reach the calculator again', display_is(desktop, '43'), page.display())


def place_window(desktop):
    driver = desktop.driver
    wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == (300, 520), 10.0)
    driver.call('POST', f'/session/{driver.session}/window/rect', {'x': WINDOW_AT[0], 'y': WINDOW_AT[1]})
    wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == WINDOW_AT)
    # The keys go to the window without a pointer: it is given the input focus, as a window manager would.
    windows = []
    wait_for(lambda: windows.extend(desktop.visible_windows('Vantrel Calc')) or windows, 10.0)
    desktop.xdotool('windowfocus', '--sync', windows[0])


def main():
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix='vantrel-rates-') as work:
        rates = RatesService(work)
        # Only the test shell reads these: the refresh key asks this local service, never a public one.
        os.environ['VANTREL_TEST_RATES_BASE'] = rates.base
        os.environ['VANTREL_TEST_RATES_CERTIFICATE'] = rates.certificate
        kept = []  # the History as the first run ended with Keep History on
        with Desktop(binary, compositor=True, screen_size='1024x800') as desktop:
            place_window(desktop)
            run_scenarios([
                ('Basic mode: the title bar and the keypad', walk_basic),
                ('the focus mark on the real pixels', walk_focus_mark),
                ('a menu choice hands the keys back', walk_menu_choice),
                ('Programming mode: every control', walk_programming),
                ('Graphing mode: every control', walk_graphing),
                ('Convert mode: every control', lambda scenario, desk: walk_convert(scenario, desk, rates)),
                ('the History panel, Keep History and the window boxes',
                 lambda scenario, desk: walk_history_and_boxes(scenario, desk, kept)),
                ('Keep History on and off, seen in the next run',
                 lambda scenario, desk: walk_keep_history(scenario, desk, kept)),
                ('the window\'s context menu and About panel', walk_window_commands),
            ], desktop)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
