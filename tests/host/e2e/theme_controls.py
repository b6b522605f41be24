# SPDX-License-Identifier: GPL-3.0-or-later
"""The look of the controls, on the real window's pixels: keys held down and disabled, the open main menu and
select menu drawn over the content, a long entry wrapping downwards, History entries and the list's scroll
bar. Each check is one scenario and takes the desktop in the mode it needs (see theme_test.py)."""
import os

from calculator_page import CalculatorPage as Page
from harness import wait_for
from look import BLACK, WHITE, Look, block, centre, click_element, hold_mouse_on, rect_of, release_mouse, \
    stable_capture


def keep(desktop, look, name):
    """Keeps the capture beside the screenshots of the modes."""
    look.image.save_png(os.path.join(desktop.output_dir, f'theme-{name}.png'))


def longest_run(values, wanted):
    best = run = 0
    for value in values:
        run = run + 1 if value == wanted else 0
        best = max(best, run)
    return best


def check_hard_shadow(scenario, name, look, rect, offset, underneath):
    """A solid black shadow `offset` pixels wide along the right and bottom edges, then what lies beneath."""
    right, bottom = int(rect['right']), int(rect['bottom'])
    mid_y, mid_x = int(rect['top'] + rect['height'] / 2), int(rect['left'] + rect['width'] / 2)
    shadow = ([look.grey(right + d, mid_y) for d in range(offset)] +
              [look.grey(mid_x, bottom + d) for d in range(offset)])
    beyond = [(right + offset, mid_y), (mid_x, bottom + offset)]
    scenario.check(f'{name}: hard shadow {offset} right and {offset} down',
                   shadow == [BLACK] * 2 * offset and all(look.at(*p) == underneath.at(*p) for p in beyond),
                   (shadow, [(look.at(*p), underneath.at(*p)) for p in beyond]))


def key_rect(driver, selector):
    return driver.script('const k = document.querySelector(arguments[0]); const r = k.getBoundingClientRect();'
                         'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,'
                         'height: r.height, disabled: k.disabled, cursor: getComputedStyle(k).cursor};', selector)


def check_pressed_key(scenario, desktop, background):
    """A held key sinks 3 right and 3 down into its shadow and turns black with white lettering."""
    driver, selector = desktop.driver, Page.key('5')
    window = driver.rect()
    rest = key_rect(driver, selector)
    hold_mouse_on(desktop, rest)
    try:
        # The press reaches the page, and its frame the screen, on their own schedule: a point inside the
        # key's resting border is white until the pressed key, moved onto it, shows there.
        inside = (window['x'] + int(rest['left']) + 5, window['y'] + int(rest['top']) + 5)
        wait_for(lambda: desktop.screen.grab(*inside, 1, 1).pixel(*inside) == (BLACK,) * 3, 10.0, 0.02)
        look = Look(stable_capture(desktop, window), window, background)
        pressed = key_rect(driver, selector)
    finally:
        release_mouse(desktop)
    calc = rect_of(driver, Page.CALC_WINDOW)
    scenario.check('pressed key: moved 3 right and 3 down',
                   (pressed['left'], pressed['top']) == (rest['left'] + 3, rest['top'] + 3), (rest, pressed))
    left, top, right, bottom = (int(rest[k]) for k in ('left', 'top', 'right', 'bottom'))
    cx, cy = centre(rest)
    corners = block(left + 3, top + 3, 8, 8) + block(right - 5, bottom - 5, 8, 8)
    wrong = look.mismatches(corners, lambda x, y: BLACK)
    scenario.check('pressed key: black fill', not wrong, wrong[:4])
    label = block(left + 13, top + 13, int(rest['width']) - 20, int(rest['height']) - 20)
    scenario.check('pressed key: white lettering', any(look.grey(x, y) == WHITE for x, y in label))
    uncovered = ([(left + d, cy) for d in range(3)] + [(cx, top + d) for d in range(3)] +
                 [(right + d, cy) for d in range(3, 6)] + [(cx, bottom + d) for d in range(3, 6)])
    wrong = look.mismatches(uncovered, lambda x, y: look.checker(x, y, calc))
    scenario.check('pressed key: its resting place and its shadow show the checker', not wrong, wrong[:4])


