#!/usr/bin/env python3
"""The calculator through the accessibility bus, as a screen reader sees and drives it: the program is
found on the bus, every key has a name that says what it does, the key named "Seven" is activated
through AT-SPI and the display's accessible text reads "7"; the display is a live region, and the mode
menu, the programmer controls, the select boxes and the History panel expose their roles and states.
Runs the shipped program on a private display with its own session bus (which starts the accessibility
bus). Then, in the test shell, the key that Tab reaches shows the keyboard focus mark.
Needs the system's Python with pyatspi.
Usage: accessibility_test.py PATH/TO/vantrel-calc PATH/TO/vantrel-calc-testshell"""
import os
import subprocess
import sys
import time

from harness import Desktop, check, summary, wait_for

# Every key of every keypad, as the screen reader names it.
KEY_NAMES = {
    'Zero', 'One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine', 'Backspace', 'Clear all',
    'Percent', 'Divide', 'Multiply', 'Subtract', 'Add', 'Change sign', 'Decimal point', 'Equals', 'Square',
    'Square root', 'Pi', 'Open parenthesis', 'Close parenthesis', 'Sine', 'Natural logarithm', 'Memory clear',
}


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(None, session_bus=True) as desktop:
        # The client library finds the accessibility bus through the session bus it starts with.
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = desktop.env['DBUS_SESSION_BUS_ADDRESS']
        os.environ['DISPLAY'] = desktop.display
        import pyatspi

        program = subprocess.Popen([binary], env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            run(pyatspi, desktop)
        finally:
            program.terminate()
            program.wait(30)
    keyboard_focus(os.path.abspath(sys.argv[2]))
    return summary()


def keyboard_focus(test_shell):
    with Desktop(test_shell) as desktop:
        driver = desktop.driver
        wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == (300, 520), 10.0)
        desktop.xdotool('key', 'Tab')
        focus = 'const e = document.activeElement; const style = getComputedStyle(e);' \
                'return [e.getAttribute("aria-label"), e.matches(":focus-visible"), style.outlineStyle,' \
                '        style.outlineColor, style.outlineWidth];'
        check('Tab puts the keyboard focus on the first key, and its mark shows',
              wait_for(lambda: driver.script(focus)[:3] == ['Backspace', True, 'dotted'], 10.0), driver.script(focus))
        check('the mark is black and 2 pixels wide', driver.script(focus)[3:] == ['rgb(0, 0, 0)', '2px'],
              driver.script(focus))


def run(pyatspi, desktop):
    check('the window opens', wait_for(lambda: desktop.visible_windows('Vantrel Calc'), 30.0))

    def application():
        root = pyatspi.Registry.getDesktop(0)
        return next((root.getChildAtIndex(i) for i in range(root.childCount)
                     if root.getChildAtIndex(i).name == 'org.vantrel.Calc'), None)

    check('the program is on the accessibility bus', wait_for(lambda: application() is not None, 30.0))
    app = application()
    document = None

    def find_document():
        nonlocal document
        document = pyatspi.findDescendant(app, lambda a: a.getRoleName() == 'document web')
        return document is not None and find('Seven') is not None

    def find(name, role=None):
        return pyatspi.findDescendant(document, lambda a: a.name == name and (role is None or a.getRoleName() == role))

    def states(accessible):
        return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    def activate(accessible):
        accessible.queryAction().doAction(0)

    def text(accessible):
        return accessible.queryText().getText(0, -1)

    check('the page is in the accessible tree', wait_for(find_document, 30.0))
    display = pyatspi.findDescendant(document, lambda a: 'id:display' in a.getAttributes())
    check('the display is a polite live region', display is not None and
          {'live:polite', 'container-live:polite'} <= set(display.getAttributes()),
          display and display.getAttributes())

    seven = find('Seven', 'push button')
    check('the key "7" is a button named "Seven"', seven is not None)
    activate(seven)
    check('activating "Seven" through AT-SPI shows 7 in the display\'s accessible text',
          wait_for(lambda: text(display) == '7', 10.0), text(display))
    for name in ('Multiply', 'Six', 'Equals'):
        activate(find(name, 'push button'))
    check('7 × 6 = 42 through AT-SPI', wait_for(lambda: text(display) == '42', 10.0), text(display))

    menu = find('Menu')
    check('the menu box is a button with a pop-up', menu is not None and 'has popup' in states(menu),
          menu and (menu.getRoleName(), states(menu)))
    activate(menu)
    check('its menu opens with the five modes and History as menu items', wait_for(lambda: [
        a.name for a in pyatspi.findAllDescendants(document, lambda a: a.getRoleName() == 'menu item')] ==
        ['Basic', 'Scientific', 'Programming', 'Graphing', 'Convert', 'History'], 10.0))
    activate(find('Scientific', 'menu item'))
    def button_names():
        return {a.name for a in pyatspi.findAllDescendants(document, lambda a: a.getRoleName() == 'push button')}
    check('Scientific mode shows every key with a name', wait_for(lambda: KEY_NAMES <= button_names(), 10.0),
          KEY_NAMES - button_names())
    unnamed = [a.getAttributes() for a in pyatspi.findAllDescendants(
        document, lambda a: a.getRoleName() in ('push button', 'toggle button') and not a.name)]
    check('no key is without a name', not unnamed, unnamed)

    activate(find('Menu'))
    wait_for(lambda: find('Programming', 'menu item') is not None, 10.0)
    activate(find('Programming', 'menu item'))
    check('the base controls are toggle buttons; base 10 is pressed', wait_for(
        lambda: find('Base 10', 'toggle button') is not None and 'pressed' in states(find('Base 10')), 10.0))
    activate(find('Base 16'))
    check('choosing base 16 moves the pressed state', wait_for(
        lambda: 'pressed' in states(find('Base 16')) and 'pressed' not in states(find('Base 10')), 10.0))

    activate(find('Menu'))
    wait_for(lambda: find('Convert', 'menu item') is not None, 10.0)
    activate(find('Convert', 'menu item'))
    category = None
    wait_for(lambda: find('Category', 'combo box') is not None, 10.0)
    category = find('Category', 'combo box')
    check('the category box is a pop-up with a name', category is not None and 'has popup' in states(category))
    activate(category)

    def category_options():
        listbox = pyatspi.findDescendant(document, lambda a: a.name == 'Category' and a.getRoleName() == 'list box')
        return [listbox.getChildAtIndex(i).name for i in range(listbox.childCount)] if listbox else []
    check('it opens a list box of the fourteen categories', wait_for(lambda: len(category_options()) == 14, 10.0),
          category_options())

    activate(find('Menu'))
    wait_for(lambda: find('History', 'menu item') is not None, 10.0)
    activate(find('History', 'menu item'))
    check('the History panel is a landmark named History', wait_for(
        lambda: find('History', 'landmark') is not None, 10.0))
    entries = find('History entries', 'list box')
    check('its entries are a list box holding the calculation', entries is not None and entries.childCount >= 1 and
          entries.getChildAtIndex(entries.childCount - 1).name == '7×6 = 42',
          entries and [entries.getChildAtIndex(i).name for i in range(entries.childCount)])
    entry = entries.getChildAtIndex(entries.childCount - 1)
    check('an entry is not selected at first', 'selected' not in states(entry), states(entry))
    x, y, width, height = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    desktop.xdotool('mousemove', x + width // 2, y + height // 2, 'click', '1')
    check('a click selects it, and the selection is exposed', wait_for(
        lambda: 'selected' in states(entries.getChildAtIndex(entries.childCount - 1)), 10.0))


if __name__ == '__main__':
    sys.exit(main())
