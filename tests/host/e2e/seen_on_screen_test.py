#!/usr/bin/env python3
"""What a person sees and does in the real window: the see-through area after the drawing shrinks, the
Space bar after a click, sizes asked for while maximised, long runs of parentheses, the keypad's symbols,
keyboard "=" and "^", and graph bounds keyed on the keypad. Real pointer clicks and key presses go through
the X server (xdotool); pixels are read off the screen with a compositing manager running, and openbox
maximises and restores. Screenshots of the shrinking cases are kept in OUTPUT_DIR.
Usage: seen_on_screen_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys

from harness import Desktop, check, summary, wait_for
from look import Look, click_element, rect_of, stable_capture
from theme_test import MODES, choose_from_menu, go_to

WINDOW_AT = (40, 4)


def place_window(desktop):
    driver = desktop.driver
    if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2], 10.0):
        raise RuntimeError('the window never reached its Basic mode size')
    driver.call('POST', f'/session/{driver.session}/window/rect', {'x': WINDOW_AT[0], 'y': WINDOW_AT[1]})
    if not wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == WINDOW_AT):
        raise RuntimeError('the window could not be moved')


def display_text(driver):
    return driver.script('return document.getElementById("display").textContent')


def wait_display(driver, text):
    return wait_for(lambda: display_text(driver) == text, 5.0, 0.05)


def keys(desktop, *names):
    desktop.xdotool('key', '--delay', 30, *names)


def type_text(desktop, text):
    desktop.xdotool('type', '--delay', 30, '--', text)


# ---- 1. The see-through area after the drawing shrinks --------------------------------------------------

def check_see_through_below(desktop, background, name, slug):
    """Below the calculator and its shadow the window shows the desktop behind it; the capture is kept."""
    driver = desktop.driver
    window = driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(desktop.output_dir, f'shrink-{slug}.png'))
    look = Look(image, window, background)
    calc = rect_of(driver, '#calcWindow')
    below = [(x, y) for x in range(0, window['width'], 4)
             for y in range(int(calc['bottom']) + 7, window['height'], 4)]
    stale = [p for p in below if not look.is_background(*p)]
    check(f'see-through after {name}: only the desktop below the calculator', below and not stale,
          f'{len(stale)} of {len(below)} points keep old pixels, first {stale[:3]}')


def grow_then_clear(desktop, typed):
    """Types an entry long enough to wrap, lets it reach the screen, then clears it with Escape."""
    driver = desktop.driver
    keys(desktop, 'Escape')
    type_text(desktop, typed)
    wait_display(driver, typed)
    stable_capture(desktop, driver.rect())
    keys(desktop, 'Escape')
    wait_display(driver, '0')


def check_shrinking(desktop, background):
    driver = desktop.driver
    go_to(desktop, 'programmer', False)
    hidden = 'return document.getElementById("binaryDisplay").classList.contains("hidden")'
    if not driver.script(hidden):
        stable_capture(desktop, driver.rect())
        click_element(desktop, '#btnToggleBin')
        wait_for(lambda: driver.script(hidden), 5.0, 0.05)
    check_see_through_below(desktop, background, 'hiding the bit readout', 'bit-readout-hidden')
    click_element(desktop, '#btnToggleBin')  # shown again, as the mode starts

    go_to(desktop, 'basic', False)
    grow_then_clear(desktop, '1234567890123456')
    check_see_through_below(desktop, background, 'a wrapped entry cleared', 'wrapped-entry-cleared')

    go_to(desktop, 'convert', False)
    grow_then_clear(desktop, '12345678901234567890')
    check_see_through_below(desktop, background, 'wrapped converter rows cleared', 'converter-rows-cleared')


# ---- 2. The Space bar -----------------------------------------------------------------------------------

def check_space_bar(desktop):
    driver = desktop.driver
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape')
    wait_display(driver, '0')
    click_element(desktop, '.keys-standard .key[data-value="7"]')
    wait_display(driver, '7')
    keys(desktop, 'space', 'space')
    driver.next_frames(2)
    check('Space after clicking 7 does nothing', wait_display(driver, '7') and display_text(driver) == '7',
          display_text(driver))
    click_element(desktop, '.keys-standard .key[data-action="calculate"]')
    keys(desktop, 'space')
    driver.next_frames(2)
    history = driver.script('return document.getElementById("historyList").childElementCount')
    keys(desktop, 'space')
    driver.next_frames(2)
    check('Space after clicking = calculates nothing more',
          driver.script('return document.getElementById("historyList").childElementCount') == history, history)
    focused = driver.script('return document.activeElement.tagName')
    check('a clicked key does not take the focus', focused != 'BUTTON', focused)

    keys(desktop, 'Tab')
    mark = driver.script('const e = document.activeElement; const s = getComputedStyle(e);'
                         'return [e.tagName, s.outlineStyle, s.outlineColor];')
    if mark[0] == 'BUTTON':
        check('a key reached with Tab shows a dotted black focus mark',
              mark[1] == 'dotted' and mark[2] in ('rgb(0, 0, 0)', '#000000'), mark)
    keys(desktop, 'Escape')


# ---- 4. Runs of parentheses wrap ------------------------------------------------------------------------

def check_nothing_drawn_right_of(desktop, background, selector, name):
    """Right of the element and its 6-pixel shadow the window shows only the desktop; the capture is kept."""
    driver = desktop.driver
    window = driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(desktop.output_dir, f'parentheses-{name}.png'))
    look = Look(image, window, background)
    right = rect_of(driver, selector)['right']
    strip = [(x, y) for x in range(int(right) + 7, window['width'], 2) for y in range(0, window['height'], 3)]
    drawn = [p for p in strip if not look.is_background(*p)]
    check(f'parentheses in the {name}: nothing drawn right of {selector}', strip and not drawn, drawn[:4])


def check_parentheses(desktop, background):
    driver = desktop.driver
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape')
    before = rect_of(driver, '#display')
    type_text(desktop, '(' * 20)  # wider than the display
    wait_display(driver, '(' * 20)
    after = rect_of(driver, '#display')
    sideways = driver.script('return document.scrollingElement.scrollWidth - window.innerWidth')
    check('a run of "(" wraps in the display', after['width'] == before['width'] and after['height'] > before['height']
          and sideways <= 0, (before, after, sideways))
    check_nothing_drawn_right_of(desktop, background, '#calcWindow', 'display')

    go_to(desktop, 'scientific', True)
    keys(desktop, 'Escape')
    type_text(desktop, '(' * 40 + '1' + ')' * 40)  # forty "(" are wider than the History panel
    keys(desktop, 'Return')
    wait_display(driver, '1')
    entry = driver.script('const e = document.querySelector("#historyList .history-entry");'
                          'return [e.scrollWidth, e.clientWidth, e.getBoundingClientRect().height];')
    sideways = driver.script('return document.scrollingElement.scrollWidth - window.innerWidth')
    check('a History entry of parentheses wraps inside the panel',
          entry[0] <= entry[1] and entry[2] > 30 and sideways <= 0, entry + [sideways])
    check_nothing_drawn_right_of(desktop, background, '#historyDrawer', 'History')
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


def check_symbols(desktop, background):
    driver = desktop.driver
    go_to(desktop, 'scientific', False)
    window = driver.rect()
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(desktop.output_dir, 'symbols-scientific.png'))
    look = Look(image, window, background)
    back = ink(look, driver.script(GLYPH_BOX, '.keys-standard .key[data-action="backspace"]', 0, 1))
    check('"⌫" drawn black and at the keys\' size', back[3] == 0 and back[1] >= 10 and back[2] >= 8, back)
    sub = ink(look, driver.script(GLYPH_BOX, '.keys-standard .key[data-value="Math.log10(x)"]', 3, 5))
    check('the "₁₀" of "log₁₀" drawn black and legible', sub[3] == 0 and sub[1] >= 8 and sub[2] >= 6, sub)


# ---- 6. Keyboard "=" and "^" ----------------------------------------------------------------------------

def check_equals_and_caret(desktop):
    driver = desktop.driver
    go_to(desktop, 'basic', False)
    keys(desktop, 'Escape', '2', 'asciicircum', '3', 'equal')
    check('"2^3=" typed gives 8', wait_display(driver, '8'), display_text(driver))

    go_to(desktop, 'programmer', False)
    keys(desktop, 'Escape', '6', 'asciicircum', '3', 'equal')
    check('"6^3=" typed in Programming mode is XOR: 5', wait_display(driver, '5'), display_text(driver))

    go_to(desktop, 'graphing', False)
    entries = driver.script('return document.getElementById("historyList").childElementCount')
    click_element(desktop, '#graphEqRight')
    wait_for(lambda: driver.script('return document.activeElement.id') == 'graphEqRight', 3.0, 0.05)
    keys(desktop, 'End', 'asciicircum', '2', 'equal')
    wait_for(lambda: driver.script('return document.getElementById("historyList").childElementCount') > entries,
             5.0, 0.05)
    state = driver.script('return [document.getElementById("graphEqRight").value,'
                          'document.getElementById("historyList").childElementCount]')
    check('"=" in a focused graphing field plots once and types nothing; "^" types into it',
          state == ['sin(x)*x^2', entries + 1], state)


# ---- 7. Graph bounds keyed negative or decimal ----------------------------------------------------------

def field_value(driver, field):
    return driver.script('return document.getElementById(arguments[0]).value', field)


def check_bounds(desktop):
    driver = desktop.driver
    go_to(desktop, 'graphing', False)
    click_element(desktop, '#gXMax')
    for value in ('.', '5'):
        click_element(desktop, f'.keys-graphing .key[data-value="{value}"]')
    check('Xmax "10", then the keypad\'s "." and "5": 10.5',
          wait_for(lambda: field_value(driver, 'gXMax') == '10.5', 5.0, 0.05), field_value(driver, 'gXMax'))

    click_element(desktop, '#gYMin')
    keys(desktop, 'ctrl+a', 'BackSpace')
    wait_for(lambda: field_value(driver, 'gYMin') == '', 3.0, 0.05)
    for value in ('-', '5'):
        click_element(desktop, f'.keys-graphing .key[data-value="{value}"]')
    check('an emptied Ymin, then the keypad\'s "-" and "5": -5',
          wait_for(lambda: field_value(driver, 'gYMin') == '-5', 5.0, 0.05), field_value(driver, 'gYMin'))

    click_element(desktop, '#gXMin')
    keys(desktop, 'ctrl+a')
    type_text(desktop, '-1000')
    click_element(desktop, '#graphEqLeft')  # the bound field loses the focus
    wait_for(lambda: field_value(driver, 'gXMin') == '-1000', 5.0, 0.05)
    fit = driver.script('const f = document.getElementById("gXMin"); return [f.value, f.scrollWidth, f.clientWidth]')
    check('a bound of "-1000" is shown whole', fit[0] == '-1000' and fit[1] <= fit[2], fit)


# ---- 3. Sizes asked for while maximised -----------------------------------------------------------------

def double_click_title(desktop):
    window = desktop.driver.rect()
    title = rect_of(desktop.driver, '#dragHandle')
    x, y = window['x'] + int(title['left']) + 10, window['y'] + int(title['top'] + title['height'] / 2)
    desktop.xdotool('mousemove', x, y, 'click', '--repeat', 2, '--delay', 80, 1)


def check_restore_after_maximise(binary):
    with Desktop(binary, window_manager=True) as desktop:
        driver = desktop.driver
        if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2], 10.0):
            raise RuntimeError('the window never reached its Basic mode size')
        double_click_title(desktop)
        maximised = wait_for(lambda: driver.rect()['width'] > 900, 10.0, 0.1)
        check('a double click on the title maximises', maximised, driver.rect())
        choose_from_menu(desktop, '.menu-item[data-value="scientific"]',
                         lambda: driver.script('return document.getElementById("calcWindow").className')
                         == 'calculator mode-scientific')
        choose_from_menu(desktop, '.menu-history',
                         lambda: driver.script('return document.getElementById("historyDrawer").classList'
                                               '.contains("open")'))
        double_click_title(desktop)
        wanted = (MODES['scientific'][2][0] + 260, MODES['scientific'][2][1])
        restored = wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == wanted, 10.0, 0.1)
        check('restored at Scientific mode\'s size with History open', restored, (driver.rect(), wanted))
        driver.call('DELETE', f'/session/{driver.session}')


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    with Desktop(binary, compositor=True) as desktop:
        desktop.output_dir = output_dir
        place_window(desktop)
        background = desktop.screen.grab(1020, 764, 1, 1).pixel(1020, 764)
        check_shrinking(desktop, background)
        check_space_bar(desktop)
        check_parentheses(desktop, background)
        check_symbols(desktop, background)
        check_equals_and_caret(desktop)
        check_bounds(desktop)
        desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')
    check_restore_after_maximise(binary)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
