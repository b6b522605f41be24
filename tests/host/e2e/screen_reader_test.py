#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a person hears from the calculator with the Orca screen reader, read from Orca's own speech log:
the start names the calculator and puts the focus on its entry, coming back from another program's window
names the calculator and its focused control again, a result and "Error" are said, typed digits
reach the calculator while a key has the focus and each is echoed once, also on the 2nd key, which says
its new state when pressed; 2nd on names the sine key "Inverse sine", a chosen mode, a converter result and
a restored History entry are said; the converter's select boxes say their units by their full names, each
opening and closing, a unit moved to in an open list by its name alone, and a unit chosen from the keyboard; in Programming
mode digits typed on a focused base key reach the display, and a bit cell is heard with its state. Runs the shipped
program on a private desktop with Orca (see orca_desktop.py); the keys are real key presses, and the
screen reader's own way of moving the focus (through the accessibility bus) reaches the menu box, a
scientific key and the History list. Each part is a named scenario that passes or fails on its own.
Needs the system's Python with pyatspi.
Usage: screen_reader_test.py PATH/TO/vantrel-calc"""
import os
import subprocess
import sys

from harness import run_scenarios, summary, wait_for
from orca_desktop import OrcaDesktop

TITLE = 'Vantrel Calc'


class Session:
    """The program under Orca, with the accessible tree for finding what a screen reader would move to."""

    def __init__(self, orca, pyatspi):
        self.orca, self.pyatspi = orca, pyatspi
        self.document = None

    def application(self):
        root = self.pyatspi.Registry.getDesktop(0)
        return next((root.getChildAtIndex(i) for i in range(root.childCount)
                     if root.getChildAtIndex(i) is not None and root.getChildAtIndex(i).name == 'org.vantrel.Calc'),
                    None)

    def find_document(self):
        app = self.application()
        self.document = app and self.pyatspi.findDescendant(app, lambda a: a.getRoleName() == 'document web')
        return self.document is not None

    def find(self, name, role=None):
        return self.pyatspi.findDescendant(self.document, lambda a: a is not None and a.name == name and (
            role is None or a.getRoleName() == role) and self.pyatspi.STATE_SHOWING in a.getState().getStates())

    def display_text(self):
        found = self.pyatspi.findDescendant(self.document, lambda a: 'id:display' in a.getAttributes())
        return found.queryText().getText(0, -1) if found else None

    def focus_on(self, name, role=None):
        """Moves the keyboard focus as a screen reader does; the keys typed next go there."""
        found = wait_for(lambda: self.find(name, role) is not None, 10.0) and self.find(name, role)
        if not found:
            raise AssertionError(f'no "{name}" to move the focus to')
        found.queryComponent().grabFocus()
        wait_for(lambda: self.pyatspi.STATE_FOCUSED in found.getState().getStates(), 10.0)

    def focus_on_box(self, label):
        """Moves the focus to the converter's select box whose name starts with label."""
        box = lambda: self.pyatspi.findDescendant(self.document, lambda a: a is not None and (
            a.name == label or a.name.startswith(f'{label},')) and a.getRoleName() == 'combo box')
        found = wait_for(lambda: box() is not None, 10.0) and box()
        if not found:
            raise AssertionError(f'no "{label}" box to move the focus to')
        found.queryComponent().grabFocus()
        wait_for(lambda: self.pyatspi.STATE_FOCUSED in found.getState().getStates(), 10.0)

    def choose_mode(self, steps, direction='Down'):
        """Opens the main menu from its box and goes `steps` items down (or up) from the current mode, then
        Enter."""
        self.focus_on('Menu')
        self.orca.keys('Return', *([direction] * steps), 'Return')

    def type_on(self, scenario, name, digits, role=None):
        """With the focus on `name`, types the digits after Escape (clearing the display): they must reach
        the calculator, none taken by the screen reader for its own navigation ("No more headings")."""
        self.focus_on(name, role)
        self.orca.settle()
        mark = self.orca.mark()
        self.orca.keys('Escape', *digits)
        scenario.check(f'with "{name}" focused, "{digits}" reaches the display',
                       wait_for(lambda: self.display_text() == digits, 10.0), self.display_text())
        self.orca.settle()
        said = self.orca.said_since(mark)
        scenario.check('and the screen reader keeps none of the digits for itself',
                       not any(text.startswith('No more') for text in said), said)

    def heard_while(self, act, predicate):
        """Does act() and waits for an utterance that satisfies predicate, then lets Orca finish; (that
        utterance or None, all said since act began)."""
        mark = self.orca.mark()
        act()
        heard = self.orca.wait_for_speech(predicate, mark)
        self.orca.settle()
        return heard, self.orca.said_since(mark)

    def said_after(self, keys, predicate, seconds=15.0):
        """Types the keys and waits for an utterance that satisfies predicate; (that utterance or None, all
        said since the first key)."""
        mark = self.orca.mark()
        self.orca.keys(*keys)
        heard = self.orca.wait_for_speech(predicate, mark, seconds)
        return heard, self.orca.said_since(mark)


