#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator through the accessibility bus, as a screen reader sees and drives it: the program is
found on the bus, every key has a name that says what it does, the key named "Seven" is activated
through AT-SPI and the display's accessible text reads "7"; the display is a live region, and the mode
menu, the programmer controls, the select boxes and the History panel expose their roles and states.
The mode menu, a select box and the History list are worked with real key presses (xdotool) once the
screen reader has put the focus on them. Runs the shipped program on a private display with its own
session bus (which starts the accessibility bus). Then, in the test shell, the focus starts on the
entry, Shift+Tab reaches the title bar's menu, minimise and close boxes and Tab the first key again, each
showing the keyboard focus mark, and Space on
the minimise box minimises the window and Enter on the close box closes it (under openbox). Each part is a
named scenario that passes or fails on its own.
Needs the system's Python with pyatspi.
Usage: accessibility_test.py PATH/TO/vantrel-calc PATH/TO/vantrel-calc-testshell"""
import os
import subprocess
import sys

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for

# Every key of every keypad, as the screen reader names it.
KEY_NAMES = {
    'Zero', 'One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine', 'Backspace', 'Clear all',
    'Percent', 'Divide', 'Multiply', 'Subtract', 'Add', 'Change sign', 'Decimal point', 'Equals', 'Square',
    'Square root', 'Pi', 'Open parenthesis', 'Close parenthesis', 'Sine', 'Natural logarithm', 'Memory clear',
}
# The main menu: the modes are radio items (the current one checked), History and Keep History check items.
MENU_ITEMS = [('Basic', 'radio menu item'), ('Scientific', 'radio menu item'), ('Programming', 'radio menu item'),
              ('Graphing', 'radio menu item'), ('Convert', 'radio menu item'), ('History', 'check menu item'),
              ('Keep History', 'check menu item')]
MENU_ITEM_ROLES = {role for _, role in MENU_ITEMS}
# Each keypad is a menu bar of keys: a screen reader leaves typed keys to a focused menu item, and takes
# them for its own navigation on a focused push button.
KEY_ROLE = 'menu item'


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(None, session_bus=True) as desktop:
        # The client library finds the accessibility bus through the session bus it starts with.
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = desktop.env['DBUS_SESSION_BUS_ADDRESS']
        os.environ['DISPLAY'] = desktop.display
        import pyatspi

        program = subprocess.Popen([binary], env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            run_scenarios([
                ('the program and its page are on the accessibility bus', on_the_bus),
                ('keys are activated by name and the display reads them', keys_by_name),
                ('the mode menu from the keyboard: expanded state and the checked mode', menu_from_keyboard),
                ('the mode menu, and every key has a name', mode_menu_and_key_names),
                ('the base controls are menu items saying their state', base_controls),
                ('the category box opens a list box', category_box),
                ('a select box from the keyboard', select_from_keyboard),
                ('the History panel and its entries', history_panel),
                ('a History entry restored from the keyboard', history_from_keyboard),
            ], ScreenReader(pyatspi, desktop))
        finally:
            program.terminate()
            program.wait(30)
    run_scenarios([('Tab shows the keyboard focus mark', keyboard_focus),
                   ('the title bar\'s boxes from the keyboard', title_bar_boxes)], os.path.abspath(sys.argv[2]))
    return summary()


def keyboard_focus(scenario, test_shell):
    with Desktop(test_shell) as desktop:
        page = CalculatorPage(desktop)
        page.wait_for_size((300, 520), 10.0)
        focus = page.focus_mark
        scenario.check('the keyboard focus starts on the entry, without its mark',
                       wait_for(lambda: focus()[:2] == ['Entry', False], 10.0), focus())
        # The title bar is one stop for Tab, before the entry; the arrow keys move along its boxes. The entry
        # takes the focus only at start, so Tab goes from the title bar to the keys.
        for name, key in (('Close', 'shift+Tab'), ('Minimize', 'Right'), ('Menu', 'Right')):
            desktop.xdotool('key', key)
            scenario.check(f'{key} moves the keyboard focus along the title bar to the {name} box, its mark in white',
                           wait_for(lambda: focus() == [name, True, 'solid', 'rgb(255, 255, 255)', '2px'], 10.0),
                           focus())
        desktop.xdotool('key', 'Tab')
        scenario.check('the next Tab reaches the first key, and its mark shows',
                       wait_for(lambda: focus()[:3] == ['Backspace', True, 'solid'], 10.0), focus())
        scenario.check('the mark is black and at least 2 pixels wide',
                       focus()[3] == 'rgb(0, 0, 0)' and float(focus()[4].rstrip('px')) >= 2, focus())


def title_bar_boxes(scenario, test_shell):
    """Real key presses on the boxes, under a window manager that minimises and closes for real."""
    with Desktop(test_shell, window_manager=True) as desktop:
        page = CalculatorPage(desktop)
        page.wait_for_size((300, 520), 10.0)
        window = desktop.visible_windows('Vantrel Calc')
        desktop.xdotool('key', 'shift+Tab', 'Right', '7')
        scenario.check('on the minimise box, other keys still reach the calculator',
                       wait_for(lambda: page.display() == '7', 10.0) and page.focus_mark()[0] == 'Minimize',
                       (page.display(), page.focus_mark()))
        desktop.xdotool('key', 'space')
        scenario.check('Space on the minimise box minimises the window',
                       wait_for(lambda: not desktop.visible_windows('Vantrel Calc'), 10.0))
        desktop.xdotool('windowactivate', '--sync', window[0])
        desktop.xdotool('key', 'Left')
        scenario.check('shown again, Left goes back to the close box',
                       wait_for(lambda: page.focus_mark()[0] == 'Close', 10.0), page.focus_mark())
        desktop.xdotool('key', 'Return')
        scenario.check('Enter on the close box closes the window and ends the program',
                       wait_for(lambda: not desktop.app_running(), 30.0))


class ScreenReader:
    """The program's accessible tree as a screen reader walks it."""

    def __init__(self, pyatspi, desktop):
        self.pyatspi, self.desktop = pyatspi, desktop
        self.app = self.document = self.display = None

    def application(self):
        root = self.pyatspi.Registry.getDesktop(0)
        return next((root.getChildAtIndex(i) for i in range(root.childCount)
                     if root.getChildAtIndex(i).name == 'org.vantrel.Calc'), None)

    def find_document(self):
        self.document = self.pyatspi.findDescendant(self.app, lambda a: a.getRoleName() == 'document web')
        return self.document is not None and self.find('Seven') is not None

    def find_display(self):
        """The main display; a mode that hides it drops it from the tree, so find it again after one."""
        display_id = f'id:{CalculatorPage.DISPLAY}'
        return self.pyatspi.findDescendant(self.document, lambda a: display_id in a.getAttributes())

    def find(self, name, role=None):
        return self.pyatspi.findDescendant(self.document,
                                           lambda a: a.name == name and (role is None or a.getRoleName() == role))

    def find_all(self, role):
        return self.pyatspi.findAllDescendants(self.document, lambda a: a.getRoleName() == role)

    def states(self, accessible):
        return {self.pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    @staticmethod
    def activate(accessible):
        accessible.queryAction().doAction(0)

    @staticmethod
    def text(accessible):
        return accessible.queryText().getText(0, -1)

    def menu_item(self, name):
        return self.pyatspi.findDescendant(self.document,
                                           lambda a: a.name == name and a.getRoleName() in MENU_ITEM_ROLES)

    def choose_from_menu(self, item):
        self.activate(self.find('Menu'))
        wait_for(lambda: self.menu_item(item) is not None, 10.0)
        self.activate(self.menu_item(item))

    def focused(self):
        """The name and role of the page's element that holds the keyboard focus."""
        found = self.pyatspi.findDescendant(
            self.document, lambda a: a.getRoleName() != 'document web' and self.pyatspi.STATE_FOCUSED in
            a.getState().getStates())
        return found and (found.name, found.getRoleName())

    def focus_on(self, accessible):
        """Moves the keyboard focus as a screen reader does; the keys pressed next go there."""
        accessible.queryComponent().grabFocus()
        return wait_for(lambda: 'focused' in self.states(accessible), 10.0)

    def keys(self, *keys):
        """Real key presses. The model takes them in order and owns the open menu and its highlight, so a
        key does not wait for the one before it to be drawn."""
        self.desktop.xdotool('key', *keys)


def on_the_bus(scenario, reader):
    scenario.check('the window opens', wait_for(lambda: reader.desktop.visible_windows('Vantrel Calc'), 30.0))
    scenario.check('the program is on the accessibility bus', wait_for(lambda: reader.application() is not None, 30.0))
    reader.app = reader.application()
    scenario.check('the page is in the accessible tree', wait_for(reader.find_document, 30.0))
    reader.display = display = reader.find_display()
    scenario.check('the display is a polite live region', display is not None and
                   {'live:polite', 'container-live:polite'} <= set(display.getAttributes()),
                   display and display.getAttributes())


def keys_by_name(scenario, reader):
    seven = reader.find('Seven', KEY_ROLE)
    scenario.check('the key "7" is a key named "Seven"', seven is not None)
    reader.activate(seven)
    scenario.check('activating "Seven" through AT-SPI shows 7 in the display\'s accessible text',
                   wait_for(lambda: reader.text(reader.display) == '7', 10.0), reader.text(reader.display))
    for name in ('Multiply', 'Six', 'Equals'):
        reader.activate(reader.find(name, KEY_ROLE))
    scenario.check('7 × 6 = 42 through AT-SPI', wait_for(lambda: reader.text(reader.display) == '42', 10.0),
                   reader.text(reader.display))


def menu_from_keyboard(scenario, reader):
    states, keys = reader.states, reader.keys
    menu = reader.find('Menu', 'push button')
    scenario.check('the menu box is a button that expands, collapsed', menu is not None and
                   'expandable' in states(menu) and 'expanded' not in states(menu), menu and states(menu))
    scenario.check('the screen reader puts the focus on it', reader.focus_on(menu), reader.focused())
    keys('Return')
    scenario.check('Enter expands it, and the focus is on the current mode, checked', wait_for(
        lambda: 'expanded' in states(menu) and reader.focused() == ('Basic', 'radio menu item'), 10.0),
        (states(menu), reader.focused()))
    scenario.check('only the current mode is checked', [name for name, _ in MENU_ITEMS if reader.menu_item(name) and
                                                         'checked' in states(reader.menu_item(name))] == ['Basic'])
    keys('Down', 'Down')
    scenario.check('the arrow keys move the focus through the items',
                   wait_for(lambda: reader.focused() == ('Programming', 'radio menu item'), 10.0), reader.focused())
    keys('Escape')
    scenario.check('Escape collapses it and gives the focus back to the box', wait_for(
        lambda: 'expanded' not in states(menu) and reader.focused() == ('Menu', 'push button'), 10.0),
        (states(menu), reader.focused()))
    scenario.check('and clears nothing', reader.text(reader.display) == '42', reader.text(reader.display))
    keys('Return', 'Down', 'Return')
    # A choice hands the keys back to the calculator, so that the next Enter calculates.
    scenario.check('Enter on Scientific chooses it: the scientific keys show, the focus is on the keypad',
                   wait_for(lambda: reader.find('Square root', KEY_ROLE) is not None and
                            reader.focused() == ('Open parenthesis', KEY_ROLE), 10.0), reader.focused())
    scenario.check('the screen reader puts the focus back on the menu box', reader.focus_on(menu), reader.focused())
    keys('space')
    scenario.check('Space expands it again, with Scientific now checked', wait_for(
        lambda: reader.focused() == ('Scientific', 'radio menu item') and
        'checked' in states(reader.menu_item('Scientific')) and 'checked' not in states(reader.menu_item('Basic')),
        10.0), reader.focused())
    keys('Escape')
    wait_for(lambda: 'expanded' not in states(menu), 10.0)


def mode_menu_and_key_names(scenario, reader):
    menu = reader.find('Menu')
    reader.activate(menu)
    # The main menu's own items, not the keypads' keys.
    items = lambda: [(a.name, a.getRoleName()) for a in reader.pyatspi.findAllDescendants(
        reader.find('Menu', 'menu') or reader.document, lambda a: a.getRoleName() in MENU_ITEM_ROLES)]
    scenario.check('a click expands the menu with the five modes, History and Keep History',
                   wait_for(lambda: items() == MENU_ITEMS and 'expanded' in reader.states(menu), 10.0), items())
    reader.activate(reader.menu_item('Scientific'))
    button_names = lambda: {a.name for a in reader.find_all(KEY_ROLE)}
    scenario.check('Scientific mode shows every key with a name', wait_for(lambda: KEY_NAMES <= button_names(), 10.0),
                   KEY_NAMES - button_names())
    unnamed = [a.getAttributes() for a in reader.find_all('push button') + reader.find_all('toggle button') + reader.find_all(KEY_ROLE)
               if not a.name]
    scenario.check('no key is without a name', not unnamed, unnamed)


def base_controls(scenario, reader):
    find = reader.find
    reader.choose_from_menu('Programming')
    scenario.check('the base keys are menu items whose names say which is chosen: base 10', wait_for(
        lambda: find('Base 10, chosen', KEY_ROLE) is not None and find('Base 16', KEY_ROLE) is not None, 10.0))
    reader.activate(find('Base 16', KEY_ROLE))
    scenario.check('choosing base 16 moves "chosen" to it', wait_for(
        lambda: find('Base 16, chosen', KEY_ROLE) is not None and find('Base 10', KEY_ROLE) is not None, 10.0))
    scenario.check('word sizes, Signed and Binary are menu items saying their state', all(
        find(name, KEY_ROLE) is not None for name in ('64-bit word, chosen', 'Signed view, off', 'Bit readout, on')))
    bit = lambda value: find(f'Bit 0, {value}', KEY_ROLE)
    cell = lambda: bit('set') or bit('clear')
    scenario.check('the bit cells are menu items named by their bit and value', wait_for(lambda: cell() is not None,
                                                                                        10.0))
    toggled = 'clear' if cell().name.endswith('set') else 'set'
    reader.activate(cell())
    scenario.check('toggling one renames it', wait_for(lambda: bit(toggled) is not None, 10.0))


def category_box(scenario, reader):
    reader.choose_from_menu('Convert')
    wait_for(lambda: reader.find('Category', 'combo box') is not None, 10.0)
    category = reader.find('Category', 'combo box')
    scenario.check('the category box is a collapsed combo box with a pop-up', category is not None and
                   {'has popup', 'expandable'} <= reader.states(category) and
                   'expanded' not in reader.states(category), category and reader.states(category))
    # A combo box has no AT-SPI action in WebKitGTK: a screen reader opens it with the keyboard.
    reader.focus_on(category)
    reader.keys('Return')

    def category_options():
        listbox = reader.find('Category', 'list box')
        return [listbox.getChildAtIndex(i).name for i in range(listbox.childCount)] if listbox else []
    scenario.check('Enter opens a list box of the fourteen categories',
                   wait_for(lambda: len(category_options()) == 14 and 'expanded' in reader.states(category), 10.0),
                   category_options())
    scenario.check('the focus is on the current category, which is the selected option', wait_for(
        lambda: reader.focused() == ('Length', 'list item') and 'selected' in reader.states(reader.find('Length')),
        10.0), reader.focused())


def select_from_keyboard(scenario, reader):
    states, keys = reader.states, reader.keys
    category = reader.find('Category', 'combo box')
    keys('Escape')
    scenario.check('Escape collapses the open category box, and its box keeps the focus', wait_for(
        lambda: 'expanded' not in states(category) and reader.focused() == ('Category', 'combo box'), 10.0),
        (states(category), reader.focused()))
    keys('space', 'Down', 'Return')
    scenario.check('Space, Down and Enter choose Power: the box collapses, reads "Power", keeps the focus', wait_for(
        lambda: 'expanded' not in states(category) and reader.text(category) == 'Power' and
        reader.focused() == ('Category', 'combo box'), 10.0), (reader.text(category), reader.focused()))
    # A unit box is named by its unit in full: Power's to-unit is Kilowatts.
    reader.focus_on(reader.find('To unit, Kilowatts', 'combo box'))
    keys('alt+Down', 'Home', 'Return')
    to_unit = lambda: reader.find('To unit, Horsepower', 'combo box')
    scenario.check('Alt+Down, Home and Enter choose the first unit of the to-unit box, HP, which names it',
                   wait_for(lambda: to_unit() is not None, 10.0), reader.focused())


def history_panel(scenario, reader):
    reader.choose_from_menu('History')
    scenario.check('the History panel is a landmark named History', wait_for(
        lambda: reader.find('History', 'landmark') is not None, 10.0))
    reader.activate(reader.find('Menu', 'push button'))
    scenario.check('while it is shown, its menu item is checked', wait_for(
        lambda: reader.menu_item('History') is not None and 'checked' in reader.states(reader.menu_item('History')),
        10.0))
    reader.activate(reader.find('Menu', 'push button'))
    entries = reader.find('History entries', 'list box')
    scenario.check('its entries are a list box holding the calculation',
                   entries is not None and entries.childCount >= 1 and
                   entries.getChildAtIndex(entries.childCount - 1).name == '7×6 = 42',
                   entries and [entries.getChildAtIndex(i).name for i in range(entries.childCount)])
    entry = entries.getChildAtIndex(entries.childCount - 1)
    scenario.check('an entry is not selected at first', 'selected' not in reader.states(entry), reader.states(entry))
    x, y, width, height = entry.queryComponent().getExtents(reader.pyatspi.DESKTOP_COORDS)
    reader.desktop.xdotool('mousemove', x + width // 2, y + height // 2, 'click', '1')
    scenario.check('a click selects it, and the selection is exposed', wait_for(
        lambda: 'selected' in reader.states(entries.getChildAtIndex(entries.childCount - 1)), 10.0))


def history_from_keyboard(scenario, reader):
    find, states, keys = reader.find, reader.states, reader.keys
    for box in ('Close', 'Minimize', 'Close history'):
        button = find(box, 'push button')
        scenario.check(f'the {box} box is a button the keyboard can reach',
                       button is not None and 'focusable' in states(button), button and states(button))
    reader.choose_from_menu('Basic')
    wait_for(lambda: reader.find('Seven', KEY_ROLE) is not None, 10.0)
    reader.display = reader.find_display()
    for name in ('Clear all', 'Two', 'Add', 'Three', 'Equals'):
        reader.activate(find(name, KEY_ROLE))
    wait_for(lambda: reader.text(reader.display) == '5', 10.0)
    entries = find('History entries', 'list box')
    names = lambda: [entries.getChildAtIndex(i).name for i in range(entries.childCount)]
    # The keys ended the earlier selection; the oldest entry is selected again with the pointer.
    oldest = lambda: entries.getChildAtIndex(entries.childCount - 1)
    x, y, width, height = oldest().queryComponent().getExtents(reader.pyatspi.DESKTOP_COORDS)
    reader.desktop.xdotool('mousemove', x + width // 2, y + height // 2, 'click', '1')
    wait_for(lambda: 'selected' in states(oldest()), 10.0)
    scenario.check('the list can take the focus', reader.focus_on(entries), states(entries))
    keys('Down')
    scenario.check('Down puts the focus on the selected entry', wait_for(
        lambda: reader.focused() == ('7×6 = 42', 'list item'), 10.0), (reader.focused(), names()))
    keys('Up')
    scenario.check('Up moves it to the newest', wait_for(lambda: reader.focused() == ('2+3 = 5', 'list item'), 10.0),
                   reader.focused())
    keys('End', 'Return')
    scenario.check('End and Enter restore the oldest entry: the display reads 7×6', wait_for(
        lambda: reader.text(reader.display) == '7×6', 10.0), reader.text(reader.display))
    scenario.check('the restored entry is the selected one', wait_for(
        lambda: 'selected' in states(entries.getChildAtIndex(entries.childCount - 1)), 10.0))
    keys('Return')
    scenario.check('the keyboard is back with the calculator: Enter calculates 42',
                   wait_for(lambda: reader.text(reader.display) == '42', 10.0), reader.text(reader.display))
    reader.focus_on(find('Close history', 'push button'))
    keys('Return')
    scenario.check('Enter on the "<" box closes the panel and gives the focus to the menu box', wait_for(
        lambda: find('History', 'landmark') is None and reader.focused() == ('Menu', 'push button'), 10.0),
        reader.focused())


if __name__ == '__main__':
    sys.exit(main())
