#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a person does never loses or falsifies their data, in the real window: a damaged history file
keeps its good entries and says so in the window, a state folder that cannot be written says so too,
and real keys (xdotool) type the keypad's characters and let Escape close an open menu without touching
the entry. The notices are checked on the screen's pixels; their captures are kept in OUTPUT_DIR.
Usage: kept_data_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import json
import os
import sys
import tempfile

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for
from look import BLACK, WHITE, rect_of

NOTICE = '#notice'


def notice_text(page):
    return page.driver.script('const n = document.querySelector(arguments[0]);'
                              'return n.classList.contains("hidden") ? null : n.textContent;', NOTICE)


def notice_on_screen(desktop, file_name):
    """The colours on the screen inside the notice's box, once the page has drawn it; the capture of the
    notice is kept."""
    desktop.driver.next_frames(2)
    window = desktop.driver.rect()
    box = rect_of(desktop.driver, NOTICE)
    if box['width'] < 4 or box['height'] < 4:
        return set()
    image = desktop.screen.grab(window['x'] + int(box['left']), window['y'] + int(box['top']), int(box['width']),
                                int(box['height']))
    image.save_png(os.path.join(desktop.output_dir, file_name))
    return {tuple(image.rgb[i:i + 3]) for i in range(0, len(image.rgb), 3)}


def shows_black_text_on_white(greys):
    return (BLACK, BLACK, BLACK) in greys and (WHITE, WHITE, WHITE) in greys


def damaged_file(scenario, desktop, page):
    scenario.check('the good entries are in the History', page.history() == ['7×6 = 42', '1+1 = 2'],
                   page.history())
    text = notice_text(page)
    scenario.check('the window says the file was damaged and where it was kept',
                   text is not None and 'history.json.corrupt' in text, text)
    greys = notice_on_screen(desktop, 'damaged-history-notice.png')
    scenario.check('the notice is drawn in black on white', shows_black_text_on_white(greys), sorted(greys)[:6])
    page.type('key', '5')
    scenario.check('the next action clears it', notice_text(page) is None and page.display() == '5')


def unwritable_folder(scenario, desktop, page, folder):
    page.toggle_keep_history()
    text = notice_text(page)
    scenario.check('the window says the history cannot be kept, naming the folder',
                   text is not None and text.startswith(f'History cannot be kept in {folder}'), text)
    greys = notice_on_screen(desktop, 'unwritable-folder-notice.png')
    scenario.check('the notice is drawn in black on white', shows_black_text_on_white(greys), sorted(greys)[:6])
    page.type('key', 'Escape')
    scenario.check('the calculator goes on', notice_text(page) is None and page.keep_history_checked())


def keypad_characters(scenario, desktop, page):
    page.reset()
    page.type('type', '3x4=')
    scenario.check('"3x4=" multiplies', page.display() == '12', page.display())
    page.choose_mode('programmer')
    for typed, result in (('12|3', '15'), ('12&10', '8'), ('1<<4', '16'), ('64>2', '16')):
        page.type('key', 'Escape')
        page.type('type', typed)  # xdotool reads every later argument of "type" as text
        page.type('key', 'Return')
        scenario.check(f'"{typed}" in Programming mode', page.display() == result, page.display())


def escape_with_a_menu_open(scenario, desktop, page):
    page.reset()
    page.choose_mode('convert')
    page.type('type', '100')
    page.click(f'#{CalculatorPage.CATEGORY_TRIGGER}')
    scenario.check('the category menu opened', page.category_menu_open())
    page.type('key', 'Escape')
    scenario.check('Escape closes the open list', not page.category_menu_open())
    scenario.check('and keeps the entry', page.converter_rows()[0].startswith('100'), page.converter_rows())
    page.click(CalculatorPage.MENU_BOX)
    page.type('key', 'Escape')
    scenario.check('Escape closes the main menu too', not page.menu_open())
    scenario.check('and keeps the entry', page.converter_rows()[0].startswith('100'), page.converter_rows())
    page.click(CalculatorPage.MENU_BOX)
    page.click(CalculatorPage.key('7'))
    scenario.check('a click on a key closes the main menu', not page.menu_open())


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix='vantrel-state-') as state:
        folder = os.path.join(state, 'vantrel-calc')
        os.makedirs(folder)
        with open(os.path.join(folder, 'history.json'), 'w') as damaged:
            json.dump({'format': 'vantrel-calc history', 'version': 1, 'memory': None,
                       'entries': ['7*6 = 42', 42, '1+1 = 2']}, damaged)
        os.environ['XDG_STATE_HOME'] = state
        with Desktop(binary, compositor=True) as desktop:
            desktop.output_dir = output_dir
            page = CalculatorPage(desktop)
            page.wait_for_size((300, 520), 20.0)
            run_scenarios([('a damaged history file', damaged_file)], desktop, page)
            run_scenarios([('the keypad characters typed with real keys', keypad_characters),
                           ('Escape with a menu open', escape_with_a_menu_open)], desktop, page)
        def files(scenario):
            with open(os.path.join(folder, 'history.json.corrupt')) as aside:
                scenario.check('the damaged file is set aside as it was', '42, "1+1 = 2"' in aside.read())
            with open(os.path.join(folder, 'history.json')) as kept:
                scenario.check('the good entries are kept for the next run', '"7*6 = 42"' in kept.read())

        run_scenarios([('the damaged file is set aside, the good entries kept', files)])

        # Permission bits do not stop root, so a file stands where the state folder should be.
        blocked = os.path.join(state, 'a-file')
        with open(blocked, 'w') as f:
            f.write('not a folder')
        os.environ['XDG_STATE_HOME'] = blocked
        with Desktop(binary, compositor=True) as desktop:
            desktop.output_dir = output_dir
            page = CalculatorPage(desktop)
            page.wait_for_size((300, 520), 20.0)
            run_scenarios([('a state folder that cannot be written', unwritable_folder)], desktop, page,
                          os.path.join(blocked, 'vantrel-calc'))
    return summary()


if __name__ == '__main__':
    sys.exit(main())
