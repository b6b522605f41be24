#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Currency without a network, in the real window: rates fetched from the local HTTPS rates service are
kept in the cache folder; with the service stopped, the next run converts with them at once and, after
the refresh key's request fails, says "offline" and why. The rows and the note are checked on the
screen's pixels; their captures are kept in OUTPUT_DIR.
Usage: rates_offline_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys
import tempfile

from calculator_page import CalculatorPage
from harness import Desktop, run_scenarios, summary, wait_for
from look import BLACK, WHITE, rect_of
from rates_service import RatesService

KEPT = os.path.join('vantrel-calc', 'rates.json')
OUT_ROW_GREY = 0x55  # the OUT row's text colour


def drawn_on_white(desktop, selector, file_name, ink=BLACK):
    """Whether the screen inside the element's box holds the ink's grey on white, once the page has drawn
    it; the capture is kept."""
    desktop.driver.next_frames(2)
    window = desktop.driver.rect()
    box = rect_of(desktop.driver, selector)
    if box['width'] < 4 or box['height'] < 4:
        return False
    image = desktop.screen.grab(window['x'] + int(box['left']), window['y'] + int(box['top']), int(box['width']),
                                int(box['height']))
    image.save_png(os.path.join(desktop.output_dir, file_name))
    colours = {tuple(image.rgb[i:i + 3]) for i in range(0, len(image.rgb), 3)}
    return (ink, ink, ink) in colours and (WHITE, WHITE, WHITE) in colours


def fetched_and_kept(scenario, desktop, page, rates, cache):
    page.choose_mode('convert')
    page.choose_category('currency')
    scenario.check('the served rates are in force',
                   wait_for(lambda: page.rates_note() == 'Rates of 2026-12-15', 10.0), page.rates_note())
    scenario.check('one request reached the service', rates.requests == ['/latest?from=USD'], rates.requests)
    scenario.check('the rates are kept in the cache folder, Keep History being off',
                   wait_for(lambda: os.path.exists(os.path.join(cache, KEPT)), 5.0) and not page.keep_history_checked())


def offline_at_the_next_start(scenario, desktop, page):
    page.choose_mode('convert')
    page.choose_category('currency')
    scenario.check('the kept codes are listed at once', page.from_units() == ['EUR', 'JPY', 'USD'],
                   page.from_units())
    page.press('1', '0', '0', keypad='convert')
    scenario.check('the kept rates convert', page.converter_rows() == ['100 EUR', '30000 JPY'],
                   page.converter_rows())
    scenario.check('the refresh key is drawn beside the note',
                   drawn_on_white(desktop, CalculatorPage.RATES_REFRESH, 'refresh-key.png'))
    # From the To box, Tab reaches the refresh key, and Space presses it.
    page.driver.script('document.getElementById(arguments[0]).focus()', CalculatorPage.TO_TRIGGER)
    desktop.xdotool('key', 'Tab')
    focused = page.driver.script('const e = document.activeElement; return [e.id, e.getAttribute("aria-label")]')
    scenario.check('Tab reaches the refresh key, named "Refresh rates"',
                   focused == [CalculatorPage.RATES_REFRESH[1:], 'Refresh rates'], focused)
    desktop.xdotool('key', 'space')
    note = 'Rates of 2026-12-15 · offline'
    scenario.check('with the service stopped the note says "offline"',
                   wait_for(lambda: page.rates_note() == note, 15.0), page.rates_note())
    notice = page.text('notice')
    scenario.check('the window says why', notice == 'Currency rates not updated: no connection to the rates service',
                   notice)
    scenario.check('the note is drawn on the screen',
                   drawn_on_white(desktop, f'#{CalculatorPage.RATES_NOTE}', 'offline-note.png'))
    scenario.check('the converted row is drawn on the screen',
                   drawn_on_white(desktop, f'#{CalculatorPage.CONVERTER_ROWS[1]}', 'offline-rows.png',
                                  ink=OUT_ROW_GREY))
    scenario.check('the kept rates still convert', page.converter_rows() == ['100 EUR', '30000 JPY'],
                   page.converter_rows())


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix='vantrel-rates-') as work:
        cache = os.path.join(work, 'cache')
        os.makedirs(cache)
        rates = RatesService(work)
        os.environ['VANTREL_TEST_RATES_BASE'] = rates.base
        os.environ['VANTREL_TEST_RATES_CERTIFICATE'] = rates.certificate
        try:
            with Desktop(binary, compositor=True, cache_home=cache) as desktop:
                desktop.output_dir = output_dir
                page = CalculatorPage(desktop)
                page.wait_for_size((300, 520), 20.0)
                run_scenarios([('fetched rates are kept', fetched_and_kept)], desktop, page, rates, cache)
        finally:
            # Stopped and closed: the address now refuses every connection.
            rates.server.shutdown()
            rates.server.server_close()
        with Desktop(binary, compositor=True, cache_home=cache) as desktop:
            desktop.output_dir = output_dir
            page = CalculatorPage(desktop)
            page.wait_for_size((300, 520), 20.0)
            run_scenarios([('the kept rates offline at the next start', offline_at_the_next_start)], desktop, page)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