def start_program(binary, orca, session):
    """Starts the program; (the process, the speech log's mark before it). On a loaded machine the web
    page's accessible tree has once failed to reach the accessibility bus at all (the window did, and Orca
    said it): then the program is started a second time, and the run says so."""
    for attempt in (1, 2):
        mark = orca.mark()
        program = subprocess.Popen([binary], env=orca.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if attempt == 2 or wait_for(session.find_document, 30.0):
            return program, mark
        print('note: the page was not on the accessibility bus 30 s after the start; starting again', flush=True)
        program.terminate()
        program.wait(30)
        orca.settle()


def main():
    binary = os.path.abspath(sys.argv[1])
    with OrcaDesktop() as orca:
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = orca.env['DBUS_SESSION_BUS_ADDRESS']
        os.environ['DISPLAY'] = orca.env['DISPLAY']
        import pyatspi

        session = Session(orca, pyatspi)
        program, mark = start_program(binary, orca, session)
        try:
            run_scenarios([
                ('the start names the calculator and puts the focus on its entry', lambda s: start_up(s, session, mark)),
                ('coming back to the window says its name and where the focus is',
                 lambda s: window_return(s, session)),
                ('a result is said once, each typed key echoed once', lambda s: result_spoken(s, session)),
                ('"Error" is said', lambda s: error_spoken(s, session)),
                ('digits typed on a focused key reach the display', lambda s: digits_on_a_key(s, session)),
                ('a chosen mode is said, digits typed on 2nd reach the display, and 2nd on says so and names the '
                 'sine key "Inverse sine"',
                 lambda s: mode_and_second(s, session)),
                ('a converter result is said', lambda s: convert_result(s, session)),
                ('the converter\'s select boxes say their units, each opening and a choice',
                 lambda s: select_boxes(s, session)),
                ('a restored History entry is said', lambda s: history_restore(s, session)),
                ('Programming mode\'s controls leave typed digits alone and say their states',
                 lambda s: programming_controls(s, session)),
            ])
        finally:
            program.terminate()
            program.wait(30)
    return summary()


def start_up(scenario, session, mark):
    orca = session.orca
    scenario.check('the window opens', wait_for(lambda: orca.desktop.visible_windows(TITLE), 30.0))
    scenario.check('the page is on the accessibility bus', wait_for(session.find_document, 30.0))
    named = orca.wait_for_speech(lambda text: TITLE in text, mark, 30.0)
    scenario.check('Orca names the calculator\'s window', named is not None, orca.said_since(mark))
    entry = orca.wait_for_speech(lambda text: text.startswith('Entry'), mark, 30.0)
    scenario.check('and says the focus starts on its entry', entry is not None, orca.said_since(mark))
    said = orca.said_since(mark)
    before_entry = said[:said.index(entry)] if entry in said else said
    scenario.check('nothing unnamed or "grayed" is said between the window and the entry',
                   not any('grayed' in text or not text.strip(' .') for text in before_entry), said)
    orca.settle()


# Another program the screen reader can read (an unreadable one would leave the reader on the calculator):
# a GTK window with one button.
OTHER_PROGRAM = '''
import gi
gi.require_version('Gtk', '3.0')
from gi.repository import Gtk
window = Gtk.Window(title='Other window')
window.add(Gtk.Button(label='Other button'))
window.connect('destroy', Gtk.main_quit)
window.show_all()
Gtk.main()
'''


def window_return(scenario, session):
    orca, desktop = session.orca, session.orca.desktop
    other = subprocess.Popen([sys.executable, '-c', OTHER_PROGRAM], env=orca.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown = wait_for(lambda: desktop.visible_windows('Other window'), 10.0) and desktop.visible_windows('Other window')
        scenario.check('another window opens', bool(shown))
        if not shown:
            return
        desktop.xdotool('windowactivate', '--sync', shown[0])
        orca.settle()
        mark = orca.mark()
        desktop.xdotool('windowactivate', '--sync', desktop.visible_windows(TITLE)[0])
        named = orca.wait_for_speech(lambda text: TITLE in text, mark)
        scenario.check('back on the calculator, Orca names its window', named is not None, orca.said_since(mark))
        entry = orca.wait_for_speech(lambda text: text.startswith('Entry'), mark)
        scenario.check('and says the focus is on its entry', entry is not None, orca.said_since(mark))
        orca.settle()
        said = orca.said_since(mark)
        scenario.check('once', sum(text.startswith('Entry') for text in said) == 1, said)
    finally:
        other.terminate()
        other.wait(10)


def result_spoken(scenario, session):
    orca = session.orca
    mark = orca.mark()
    orca.keys('1', '2', 'plus', '3', 'Return')
    scenario.check('"12+3" Enter says "15"', orca.wait_for_speech(lambda text: text == '15', mark) is not None,
                   orca.said_since(mark))
    orca.settle()
    said = orca.said_since(mark)
    for echo in ('1 ', '2 ', '3 ', 'plus '):
        scenario.check(f'the key "{echo.strip()}" is echoed once', said.count(echo) == 1, said)
    scenario.check('the result is said once', said.count('15') == 1, said)


def error_spoken(scenario, session):
    heard, said = session.said_after(['Escape', '1', 'slash', '0', 'Return'], lambda text: text == 'Error')
    scenario.check('"1/0" Enter says "Error"', heard is not None, said)


def digits_on_a_key(scenario, session):
    session.type_on(scenario, 'Clear all', '123456')


def mode_and_second(scenario, session):
    orca = session.orca
    mark = orca.mark()
    session.choose_mode(1)
    heard = orca.wait_for_speech(lambda text: text == 'Scientific', mark)
    scenario.check('choosing Scientific from the menu says "Scientific"', heard is not None, orca.said_since(mark))
    orca.settle()
    said = orca.said_since(mark)
    after_choice = said[len(said) - said[::-1].index('return '):] if 'return ' in said else said
    scenario.check('and no stale "expanded" follows the choice',
                   not any('expanded' in text for text in after_choice), said)
    scenario.check('the scientific keys show', wait_for(lambda: session.find('Sine') is not None, 10.0))
    session.type_on(scenario, 'Second functions, off', '12')
    heard, said = session.said_after(['space'], lambda text: text.startswith('Second functions, on'))
    scenario.check('Space turns 2nd on, and its new state is heard', heard is not None, said)
    scenario.check('2nd on names the sine key "Inverse sine"',
                   wait_for(lambda: session.find('Inverse sine') is not None, 10.0))
    mark = orca.mark()
    session.focus_on('Inverse sine')
    heard = orca.wait_for_speech(lambda text: text.startswith('Inverse sine'), mark)
    scenario.check('on that key Orca says "Inverse sine"', heard is not None, orca.said_since(mark))


def convert_result(scenario, session):
    orca = session.orca
    mark = orca.mark()
    session.choose_mode(3)  # Scientific, then Programming, Graphing, Convert
    scenario.check('choosing Convert says "Convert"',
                   orca.wait_for_speech(lambda text: text == 'Convert', mark) is not None, orca.said_since(mark))
    orca.settle()
    session.focus_on('Clear all')
    orca.settle()
    heard, said = session.said_after(['1', '2', 'Return'], lambda text: text == '0.3937 Feet')
    scenario.check('12 cm Enter says the result in feet', heard is not None, said)


def select_boxes(scenario, session):
    orca = session.orca
    heard, said = session.heard_while(lambda: session.focus_on_box('From unit'),
                                      lambda text: text.startswith('From unit, Centimetres'))
    scenario.check('the From box is heard with its unit\'s full name', heard is not None, said)
    scenario.check('and not by the unit\'s code', not any(text.startswith('CM') for text in said), said)
    for opening in ('first', 'second', 'third'):
        heard, said = session.said_after(['Return'], lambda text: 'expanded' in text)
        scenario.check(f'the {opening} opening is heard as expanded', heard is not None, said)
        orca.settle()
        heard, said = session.said_after(['Escape'], lambda text: 'collapsed' in text or text.startswith('From unit,'))
        scenario.check(f'the {opening} closing is heard', heard is not None, said)
        orca.settle()
    orca.keys('Return')
    orca.settle()
    heard, said = session.heard_while(lambda: orca.keys('Down'), lambda text: text.startswith('Feet'))
    scenario.check('moving through the open list says the unit', heard is not None, said)
    scenario.check('by its name alone, not as "not selected"', not any('not selected' in text for text in said), said)
    heard, said = session.said_after(['Return'], lambda text: text.startswith('From unit, Feet'))
    scenario.check('a unit chosen from the list is heard on its box', heard is not None, said)
    orca.settle()
    heard, said = session.heard_while(lambda: session.focus_on_box('To unit'),
                                      lambda text: text.startswith('To unit, Feet'))
    scenario.check('the To box is heard with its unit\'s full name', heard is not None, said)
    heard, said = session.heard_while(lambda: session.focus_on_box('Category'), lambda text: 'Length' in text)
    scenario.check('the category box is heard with its category', heard is not None, said)


def history_restore(scenario, session):
    orca = session.orca
    session.choose_mode(4, 'Up')  # from Convert back to Basic
    orca.settle()
    session.focus_on('Entry')
    orca.keys('Escape', '2', 'asterisk', '3', 'Return')
    orca.settle()
    mark = orca.mark()
    session.choose_mode(5)  # from Basic: History
    scenario.check('opening History says so',
                   orca.wait_for_speech(lambda text: text == 'History shown', mark) is not None,
                   orca.said_since(mark))
    orca.settle()
    session.focus_on('History entries')
    mark = orca.mark()
    orca.keys('Down', 'Return')
    scenario.check('Enter on the newest History entry restores it and says which',
                   orca.wait_for_speech(lambda text: text == 'Restored 2×3 = 6', mark) is not None,
                   orca.said_since(mark))
    scenario.check('and the focus goes back to the entry',
                   orca.wait_for_speech(lambda text: text.startswith('Entry'), mark) is not None,
                   orca.said_since(mark))
    orca.settle()
    heard, said = session.said_after(['Return'], lambda text: text == '6')
    scenario.check('the next Enter calculates the restored entry, and reads no History entry',
                   heard is not None and not any(' = ' in text for text in said), said)


def programming_controls(scenario, session):
    orca = session.orca
    mark = orca.mark()
    session.choose_mode(2)  # from Basic: Scientific, Programming
    scenario.check('choosing Programming says "Programming"',
                   orca.wait_for_speech(lambda text: text == 'Programming', mark) is not None, orca.said_since(mark))
    orca.settle()
    session.type_on(scenario, 'Base 10, chosen', '123456', 'menu item')
    mark = orca.mark()
    session.focus_on('Bit 0, clear')  # 123456 is even
    heard = orca.wait_for_speech(lambda text: text.startswith('Bit 0, clear'), mark)
    scenario.check('a bit cell is heard with its state', heard is not None, orca.said_since(mark))
    orca.settle()
    heard, said = session.said_after(['space'], lambda text: text.startswith('Bit 0, set'))
    scenario.check('Space sets it, and its new state is heard', heard is not None, said)


if __name__ == '__main__':
    sys.exit(main())
