#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator end to end, in the real web view: keys clicked with the pointer, keys typed, window
sizes per mode, the bit readout's cells, the graph, the converter with its currency refresh from a local HTTPS service, a long
history, transparency under a compositor, and the close box. Each is a named scenario that passes or
fails on its own; the page is driven through CalculatorPage, which owns the selectors.
Usage: calculator_test.py PATH/TO/vantrel-calc-testshell PATH/TO/vantrel-calc"""
import os
import subprocess
import sys
import tempfile
import time

import screen
from calculator_page import CalculatorPage
from harness import Desktop, page_listening, run_scenarios, summary, wait_for
from rates_service import RatesService

MODE_SIZES = {  # mode: (History closed, History open)
    'basic': ((300, 520), (560, 520)),
    'scientific': ((660, 560), (920, 560)),
    'programmer': ((540, 780), (800, 780)),
    'graphing': ((380, 760), (640, 760)),
    'convert': ((300, 680), (560, 680)),
}


def starts_sized_for_basic(scenario, page):
    scenario.check('the window starts at 300 by 520', page.wait_for_size((300, 520)), page.window_size())


def clicked_calculation(scenario, page):
    page.press('7', '*', '6')
    scenario.check('clicked 7 x 6 shows the entry', page.display() == '7×6', page.display())
    page.calculate()
    scenario.check('= shows 42', page.display() == '42', page.display())
    scenario.check('the calculation is the newest history entry', page.history()[:1] == ['7×6 = 42'], page.history())


def typed_calculation(scenario, page):
    page.type('key', 'Escape', 'type', '9/3')
    page.type('key', 'Return')
    scenario.check('typed 9/3 Enter shows 3', page.display() == '3', page.display())


def bit_cells(scenario, page):
    """The bit readout's cells are keys: a click toggles that bit of the entry, in the current base."""
    page.choose_mode('programmer')
    page.press('3', keypad='programmer')
    page.click(page.bit_cell(4))
    scenario.check('a click on bit 4 turns 3 into 19', page.display() == '19', page.display())
    page.click(page.base_control(16))
    page.click(page.bit_cell(63))
    scenario.check('a click on bit 63 sets the top bit', page.display() == '8000000000000013', page.display())
    cells = page.bit_readout()
    scenario.check('the readout shows the toggled bits', cells == '1' + '0' * 58 + '10011', cells)
    cursor = page.cursor_over(page.bit_cell(0))
    scenario.check('a bit cell shows the pointer of a key', cursor == 'pointer', cursor)
    page.click(page.base_control(10))


def window_sizes(scenario, page):
    for mode, (closed, opened) in MODE_SIZES.items():
        page.choose_mode(mode)
        scenario.check(f'{mode}: the window is {closed}', page.wait_for_size(closed), page.window_size())
        page.open_history_from_menu()
        scenario.check(f'{mode} with History: the window is {opened}', page.wait_for_size(opened),
                       page.window_size())
        page.close_history()


def graph_plotted(scenario, page):
    page.choose_mode('graphing')
    dark = page.graph_dark_pixels()
    scenario.check('the graph is plotted', dark > 300, dark)


def converter_rows(scenario, page):
    page.choose_mode('convert')
    page.press('1', '0', '0', keypad='convert')
    rows = page.converter_rows()
    scenario.check('convert shows its IN and OUT rows', rows == ['100 CM', '3.2808 FT'], rows)


def currency_refresh(scenario, page, rates):
    page.choose_mode('convert')
    page.press('1', '0', '0', keypad='convert')
    page.choose_category('currency')
    scenario.check('choosing Currency asks the rates service',
                   wait_for(lambda: page.category() == 'Currency', 10.0), page.category())
    scenario.check('the currency menus list the served codes', page.from_units() == ['EUR', 'JPY', 'USD'],
                   page.from_units())
    scenario.check('the currency rows show the converted value', page.converter_rows()[1] == '30000 JPY',
                   page.converter_rows())
    scenario.check('one rates request, as the service expects', rates.requests == ['/latest?from=USD'],
                   rates.requests)


