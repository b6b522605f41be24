#!/usr/bin/env python3
"""The look, checked on the real window's pixels: runs the test shell under Xvfb with a compositing
manager, switches modes and the History panel through the real menu, and compares screen pixels at
places measured through the page (element rectangles) with the black-and-white design. Keeps a
screenshot of every mode in OUTPUT_DIR.
Usage: theme_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys
import time

from harness import Desktop, check, summary, wait_for

BLACK, WHITE = 0, 255
WINDOW_AT = (40, 4)  # away from the screen's edges, so the pixels around the window can be read too

# mode: (width inside the border, keypad columns, window size without the History panel)
MODES = {
    'basic': (260, 4, (300, 520)),
    'scientific': (620, 10, (660, 560)),
    'programmer': (500, 7, (540, 660)),
    'graphing': (340, 5, (380, 760)),
    'convert': (260, 4, (300, 680)),
}
# Visited in this order, toggling the History panel in between, so every mode is seen with and without it.
STATES = [('basic', False), ('basic', True), ('scientific', True), ('scientific', False), ('programmer', False),
          ('programmer', True), ('graphing', True), ('graphing', False), ('convert', False), ('convert', True)]
HISTORY_WIDTH = 260

MEASURE = '''
const box = (e) => { if (!e) return null; const r = e.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}; };
const q = (s) => document.querySelector(s);
const calc = q('#calcWindow');
const keypad = [...document.querySelectorAll('.keypad')].find((k) => getComputedStyle(k).display === 'grid');
const keys = keypad ? [...keypad.querySelectorAll('.key')].filter((k) => k.offsetParent !== null) : [];
return {mode: calc.className, calc: box(calc), calcInner: [calc.clientWidth, calc.clientHeight],
  bar: box(q('#calcWindow .title-bar')), title: box(q('#dragHandle')), content: box(q('#windowContent')),
  history: q('#historyDrawer').classList.contains('open') ? box(q('#historyDrawer')) : null,
  historyInner: q('#historyDrawer').clientWidth, historyBar: box(q('.history-header')),
  columns: keypad ? getComputedStyle(keypad).gridTemplateColumns.split(' ').length : 0,
  keyHeights: [...new Set(keys.map((k) => k.getBoundingClientRect().height))],
  frame: box(q('.graph-frame'))};
'''


def centre(rect):
    return int(rect['left'] + rect['width'] / 2), int(rect['top'] + rect['height'] / 2)


class Look:
    """Pixel checks on one capture of the window; page coordinates are turned into screen ones."""

    def __init__(self, image, window, background):
        self.image, self.window, self.background = image, window, background

    def at(self, x, y):
        return self.image.pixel(self.window['x'] + int(x), self.window['y'] + int(y))

    def grey(self, x, y):
        r, g, b = self.at(x, y)
        return r if r == g == b else None

    def is_background(self, x, y):
        return self.at(x, y) == self.background

    @staticmethod
    def checker(x, y, surface):
        """The design's checker at a page point: black in the upper-right and lower-left quarters of
        every 4-by-4 tile, tiles counted from the surface's inner (padding) corner."""
        dx, dy = (int(x) - int(surface['left']) - 2) % 4, (int(y) - int(surface['top']) - 2) % 4
        return BLACK if (dx >= 2) != (dy >= 2) else WHITE

    def mismatches(self, points, expected):
        """The points whose grey value differs from expected(x, y) by more than 2."""
        wrong = []
        for x, y in points:
            value, want = self.grey(x, y), expected(x, y)
            if value is None or abs(value - want) > 2:
                wrong.append(((x, y), self.at(x, y), want))
        return wrong


def block(left, top, width, height):
    return [(x, y) for y in range(int(top), int(top) + height) for x in range(int(left), int(left) + width)]


