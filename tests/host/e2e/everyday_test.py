#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The everyday features in the real window: the memory keys by pointer, Ctrl+C / Ctrl+V through the
desktop's clipboard (read and written with xclip), and "Keep History" across two starts of the program
with one state folder. Xvfb with xcompmgr.
Usage: everyday_test.py PATH/TO/vantrel-calc-testshell"""
import os
import subprocess
import sys
import tempfile

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for


def clipboard_text(env):
    found = subprocess.run(['xclip', '-selection', 'clipboard', '-o'], env=env, capture_output=True, text=True,
                           timeout=30)
    return found.stdout if found.returncode == 0 else None


def set_clipboard(env, text):
    # xclip stays in the background as the clipboard's owner until the display closes.
    subprocess.run(['xclip', '-selection', 'clipboard', '-i'], env=env, input=text, text=True, check=True,
                   timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def memory_keys(scenario, page):
    page.reset()
    page.choose_mode('scientific')
    scenario.check('no M mark at first', not page.memory_mark_shown())
    page.press('5')
    page.memory_key('add')
    scenario.check('the M mark shows while the memory holds a value', page.memory_mark_shown())
    page.click(page.action_key('clearAll'))
    page.press('2')
    page.memory_key('add')
    page.click(page.action_key('clearAll'))
    page.memory_key('recall')
    scenario.check('5 m+ AC 2 m+ AC mr gives 7', page.display() == '7', page.display())
    page.memory_key('clear')
    scenario.check('mc takes the M mark away', not page.memory_mark_shown())


def copy_and_paste(scenario, page, env):
    page.reset()
    page.type('type', '7*6')
    page.type('key', 'Return')
    page.type('key', 'ctrl+c')
    scenario.check('Ctrl+C puts the display on the desktop clipboard',
                   wait_for(lambda: clipboard_text(env) == '42', 20.0), clipboard_text(env))
    page.type('key', 'Escape')
    set_clipboard(env, '12×3')
    page.type('key', 'ctrl+v')
    scenario.check('Ctrl+V types the clipboard', wait_for(lambda: page.display() == '12×3', 20.0), page.display())
    page.type('key', 'Return')
    scenario.check('the pasted calculation computes', page.display() == '36', page.display())
    set_clipboard(env, 'rm -rf')
    page.type('key', 'ctrl+v')
    page.settle()
    scenario.check('a refused paste changes nothing', page.display() == '36', page.display())


def context_menu_copy_and_paste(scenario, page, env):
    page.reset()
    page.type('type', '9*9')
    page.type('key', 'Return')
    page.context_menu_item(1)
    scenario.check("the context menu's Copy puts the display on the clipboard",
                   wait_for(lambda: clipboard_text(env) == '81', 20.0), clipboard_text(env))
    page.type('key', 'Escape')
    set_clipboard(env, '3÷4')
    page.context_menu_item(2)
    scenario.check("the context menu's Paste types the clipboard",
                   wait_for(lambda: page.display() == '3÷4', 20.0), page.display())


def keep_history_first_run(scenario, page):
    scenario.check('Keep History is off at first start', not page.keep_history_checked())
    page.toggle_keep_history()
    scenario.check('the menu item shows it on', page.keep_history_checked())
    page.type('key', 'Escape')
    page.type('type', '2+3')
    page.type('key', 'Return')


def keep_history_second_run(scenario, page):
    scenario.check('Keep History stays on', page.keep_history_checked())
    scenario.check("the first run's entry is back", '2+3 = 5' in page.history(), page.history())
    page.toggle_keep_history()
    scenario.check('switched off', not page.keep_history_checked())


def main():
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix='vantrel-state-') as state:
        os.environ['XDG_STATE_HOME'] = state
        with Desktop(binary, compositor=True) as desktop:
            page = CalculatorPage(desktop)
            page.wait_for_size((300, 520), 20.0)
            run_scenarios([('the memory keys by pointer', memory_keys)], page)
            run_scenarios([('copy and paste through the desktop clipboard', copy_and_paste)], page, desktop.env)
            run_scenarios([('Copy and Paste on the context menu', context_menu_copy_and_paste)], page, desktop.env)
            run_scenarios([('Keep History, first run', keep_history_first_run)], page)
        kept = os.path.join(state, 'vantrel-calc', 'history.json')
        run_scenarios([('the history is stored', lambda s: s.check('history.json exists', os.path.exists(kept)))])
        with Desktop(binary, compositor=True) as desktop:
            page = CalculatorPage(desktop)
            page.wait_for_size((300, 520), 20.0)
            run_scenarios([('Keep History, second run', keep_history_second_run)], page)
        run_scenarios([('switching off deletes it',
                        lambda s: s.check('history.json is gone', not os.path.exists(kept)))])
    return summary()


if __name__ == '__main__':
    sys.exit(main())
