# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's page as the end-to-end tests see it. Every selector and element id the end-to-end
tests use lives in this class; a scenario speaks of keys, modes, rows and menus, never of the markup."""
import subprocess

from harness import pointer_click, wait_for


class CalculatorPage:
    # Element ids, for the page's getElementById.
    DISPLAY = 'display'
    HISTORY_LIST = 'historyList'
    MENU = 'appMenu'
    GRAPH_CANVAS = 'graphCanvas'
    GRAPH_DISPLAY = 'graphDisplay'
    GRAPH_FIELDS = {'eqLeft': 'graphEqLeft', 'eqRight': 'graphEqRight', 'xMin': 'gXMin', 'xMax': 'gXMax',
                    'yMin': 'gYMin', 'yMax': 'gYMax'}
    CONVERTER_ROWS = ('convDisplayFrom', 'convDisplayTo')
    CONVERTER_PARTS = ('inout-amount', 'inout-unit')  # each row's amount and unit
    CATEGORY_TRIGGER = 'convCategoryTrigger'
    TO_TRIGGER = 'convToTrigger'
    CATEGORY_MENU = 'convCategoryMenu'
    BIT_READOUT = 'binaryDisplay'
    CHAR_READOUT = 'charDisplay'
    GRAPH_TRACE = 'graphTrace'
    CLOSE_BOX_ID = 'closeBox'
    MINIMIZE_BOX_ID = 'minimizeBox'
    MENU_BOX_ID = 'menuToggle'
    HISTORY_CLOSE_ID = 'historyCloseBox'
    ADD_FORMULA_ID = 'addFormulaKey'
    ANGLE_UNIT_KEY_ID = 'angleUnitKey'
    FROM_TRIGGER = 'convFromTrigger'

    # Selectors.
    KEYPADS = {'standard': '.keys-standard', 'convert': '.keys-convert', 'programmer': '.keys-programmer',
               'graphing': '.keys-graphing'}
    ANY_KEYPAD = '.keypad'
    KEY = '.key'
    LETTER_KEY = '.hex-btn'
    CALC_WINDOW = '#calcWindow'
    TITLE_BAR = f'{CALC_WINDOW} .title-bar'
    TITLE = '#dragHandle'
    CLOSE_BOX = f'{TITLE_BAR} .close-box'
    CONTENT = '#windowContent'
    MAIN_SCREEN = '#mainScreen'
    DISPLAY_BOX = f'#{DISPLAY}'
    MENU_BOX = '#menuToggle'
    MENU_PANEL = f'#{MENU}'
    MENU_HISTORY_ITEM = '.menu-history'
    HISTORY_PANEL = '#historyDrawer'
    HISTORY_HEADER = '.history-header'
    HISTORY_CLOSE = '.history-close'
    HISTORY_ENTRIES = f'#{HISTORY_LIST}'
    HISTORY_ENTRY = f'{HISTORY_ENTRIES} .history-entry'
    BIT_TOGGLE = '#btnToggleBin'
    SIGNED_CONTROL = '#btnSigned'
    PROG_CONTROL = '.prog-control'
    BASE_ROW = '.base-row'
    BIT_CELL = '.bin-bit-container'
    PROG_DIVIDER = '.prog-divider'
    GRAPH_FRAME = '.graph-frame'
    CATEGORY_BOX = '#convCategoryBox'
    FROM_BOX = '#convFromBox'
    FROM_MENU_ITEMS = '#convFromMenu .select-item'
    INOUT_DIVIDER = '.inout-divider'
    RATES_NOTE = 'ratesNote'
    RATES_REFRESH = '#ratesRefresh'
    RATES_REFRESH_ID = 'ratesRefresh'
    BIT_CELL = f'#{BIT_READOUT} .bin-bit-container'
    BASE_ROW = '#progBases .base-row'
    PROG_CONTROL = '.prog-control'
    VIEW_KEY = '.graph-view-keys .view-key'
    FOOTER_KEY = '.history-footer .key'

    def __init__(self, desktop):
        self.driver = desktop.driver
        self.env = desktop.env

    # Selectors for the parts the tests point at.

    @classmethod
    def key(cls, value, keypad='standard'):
        """The key carrying `value` on a keypad."""
        return f'{cls.KEYPADS[keypad]} {cls.KEY}[data-value="{value}"]'

    @classmethod
    def action_key(cls, action, keypad='standard'):
        """The key that sends `action` on a keypad."""
        return f'{cls.KEYPADS[keypad]} {cls.KEY}[data-action="{action}"]'

    @classmethod
    def letter_key(cls, letter):
        return f'{cls.KEYPADS["programmer"]} {cls.LETTER_KEY}[data-value="{letter}"]'

    @classmethod
    def bit_cell(cls, bit):
        """The bit readout's cell for a bit, 0 the lowest."""
        return f'#{cls.BIT_READOUT} [data-value="{bit}"]'

    @classmethod
    def base_control(cls, base):
        return f'#btnBase{base}'

    @classmethod
    def word_control(cls, bits):
        return f'#btnWord{bits}'

    @classmethod
    def base_row(cls, base):
        """The row that shows the value in a base under the display (HEX, DEC, OCT, BIN)."""
        return f'#baseRow{base}'

    @classmethod
    def base_row_digits(cls, base):
        return f'{cls.base_row(base)} .base-digits'

    @classmethod
    def mode_item(cls, mode):
        """The main menu's item for a mode."""
        return f'.menu-item[data-value="{mode}"]'

    @classmethod
    def by_id(cls, element_id):
        return f'#{element_id}'

    @staticmethod
    def mode_class(mode):
        """The calculator's class list while a mode is shown."""
        return f'calculator mode-{mode}'

    # What the page shows.

    def text(self, element_id):
        return self.driver.script('return document.getElementById(arguments[0]).textContent', element_id)

    def display(self):
        return self.text(self.DISPLAY)

    def history(self):
        """The History panel's entries as shown, newest first."""
        return self.driver.script('return [...document.getElementById(arguments[0]).children]'
                                  '.map(entry => entry.textContent)', self.HISTORY_LIST)

    def window_size(self):
        rect = self.driver.rect()
        return rect['width'], rect['height']

    def converter_rows(self):
        return [self.text(row) for row in self.CONVERTER_ROWS]

    def converter_parts(self, row):
        """The selectors of a converter row's amount and unit."""
        return tuple(f'#{self.CONVERTER_ROWS[row]} .{part}' for part in self.CONVERTER_PARTS)

    def category(self):
        return self.text(self.CATEGORY_TRIGGER)

    def rates_note(self):
        return self.text(self.RATES_NOTE)

    def from_units(self):
        return self.driver.script('return [...document.querySelectorAll(arguments[0])]'
                                  '.map(item => item.textContent)', self.FROM_MENU_ITEMS)

    def graph_dark_pixels(self):
        return self.driver.script('const data = document.getElementById(arguments[0]).getContext("2d")'
                                  '.getImageData(0, 0, 300, 300).data; let dark = 0;'
                                  'for (let i = 0; i < data.length; i += 4) if (data[i] < 128) dark++; return dark;',
                                  self.GRAPH_CANVAS)

    def memory_mark_shown(self):
        return self.driver.script('return !document.getElementById("memoryMark").classList.contains("hidden")')

    def keep_history_checked(self):
        return self.driver.script('return document.getElementById("keepHistoryItem")'
                                  '.getAttribute("aria-checked") === "true"')

    def menu_open(self):
        return self.driver.script('return !document.getElementById(arguments[0]).classList.contains("hidden")',
                                  self.MENU)

    def history_open(self):
        return self.driver.script('return document.querySelector(arguments[0]).classList.contains("open")',
                                  self.HISTORY_PANEL)

    def history_scroll_top(self):
        return self.driver.script('return document.getElementById(arguments[0]).scrollTop', self.HISTORY_LIST)

    def history_count(self):
        return self.driver.script('return document.getElementById(arguments[0]).childElementCount',
                                  self.HISTORY_LIST)

    def entry_selected(self):
        return self.driver.script('return !!document.getElementById(arguments[0]).querySelector(".selected")',
                                  self.HISTORY_LIST)

    def entry_fit(self):
        """[scroll width, client width, height] of the newest History entry."""
        return self.driver.script('const e = document.querySelector(arguments[0]);'
                                  'return [e.scrollWidth, e.clientWidth, e.getBoundingClientRect().height];',
                                  self.HISTORY_ENTRY)

    def shown_mode(self):
        """The calculator's class list, which names the mode shown (see mode_class)."""
        return self.driver.script('return document.querySelector(arguments[0]).className', self.CALC_WINDOW)

    def bit_readout_hidden(self):
        return self.driver.script('return document.getElementById(arguments[0]).classList.contains("hidden")',
                                  self.BIT_READOUT)

    def bit_readout(self):
        """The bit readout's digits as shown, bit 63 first."""
        return self.driver.script('return [...document.querySelectorAll(arguments[0])]'
                                  '.map(bit => bit.textContent).join("")', f'#{self.BIT_READOUT} .bin-bit')

    def base_rows(self):
        """The value in every base as the rows show it: {16: ..., 10: ..., 8: ..., 2: ...}."""
        return {base: self.driver.script('return document.querySelector(arguments[0]).textContent',
                                         self.base_row_digits(base)) for base in (16, 10, 8, 2)}

    def cursor_over(self, selector):
        return self.driver.script('return getComputedStyle(document.querySelector(arguments[0])).cursor', selector)

    def category_menu_open(self):
        return self.driver.script('return document.getElementById(arguments[0]).classList.contains("open")',
                                  self.CATEGORY_MENU)

    def category_menu_scrolls(self):
        return self.driver.script('const m = document.getElementById(arguments[0]);'
                                  'return m.scrollHeight > m.clientHeight', self.CATEGORY_MENU)

    def field_value(self, field):
        """The text of a graphing field, by its snapshot name (xMin, eqRight, ...)."""
        return self.driver.script('return document.getElementById(arguments[0]).value', self.GRAPH_FIELDS[field])

    def field_fits(self, field):
        """[text, scroll width, client width] of a graphing field."""
        return self.driver.script('const f = document.getElementById(arguments[0]);'
                                  'return [f.value, f.scrollWidth, f.clientWidth]', self.GRAPH_FIELDS[field])

    def focused_field(self):
        """The graphing field that has the focus, by its snapshot name, or None."""
        focused = self.driver.script('return document.activeElement.id')
        return next((name for name, element_id in self.GRAPH_FIELDS.items() if element_id == focused), None)

    def graph_shown(self):
        return self.driver.script('return getComputedStyle(document.getElementById(arguments[0])).display'
                                  ' !== "none"', self.GRAPH_DISPLAY)

    def canvas_size(self):
        return self.driver.script('const c = document.getElementById(arguments[0]); return [c.width, c.height];',
                                  self.GRAPH_CANVAS)

    def canvas_dark_pixels(self):
        """The dark pixels of the whole drawing surface, at its backing resolution."""
        return self.driver.script('const c = document.getElementById(arguments[0]);'
                                  'const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;'
                                  'let dark = 0; for (let i = 0; i < data.length; i += 4) if (data[i] < 128) dark++;'
                                  'return dark;', self.GRAPH_CANVAS)

    def focused_tag(self):
        return self.driver.script('return document.activeElement.tagName')

    def focused(self):
        """The element holding the keyboard focus, by its id or else its spoken name."""
        return self.driver.script('const e = document.activeElement;'
                                  'return e === document.body ? null : (e.id || e.getAttribute("aria-label"));')

    def focused_is(self, selector):
        return self.driver.script('return document.activeElement.matches(arguments[0])', selector)

    def focused_among(self, selector):
        """The focused element's place among the shown elements that match `selector`, or None."""
        return self.driver.script('const shown = [...document.querySelectorAll(arguments[0])]'
                                  '.filter((e) => e.getClientRects().length > 0);'
                                  'const at = shown.indexOf(document.activeElement); return at < 0 ? null : at;',
                                  selector)

    def usable_among(self, selector):
        """The places of the shown elements that match `selector` and are not greyed."""
        return self.driver.script('return [...document.querySelectorAll(arguments[0])]'
                                  '.filter((e) => e.getClientRects().length > 0)'
                                  '.flatMap((e, i) => e.disabled ? [] : [i]);', selector)

    def focus_in(self, selector):
        """Whether the focus is on or inside the element `selector` names."""
        return self.driver.script('return document.querySelector(arguments[0]).contains(document.activeElement)',
                                  selector)

    def pressed(self, element_id):
        """Whether a Programming mode control or the 2nd key is on (lit)."""
        return self.driver.script('const e = document.getElementById(arguments[0]);'
                                  'return e.classList.contains("prog-active") || e.classList.contains("key-active")',
                                  element_id)

    def field_text(self, element_id):
        return self.driver.script('return document.getElementById(arguments[0]).value', element_id)

    def focus_mark(self):
        """[name, whether its focus mark shows, outline style, colour and width] of the focused element."""
        return self.driver.script('const e = document.activeElement; const style = getComputedStyle(e);'
                                  'return [e.getAttribute("aria-label"), e.matches(":focus-visible"),'
                                  '        style.outlineStyle, style.outlineColor, style.outlineWidth];')

    def rect(self, selector):
        """The element's rectangle in page coordinates."""
        return self.driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                  'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,'
                                  'height: r.height};', selector)

    def boxes(self, *selectors):
        """[left, top, right, bottom] of each element that takes up room, in page coordinates."""
        return self.driver.script('return arguments[0].map((s) => {'
                                  '  const r = document.querySelector(s).getBoundingClientRect();'
                                  '  return [r.left, r.top, r.right, r.bottom]; }).filter((b) => b[2] > b[0]);',
                                  list(selectors))

    # What the user does.

    def click(self, selector, settle=True):
        """A real click with the pointer on the element's middle, then waits until it is drawn. Without
        `settle` it returns once the page has dispatched the click: settling sends an event of its own,
        which would end what the click began (a graphing field taking the keypad's keys)."""
        box = self.driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                 'return [r.left + r.width / 2, r.top + r.height / 2];', selector)
        origin = self.driver.rect()
        pointer_click(self.driver, self.env, origin['x'] + box[0], origin['y'] + box[1])
        if settle:
            self.settle()

    def press(self, *values, keypad='standard'):
        """Clicks the keys carrying these values on a keypad."""
        for value in values:
            self.click(self.key(value, keypad))

    def calculate(self, keypad='standard'):
        self.click(self.action_key('calculate', keypad))

    def type(self, *xdotool_keys_and_text):
        """Keyboard input through xdotool: ('key', 'Escape', 'type', '9/3'), ..."""
        subprocess.run(['xdotool', *xdotool_keys_and_text], env=self.env, check=True)
        self.settle()

    def choose_mode(self, mode):
        if not self.menu_open():
            self.click(self.MENU_BOX)
        self.click(f'{self.MENU_PANEL} [data-value="{mode}"]')

    def memory_key(self, which):
        """mc, m+, m- or mr: "clear", "add", "subtract" or "recall"."""
        self.click(f'{self.KEYPADS["standard"]} [data-action="memory"][data-value="{which}"]')

    def context_menu_item(self, position):
        """Right-clicks the main display and picks the context menu's item at this position (1 is the
        first) with the keyboard."""
        box = self.driver.script('const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                                 'return [r.left + 20, r.top + r.height / 2];', self.DISPLAY)
        origin = self.driver.rect()
        subprocess.run(['xdotool', 'mousemove', str(int(origin['x'] + box[0])), str(int(origin['y'] + box[1])),
                        'click', '3'], env=self.env, check=True)
        subprocess.run(['xdotool', 'sleep', '0.5', *(['key', 'Down'] * position), 'key', 'Return'], env=self.env,
                       check=True)
        self.settle()

    def toggle_keep_history(self):
        if not self.menu_open():
            self.click(self.MENU_BOX)
        self.click('#appMenu [data-action="toggleKeepHistory"]')

    def open_history_from_menu(self):
        if not self.menu_open():
            self.click(self.MENU_BOX)
        self.click(f'{self.MENU_PANEL} [data-action="toggleHistory"]')

    def close_history(self):
        self.click(f'{self.HISTORY_PANEL} [data-action="toggleHistory"]')

    def choose_category(self, key):
        self.click(f'#{self.CATEGORY_TRIGGER}')
        self.click(f'#{self.CATEGORY_MENU} [data-value="{key}"]')

    def reset(self):
        """Back to a known state between scenarios: Basic mode, History closed, the entry cleared."""
        if self.history_open():
            self.close_history()
        self.choose_mode('basic')
        self.type('key', 'Escape')

    def settle(self):
        """Waits until every event sent so far has been answered and drawn."""
        self.driver.call('POST', f'/session/{self.driver.session}/execute/async', {
            'script': 'const done = arguments[0]; window.vantrelHost.sendEvent({"focus": null})'
                      '.then(() => requestAnimationFrame(() => done(true)));', 'args': []})

    def wait_for_size(self, size, seconds=5.0):
        return wait_for(lambda: self.window_size() == size, seconds)