def check_surface(name, look, surface, bar):
    """A white surface on the checker, its 2-pixel border, the black bar on top and the hard shadow."""
    left, top, right, bottom = (int(surface[k]) for k in ('left', 'top', 'right', 'bottom'))
    middle = (top + bottom) // 2
    wrong = look.mismatches(block(left + 4, bar['bottom'] + 4, 8, 8), lambda x, y: look.checker(x, y, surface))
    check(f'{name}: crisp 2-by-2 checker on the surface', not wrong, wrong[:4])

    bar_top = look.mismatches([(x, top + 3) for x in range(left + 10, right - 10)], lambda x, y: BLACK)
    bar_line = look.mismatches([(x, int(bar['bottom']) - d) for x in range(left, right) for d in (1, 2)],
                               lambda x, y: BLACK)
    check(f'{name}: black bar with its bottom line', not bar_top and not bar_line, (bar_top + bar_line)[:4])

    # Borders: two black pixels, then the checker (read where the checker is white), then what is behind.
    y = next(y for y in range(middle, middle + 4) if look.checker(left + 2, y, surface) == WHITE)
    left_edge = [look.grey(left + d, y) for d in (-1, 0, 1, 2)]
    check(f'{name}: left border 2 pixels', look.is_background(left - 1, y) and left_edge[1:] == [0, 0, 255],
          left_edge)
    y = next(y for y in range(middle, middle + 4) if look.checker(right - 3, y, surface) == WHITE)
    right_edge = [look.grey(right + d, y) for d in (-3, -2, -1)]
    check(f'{name}: right border 2 pixels', right_edge == [255, 0, 0], right_edge)
    x = next(x for x in range(left + 20, left + 24) if look.checker(x, bottom - 3, surface) == WHITE)
    bottom_edge = [look.grey(x, bottom + d) for d in (-3, -2, -1)]
    check(f'{name}: bottom border 2 pixels', bottom_edge == [255, 0, 0], bottom_edge)
    check(f'{name}: nothing drawn above the top border', look.is_background((left + right) // 2, top - 1)
          and look.grey((left + right) // 2, top) == BLACK, look.at((left + right) // 2, top - 1))

    # Shadow: solid black, 6 right and 6 down, no blur.
    shadow = {'right of the surface': [look.grey(right + d, middle) for d in range(6)],
              'under the surface': [look.grey(left + 6, bottom + d) for d in range(6)]}
    clear = {'beyond the right': look.is_background(right + 6, middle),
             'beyond the bottom': look.is_background(left + 6, bottom + 6),
             'under the left edge': look.is_background(left + 5, bottom + 2),
             'beside the top': look.is_background(right + 2, top + 2)}
    check(f'{name}: hard shadow offset 6 right and 6 down',
          all(v == [0] * 6 for v in shadow.values()) and all(clear.values()), (shadow, clear))


def check_state(desktop, mode, history_open, output_dir, background):
    driver = desktop.driver
    inner, columns, (width, height) = MODES[mode]
    name = mode + (' with History' if history_open else '')
    facts = driver.script(MEASURE)
    window = driver.rect()
    check(f'{name}: window sized for the mode',
          (window['width'], window['height']) == (width + (HISTORY_WIDTH if history_open else 0), height), window)
    image = stable_capture(desktop, window)
    image.save_png(os.path.join(output_dir, f'theme-{mode}{"-history" if history_open else ""}.png'))
    look = Look(image, window, background)
    calc = facts['calc']

    check(f'{name}: calculator {inner} wide inside its border',
          facts['calcInner'][0] == inner and calc['width'] == inner + 4, (facts['calcInner'], calc))
    if mode == 'convert':
        check(f'{name}: at least 500 high inside its border', facts['calcInner'][1] >= 500, facts['calcInner'])
    if mode == 'graphing':
        frame = facts['frame']
        check(f'{name}: square drawing frame across the content',
              frame['width'] == frame['height'] == inner - 32, frame)
    check(f'{name}: title bar 28 high', facts['bar']['height'] == 28, facts['bar'])
    check(f'{name}: keypad of {columns} columns, keys 44 high',
          facts['columns'] == columns and facts['keyHeights'] == [44], (facts['columns'], facts['keyHeights']))
    check(f'{name}: white title text on the bar', any(
        look.grey(x, y) == WHITE for x, y in block(facts['title']['left'], facts['title']['top'],
                                                   int(facts['title']['width']), int(facts['title']['height']))))
    check_surface(f'{name}: calculator', look, calc, facts['bar'])

    drawn = calc
    if history_open:
        panel = facts['history']
        check(f'{name}: History panel 260 wide, as tall as the calculator, 10 to its right',
              panel is not None and facts['historyInner'] == 260 and panel['width'] == 264 and
              panel['left'] == calc['right'] + 10 and (panel['top'], panel['height']) == (calc['top'], calc['height']),
              (panel, calc))
        if panel is not None:
            gap = [look.is_background(calc['right'] + d, calc['top'] + calc['height'] / 2) for d in range(6, 10)]
            check(f'{name}: see-through gap between the calculator shadow and the panel', all(gap), gap)
            check_surface(f'{name}: History panel', look, panel, facts['historyBar'])
            drawn = panel
    # Outside the surfaces and their shadows the window shows what lies behind it.
    right_strip = [(x, y) for x in range(int(drawn['right']) + 7, window['width'], 7)
                   for y in range(0, window['height'], 5)]
    below = [(x, y) for x in range(0, window['width'], 5)
             for y in range(int(max(calc['bottom'], drawn['bottom'])) + 7, window['height'], 7)]
    opaque = [p for p in right_strip + below if not look.is_background(*p)]
    check(f'{name}: transparent outside the panels', right_strip + below and not opaque, opaque[:4])
    return look, facts


def stable_capture(desktop, window, seconds=3.0):
    """A capture of the window once two in a row agree (the page and the compositor have settled)."""
    desktop.driver.next_frames(2)
    margin = 4  # the pixels just outside the window belong to the desktop behind it
    grab = lambda: desktop.screen.grab(window['x'] - margin, window['y'] - margin, window['width'] + 2 * margin,
                                       window['height'] + 2 * margin)
    previous = grab()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.05)
        current = grab()
        if current.rgb == previous.rgb:
            return current
        previous = current
    return previous


def click_element(desktop, selector):
    rect = desktop.driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                 'return {left: r.left, top: r.top, width: r.width, height: r.height};', selector)
    window = desktop.driver.rect()
    x, y = centre(rect)
    desktop.xdotool('mousemove', window['x'] + x, window['y'] + y, 'click', 1)


def choose_from_menu(desktop, selector, ready):
    """Opens the main menu with its box and clicks one of its items; waits until `ready()`."""
    driver = desktop.driver
    click_element(desktop, '#menuToggle')
    if not wait_for(lambda: driver.script('return !document.getElementById("appMenu").classList.contains("hidden")'),
                    3.0, 0.05):
        raise RuntimeError('the main menu did not open')
    click_element(desktop, selector)
    if not wait_for(ready, 5.0, 0.05):
        raise RuntimeError(f'{selector} did not take effect')


def go_to(desktop, mode, history_open):
    driver = desktop.driver
    current = driver.script('return [document.getElementById("calcWindow").className,'
                            'document.getElementById("historyDrawer").classList.contains("open")]')
    if current[0] != f'calculator mode-{mode}':
        width, height = MODES[mode][2]
        width += HISTORY_WIDTH if current[1] else 0
        choose_from_menu(desktop, f'.menu-item[data-value="{mode}"]',
                         lambda: (driver.rect()['width'], driver.rect()['height']) == (width, height))
    if current[1] != history_open:
        width, height = MODES[mode][2]
        width += HISTORY_WIDTH if history_open else 0
        choose_from_menu(desktop, '.menu-history',
                         lambda: (driver.rect()['width'], driver.rect()['height']) == (width, height))


def key_rect(driver, selector):
    return driver.script('const k = document.querySelector(arguments[0]); const r = k.getBoundingClientRect();'
                         'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,'
                         'height: r.height, disabled: k.disabled, cursor: getComputedStyle(k).cursor};', selector)


def hold_mouse_on(desktop, rect):
    window = desktop.driver.rect()
    x, y = centre(rect)
    desktop.xdotool('mousemove', window['x'] + x, window['y'] + y, 'mousedown', 1)


def release_mouse(desktop):
    desktop.xdotool('mouseup', 1, 'mousemove', 1000, 760)


def check_pressed_key(desktop, background):
    """A held key sinks 3 right and 3 down into its shadow and turns black with white lettering."""
    driver, selector = desktop.driver, '.keys-standard .key[data-value="5"]'
    window = driver.rect()
    rest = key_rect(driver, selector)
    hold_mouse_on(desktop, rest)
    try:
        look = Look(stable_capture(desktop, window), window, background)
        pressed = key_rect(driver, selector)
    finally:
        release_mouse(desktop)
    calc = driver.script(MEASURE)['calc']
    check('pressed key: moved 3 right and 3 down',
          (pressed['left'], pressed['top']) == (rest['left'] + 3, rest['top'] + 3), (rest, pressed))
    left, top, right, bottom = (int(rest[k]) for k in ('left', 'top', 'right', 'bottom'))
    cx, cy = centre(rest)
    corners = block(left + 3, top + 3, 8, 8) + block(right - 5, bottom - 5, 8, 8)
    wrong = look.mismatches(corners, lambda x, y: BLACK)
    check('pressed key: black fill', not wrong, wrong[:4])
    label = block(left + 13, top + 13, int(rest['width']) - 20, int(rest['height']) - 20)
    check('pressed key: white lettering', any(look.grey(x, y) == WHITE for x, y in label))
    uncovered = ([(left + d, cy) for d in range(3)] + [(cx, top + d) for d in range(3)] +
                 [(right + d, cy) for d in range(3, 6)] + [(cx, bottom + d) for d in range(3, 6)])
    wrong = look.mismatches(uncovered, lambda x, y: look.checker(x, y, calc))
    check('pressed key: its resting place and its shadow show the checker', not wrong, wrong[:4])


def check_disabled_key(desktop, background):
    """A disabled letter key is drawn at 30% opacity with a 1-pixel shadow and never looks pressed."""
    driver, selector = desktop.driver, '.keys-programmer .hex-btn[data-value="D"]'
    window = driver.rect()
    rest = key_rect(driver, selector)
    calc = driver.script(MEASURE)['calc']
    check('letter key disabled outside base 16, not-allowed pointer',
          rest['disabled'] and rest['cursor'] == 'not-allowed', rest)
    look = Look(stable_capture(desktop, window), window, background)
    left, top, right, bottom = (int(rest[k]) for k in ('left', 'top', 'right', 'bottom'))
    faded = lambda ink: (lambda x, y: round(0.3 * ink + 0.7 * look.checker(x, y, calc)))
    fill = block(left + 3, top + 3, 8, 8) + block(right - 11, bottom - 11, 8, 8)
    border = [(left, y) for y in range(top + 4, bottom - 4)] + [(x, top) for x in range(left + 4, right - 4)]
    shadow = [(right, y) for y in range(top + 4, bottom)] + [(x, bottom) for x in range(left + 4, right)]
    wrong = {'fill': look.mismatches(fill, faded(WHITE)), 'border': look.mismatches(border, faded(BLACK)),
             'shadow': look.mismatches(shadow, faded(BLACK))}
    check('disabled key: fill, border and shadow at 30% over the checker', not any(wrong.values()),
          {k: v[:3] for k, v in wrong.items()})
    beyond = [(right + 1, y) for y in range(top + 4, bottom)] + [(x, bottom + 1) for x in range(left + 4, right)]
    wrong = look.mismatches(beyond, lambda x, y: look.checker(x, y, calc))
    check('disabled key: shadow only 1 pixel', not wrong, wrong[:4])

    before = desktop.screen.grab(window['x'] + left - 4, window['y'] + top - 4, int(rest['width']) + 10,
                                 int(rest['height']) + 10)
    hold_mouse_on(desktop, rest)
    try:
        driver.next_frames(2)
        held = key_rect(driver, selector)
        after = desktop.screen.grab(window['x'] + left - 4, window['y'] + top - 4, int(rest['width']) + 10,
                                    int(rest['height']) + 10)
    finally:
        release_mouse(desktop)
    check('disabled key: no pressed look', (held['left'], held['top']) == (rest['left'], rest['top']) and
          after.rgb == before.rgb, (rest, held))


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    with Desktop(binary, compositor=True) as desktop:
        driver = desktop.driver
        if not wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == MODES['basic'][2]):
            raise RuntimeError('the window never reached its Basic mode size')
        driver.call('POST', f'/session/{driver.session}/window/rect', {'x': WINDOW_AT[0], 'y': WINDOW_AT[1]})
        if not wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == WINDOW_AT):
            raise RuntimeError('the window could not be moved')
        # What the compositor shows behind windows; a see-through part of the window must show the same.
        background = desktop.screen.grab(1020, 764, 1, 1).pixel(1020, 764)
        check('the desktop behind is neither black nor white', background not in ((0, 0, 0), (255, 255, 255)),
              background)

        for mode, history_open in STATES:
            go_to(desktop, mode, history_open)
            check_state(desktop, mode, history_open, output_dir, background)
            if (mode, history_open) == ('basic', False):
                check_pressed_key(desktop, background)
            if (mode, history_open) == ('programmer', False):
                check_disabled_key(desktop, background)
        driver.call('DELETE', f'/session/{driver.session}')
    return summary()


if __name__ == '__main__':
    sys.exit(main())