def check_disabled_key(scenario, desktop, background):
    """A disabled letter key is drawn at 30% opacity with a 1-pixel shadow and never looks pressed."""
    driver, selector = desktop.driver, Page.letter_key('D')
    window = driver.rect()
    rest = key_rect(driver, selector)
    calc = rect_of(driver, Page.CALC_WINDOW)
    scenario.check('letter key disabled outside base 16, not-allowed pointer',
                   rest['disabled'] and rest['cursor'] == 'not-allowed', rest)
    look = Look(stable_capture(desktop, window), window, background)
    left, top, right, bottom = (int(rest[k]) for k in ('left', 'top', 'right', 'bottom'))
    faded = lambda ink: (lambda x, y: round(0.3 * ink + 0.7 * look.checker(x, y, calc)))
    fill = block(left + 3, top + 3, 8, 8) + block(right - 11, bottom - 11, 8, 8)
    border = [(left, y) for y in range(top + 4, bottom - 4)] + [(x, top) for x in range(left + 4, right - 4)]
    shadow = [(right, y) for y in range(top + 4, bottom)] + [(x, bottom) for x in range(left + 4, right)]
    wrong = {'fill': look.mismatches(fill, faded(WHITE)), 'border': look.mismatches(border, faded(BLACK)),
             'shadow': look.mismatches(shadow, faded(BLACK))}
    scenario.check('disabled key: fill, border and shadow at 30% over the checker', not any(wrong.values()),
                   {k: v[:3] for k, v in wrong.items()})
    beyond = [(right + 1, y) for y in range(top + 4, bottom)] + [(x, bottom + 1) for x in range(left + 4, right)]
    wrong = look.mismatches(beyond, lambda x, y: look.checker(x, y, calc))
    scenario.check('disabled key: shadow only 1 pixel', not wrong, wrong[:4])

    # The pointer rests on the key first, so the only change between the two captures is the press.
    area = (window['x'] + left - 4, window['y'] + top - 4, int(rest['width']) + 10, int(rest['height']) + 10)
    x, y = centre(rest)
    desktop.xdotool('mousemove', window['x'] + x, window['y'] + y)
    driver.next_frames(2)
    before = desktop.screen.grab(*area)
    desktop.xdotool('mousedown', 1)
    try:
        driver.next_frames(2)
        held = key_rect(driver, selector)
        after = desktop.screen.grab(*area)
    finally:
        release_mouse(desktop)
    changed = [(i // 3 % area[2] + area[0], i // 3 // area[2] + area[1]) for i in range(0, len(after.rgb), 3)
               if after.rgb[i:i + 3] != before.rgb[i:i + 3]]
    scenario.check('disabled key: no pressed look', (held['left'], held['top']) == (rest['left'], rest['top']) and
                   not changed, (rest, held, changed[:6]))


def check_main_menu(scenario, desktop, background):
    """The open main menu hangs from the menu box's inner corner, over the content, with a 3-pixel shadow."""
    driver = desktop.driver
    window = driver.rect()
    closed = Look(stable_capture(desktop, window), window, background)
    page = Page(desktop)
    click_element(desktop, page.MENU_BOX)
    if not wait_for(page.menu_open, 3.0, 0.05):
        raise RuntimeError('the main menu did not open')
    look = Look(stable_capture(desktop, window), window, background)
    keep(desktop, look, 'main-menu')
    box, menu = rect_of(driver, page.MENU_BOX), rect_of(driver, page.MENU_PANEL)
    scenario.check('main menu: 20 below the box\'s inner top edge, right edges aligned, 160 wide inside its border',
                   (menu['top'], menu['right'], menu['width']) == (box['top'] + 22, box['right'] - 2, 164), (box, menu))
    # Over the content: a column inside the menu is white item after item, never the checker or keys.
    column = [look.grey(menu['left'] + 4, y) for y in range(int(menu['top']) + 2, int(menu['bottom']) - 2)]
    scenario.check('main menu: drawn over the content', longest_run(column, WHITE) >= 20 and None not in column,
                   column[:12])
    check_hard_shadow(scenario, 'main menu', look, menu, 3, closed)
    click_element(desktop, page.MENU_BOX)
    wait_for(lambda: not page.menu_open(), 3.0, 0.05)


def check_select_menu(scenario, desktop, background):
    """The category menu opens flush under its trigger, at most 250 high with a scroll bar, over the panels below."""
    driver = desktop.driver
    window = driver.rect()
    closed = Look(stable_capture(desktop, window), window, background)
    page = Page(desktop)
    trigger_selector, menu_selector = page.by_id(page.CATEGORY_TRIGGER), page.by_id(page.CATEGORY_MENU)
    covered = {'from box top border': rect_of(driver, page.FROM_BOX),
               'IN/OUT divider': rect_of(driver, page.INOUT_DIVIDER)}
    click_element(desktop, trigger_selector)
    if not wait_for(page.category_menu_open, 3.0, 0.05):
        raise RuntimeError('the category menu did not open')
    look = Look(stable_capture(desktop, window), window, background)
    keep(desktop, look, 'select-menu')
    box, trigger, menu = (rect_of(driver, selector)
                          for selector in (page.CATEGORY_BOX, trigger_selector, menu_selector))
    scrolls = page.category_menu_scrolls()
    placed = (menu['left'], menu['right'], menu['top'], menu['height'])
    scenario.check('select menu: flush with the panel\'s outer edges, under the trigger, 250 high inside its border,'
                   ' scrolling', placed == (box['left'], box['right'], trigger['bottom'], 254) and scrolls,
                   (box, trigger, menu, scrolls))
    hidden = {}
    for name, rect in covered.items():
        x, y = int(rect['left']) + 20, int(rect['top'])
        hidden[name] = [look.grey(x, y), look.grey(x, y + 1)] != [BLACK, BLACK]
    scenario.check('select menu: drawn over the panels below it', all(hidden.values()), hidden)
    bar = [look.grey(menu['right'] - 14, y) for y in range(int(menu['top']) + 20, int(menu['bottom']) - 20)]
    scenario.check('select menu: scroll bar 12 wide with a black line on its left', bar == [BLACK] * len(bar), bar[:8])
    check_hard_shadow(scenario, 'select menu', look, menu, 3, closed)
    click_element(desktop, trigger_selector)
    wait_for(lambda: not page.category_menu_open(), 3.0, 0.05)


def check_long_entry(scenario, desktop, background):
    """A long entry breaks onto further lines: the display grows downwards, the calculator keeps its width.
    Ends with the entry calculated, so the History list holds one entry."""
    driver, page = desktop.driver, Page(desktop)
    before = rect_of(driver, page.CALC_WINDOW)
    desktop.xdotool('type', '--delay', 5, '123456789012345678901234567')
    wait_for(lambda: len(page.display()) == 27, 3.0, 0.05)
    display, after = rect_of(driver, page.DISPLAY_BOX), rect_of(driver, page.CALC_WINDOW)
    scenario.check('long entry: wraps downwards without widening the calculator',
                   display['height'] >= 3 * 28 and after['width'] == before['width'], (display, before, after))
    desktop.xdotool('key', 'Return')
    wait_for(lambda: page.history_count() == 1, 3.0, 0.05)


def check_history_list(scenario, desktop, background):
    """The list's scroll bar shows even without overflow; a selected entry is inverted over a dotted line."""
    driver, page = desktop.driver, Page(desktop)
    window = driver.rect()
    click_element(desktop, page.HISTORY_ENTRY)
    wait_for(page.entry_selected, 3.0, 0.05)
    look = Look(stable_capture(desktop, window), window, background)
    keep(desktop, look, 'history-selected')
    listed, entry = rect_of(driver, page.HISTORY_ENTRIES), rect_of(driver, page.HISTORY_ENTRY)
    line = [look.grey(x, y) for y in range(int(listed['top']) + 4, int(listed['bottom']) - 4)
            for x in (int(listed['right']) - 18, int(listed['right']) - 17)]
    inside = look.grey(listed['right'] - 19, listed['bottom'] - 6)
    scenario.check('History list: scroll bar 16 wide with a 2-pixel black line, shown without overflow',
                   line == [BLACK] * len(line) and inside == WHITE, (line[:6], inside))
    fill = look.mismatches(block(entry['left'] + 1, entry['top'] + 1, 5, 5), lambda x, y: BLACK)
    scenario.check('History entry: selected entry drawn black', not fill, fill[:4])
    dotted = [look.at(x, int(entry['bottom']) - 1) for x in range(int(entry['left']) + 2, int(entry['right']) - 2)]
    grey_dots = sum(1 for p in dotted if p == (204, 204, 204))
    scenario.check('History entry: dotted cccccc line below it', 0.3 < grey_dots / len(dotted) < 0.7, dotted[:8])


def check_dotted_divider(scenario, desktop, background):
    """The programmer divider: single black dots with single gaps, across the full width of the screen."""
    driver = desktop.driver
    window = driver.rect()
    look = Look(stable_capture(desktop, window), window, background)
    line = rect_of(driver, Page.PROG_DIVIDER)
    row = [look.grey(x, line['top']) for x in range(int(line['left']), int(line['right']))]
    alternating = all(row[i] in (BLACK, WHITE) and row[i] != row[i + 1] for i in range(len(row) - 1))
    scenario.check('programmer divider: crisp 1-pixel dots across the screen',
                   alternating and line['height'] == 1 and line['width'] == rect_of(driver, Page.DISPLAY_BOX)['width'],
                   row[:10])