def long_history(scenario, page):
    """10,000 entries through the model; afterwards a key press must carry none of them."""
    driver = page.driver
    driver.call('POST', f'/session/{driver.session}/timeouts', {'script': 600_000})
    started = time.monotonic()
    reply = driver.call('POST', f'/session/{driver.session}/execute/async', {'script': '''
        const [list, shown, done] = arguments;
        (async () => {
          await window.vantrelHost.sendEvent({click: {action: "setMode", value: "basic"}});
          await window.vantrelHost.sendEvent({key: "Escape"});
          await window.vantrelHost.sendEvent({key: "1"});
          for (let i = 0; i < 10000; i++) await window.vantrelHost.sendEvent({key: "Enter"});  // "1 = 1"
          const update = await window.vantrelHost.sendEvent({key: "7"});
          await new Promise(resolve => requestAnimationFrame(resolve));
          done([JSON.stringify(update).length, Object.keys(update.changed), "historyEdit" in update,
                document.getElementById(list).childElementCount, document.getElementById(shown).textContent]);
        })();''', 'args': [page.HISTORY_LIST, page.DISPLAY]}, timeout=300)
    print(f'  (10,000 calculations through the page took {time.monotonic() - started:.1f} s)')
    length, changed, edited, entries, display = reply
    scenario.check('10,000 history entries are listed', entries >= 10_000, entries)
    scenario.check('a key press with a long history sends only the entry and its display',
                   sorted(changed) == ['display'] and not edited and length < 1000, reply)
    scenario.check('the page shows the key, which starts a new entry after "="', display == '7', display)


def in_a_known_state(scenario_function):
    """The scenario starts from Basic mode with the History panel closed and the entry cleared."""
    def run(scenario, page, *args):
        page.reset()
        scenario_function(scenario, page, *args)
    return run


def transparency_and_close_box(scenario, binary, env):
    """Under the compositor the desktop shows through the window outside the calculator."""
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        scenario.check('the program opens a window', wait_for(lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--name', 'Vantrel Calc'], env=env,
            capture_output=True).returncode == 0, 10.0))
        scenario.check('the page has loaded', wait_for(lambda: page_listening(env, program.pid), 20.0))
        # What the page draws reaches the screen a little later: the title bar turns black.
        shown = screen.Screen(env['DISPLAY'])
        scenario.check('the page is drawn',
                       wait_for(lambda: shown.grab(150, 3, 1, 1).pixel(150, 3) == (0, 0, 0), 20.0))
        shown.close()
        shot = os.path.join(env['HOME'], 'transparent.png')
        subprocess.run(['import', '-window', 'root', shot], env=env, check=True)

        def pixel(x, y):
            return subprocess.run(['convert', shot, '-crop', f'1x1+{x}+{y}', '-format',
                                   '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]', 'info:'],
                                  capture_output=True, text=True).stdout.strip()
        beside, desktop = pixel(297, 300), pixel(1010, 750)
        scenario.check('the desktop shows through the window beside the calculator',
                       beside == desktop and beside != '0,0,0', (beside, desktop))

        # The close box ends the program with status 0.
        subprocess.run(['xdotool', 'mousemove', '20', '14', 'click', '1'], env=env, check=True)
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        scenario.check('the close box ends the program with status 0', status == 0, status)
    finally:
        if program.poll() is None:
            program.kill()


def main():
    test_shell, shipped = (os.path.abspath(path) for path in sys.argv[1:3])
    with tempfile.TemporaryDirectory(prefix='vantrel-rates-') as work:
        rates = RatesService(work)
        # Only the test shell reads these: the shipped program takes no settings from outside.
        os.environ['VANTREL_TEST_RATES_BASE'] = rates.base
        os.environ['VANTREL_TEST_RATES_CERTIFICATE'] = rates.certificate
        try:
            # Tall enough for Programming mode's window, which a shorter screen would scale down.
            with Desktop(test_shell, compositor=True, screen_size='1024x800') as desktop:
                page = CalculatorPage(desktop)
                run_scenarios([('starts sized for Basic mode', starts_sized_for_basic)], page)
                run_scenarios([(name, in_a_known_state(function)) for name, function in [
                    ('a calculation by clicks', clicked_calculation),
                    ('a calculation by keys', typed_calculation),
                    ("the bit readout's cells", bit_cells),
                    ('window size per mode and History panel', window_sizes),
                    ('the graph is plotted', graph_plotted),
                    ('the converter rows', converter_rows),
                ]], page)
                run_scenarios([('the currency refresh', in_a_known_state(currency_refresh))], page, rates)
                run_scenarios([('a long history', in_a_known_state(long_history))], page)
                desktop.driver.call('DELETE', f'/session/{desktop.driver.session}')
                run_scenarios([('transparency and the close box', transparency_and_close_box)], shipped,
                              desktop.env)
        finally:
            rates.server.shutdown()
    return summary()


if __name__ == '__main__':
    sys.exit(main())
