"""The calculator's page as the end-to-end tests see it. Every selector and element id the calculator
tests use lives in this class; a scenario speaks of keys, modes, rows and menus, never of the markup."""
import subprocess

from harness import pointer_click, wait_for


class CalculatorPage:
    DISPLAY = 'display'
    HISTORY_LIST = 'historyList'
    MENU_BOX = '#menuToggle'
    MENU = 'appMenu'
    GRAPH_CANVAS = 'graphCanvas'
    CONVERTER_ROWS = ('convDisplayFrom', 'convDisplayTo')
    CATEGORY_TRIGGER = 'convCategoryTrigger'
    KEYPADS = {'standard': '.keys-standard', 'convert': '.keys-convert', 'programmer': '.keys-programmer'}

    def __init__(self, desktop):
        self.driver = desktop.driver
        self.env = desktop.env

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

    def category(self):
        return self.text(self.CATEGORY_TRIGGER)

    def from_units(self):
        return self.driver.script('return [...document.querySelectorAll("#convFromMenu .select-item")]'
                                  '.map(item => item.textContent)')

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
        return self.driver.script('return document.getElementById("historyDrawer").classList.contains("open")')

    # What the user does.

    def click(self, selector):
        """A real click with the pointer on the element's middle, then waits until it is drawn."""
        box = self.driver.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                                 'return [r.left + r.width / 2, r.top + r.height / 2];', selector)
        origin = self.driver.rect()
        pointer_click(self.driver, self.env, origin['x'] + box[0], origin['y'] + box[1])
        self.settle()

    def press(self, *values, keypad='standard'):
        """Clicks the keys carrying these values on a keypad."""
        for value in values:
            self.click(f'{self.KEYPADS[keypad]} [data-value="{value}"]')

    def calculate(self, keypad='standard'):
        self.click(f'{self.KEYPADS[keypad]} [data-action="calculate"]')

    def type(self, *xdotool_keys_and_text):
        """Keyboard input through xdotool: ('key', 'Escape', 'type', '9/3'), ..."""
        subprocess.run(['xdotool', *xdotool_keys_and_text], env=self.env, check=True)
        self.settle()

    def choose_mode(self, mode):
        if not self.menu_open():
            self.click(self.MENU_BOX)
        self.click(f'#appMenu [data-value="{mode}"]')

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
        self.click('#appMenu [data-action="toggleHistory"]')

    def close_history(self):
        self.click('#historyDrawer [data-action="toggleHistory"]')

    def choose_category(self, key):
        self.click(f'#{self.CATEGORY_TRIGGER}')
        self.click(f'#convCategoryMenu [data-value="{key}"]')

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
