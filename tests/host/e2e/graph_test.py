#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The graph in the real window with real input: three formulas in their line styles, a trace moved by the
arrow keys and by the pointer, the mouse wheel zooming about the pointer, a drag panning, and "0"
resetting the view. Pointer and keys go through the X server (xdotool); screenshots of the three curves
and of the trace point are kept in OUTPUT_DIR.
Usage: graph_test.py PATH/TO/vantrel-calc-testshell OUTPUT_DIR"""
import os
import sys

from calculator_page import CalculatorPage as Page
from harness import Desktop, run_scenarios, summary, wait_for
from look import click_element, rect_of, stable_capture
from theme_test import MODES, go_to

CANVAS = '#graphCanvas'
ROW_HEIGHT = 52  # each further formula's row


def bounds(desktop):
    page = Page(desktop)
    return [page.field_value(name) for name in ('xMin', 'xMax', 'yMin', 'yMax')]


def trace_text(desktop):
    return desktop.driver.script('return document.getElementById("graphTrace").textContent')


def keys(desktop, *names):
    desktop.xdotool('key', '--delay', 40, *names)


def canvas_point(desktop, across, down):
    """The screen point at fractions (across, down) of the drawn graph."""
    window, canvas = desktop.driver.rect(), rect_of(desktop.driver, CANVAS)
    return (round(window['x'] + canvas['left'] + across * canvas['width']),
            round(window['y'] + canvas['top'] + down * canvas['height']))


def keep_screen(desktop, file_name):
    window = desktop.driver.rect()
    stable_capture(desktop, window).save_png(os.path.join(desktop.output_dir, file_name))


def check_three_curves(scenario, desktop):
    driver = desktop.driver
    go_to(desktop, 'graphing', False)
    width, height = MODES['graphing'][2]
    for formula, field in (('x^2/4', 'graphEqRight2'), ('y^2/5', 'graphEqRight3')):
        click_element(desktop, '#addFormulaKey')
        click_element(desktop, f'#{field}')
        desktop.xdotool('type', '--delay', 30, '--', formula)
    click_element(desktop, '#graphEqLeft3')
    keys(desktop, 'ctrl+a', 'x')
    grown = wait_for(lambda: (driver.rect()['width'], driver.rect()['height']) == (width, height + 2 * ROW_HEIGHT),
                     5.0, 0.05)
    scenario.check('two further formula rows grow the window by two rows', grown, driver.rect())
    styles = driver.script('return ["graphEqRight", "graphEqRight2", "graphEqRight3"].map('
                           '(id) => getComputedStyle(document.getElementById(id)).borderTopStyle)')
    scenario.check('the fields show the line styles', styles == ['solid', 'dashed', 'dotted'], styles)
    texts = driver.script('return ["graphEqRight2", "graphEqRight3", "graphEqLeft3"].map('
                          '(id) => document.getElementById(id).value)')
    scenario.check('typed formulas reach their fields', texts == ['x^2/4', 'y^2/5', 'x'], texts)
    keep_screen(desktop, 'graph-three-curves.png')


def check_trace_keys(scenario, desktop):
    click_element(desktop, CANVAS)
    focused = wait_for(lambda: desktop.driver.script('return document.activeElement.id') == 'graphCanvas', 3.0)
    scenario.check('a click gives the graph the focus', focused)
    desktop.xdotool('mousemove', 5, 5)  # the pointer leaves: its trace ends, the keys start their own
    wait_for(lambda: trace_text(desktop) == '', 3.0, 0.05)
    keys(desktop, 'Right', 'Right', 'Right')
    shown = wait_for(lambda: trace_text(desktop) == 'solid: x = 0.1333333333, y = 0.01772514968', 5.0, 0.05)
    scenario.check('the arrows move the trace one sample each', shown, trace_text(desktop))
    keys(desktop, 'Down', '2')
    jumped = wait_for(lambda: trace_text(desktop) == 'dashed: x = 2, y = 1', 5.0, 0.05)
    scenario.check('down chooses the dashed curve, "2" jumps the trace to x = 2', jumped, trace_text(desktop))
    keep_screen(desktop, 'graph-trace-point.png')
    live = desktop.driver.script('return document.getElementById("graphTrace").getAttribute("aria-live")')
    scenario.check('the trace line is announced as it changes', live == 'polite', live)


def check_pointer_trace(scenario, desktop):
    x, y = canvas_point(desktop, 0.5, 0.5)
    desktop.xdotool('mousemove', x, y)
    traced = wait_for(lambda: trace_text(desktop).endswith('x = 0, y = 0'), 5.0, 0.05)
    scenario.check('the pointer at the centre traces the point there', traced, trace_text(desktop))


def check_wheel_drag_reset(scenario, desktop):
    # Over the plane's point (5, 5), clear of the bound fields in the corners.
    x, y = canvas_point(desktop, 0.75, 0.25)
    desktop.xdotool('mousemove', x, y)
    desktop.xdotool('click', 4)
    zoomed = wait_for(lambda: float(bounds(desktop)[1]) < 10, 5.0, 0.05)
    scenario.check('a wheel step up zooms in', zoomed, bounds(desktop))
    seen = [float(b) for b in bounds(desktop)]
    scenario.check('about the pointer: (5, 5) stays under it, the spans shrink to 16',
                   all(abs(a - b) < 0.3 for a, b in zip(seen, [-7, 9, -7, 9])), seen)

    keys(desktop, '0')  # the pointer over the graph traces it, and "0" still resets
    reset = wait_for(lambda: bounds(desktop) == ['-10', '10', '-10', '10'], 5.0, 0.05)
    scenario.check('"0" returns to the default bounds while tracing', reset, bounds(desktop))
    sx, sy = canvas_point(desktop, 0.5, 0.5)
    step = rect_of(desktop.driver, CANVAS)['width'] / 10  # a tenth of the graph: two units of the plane
    desktop.xdotool('mousemove', sx, sy, 'mousedown', 1)
    for i in range(1, 11):
        desktop.xdotool('mousemove', round(sx + i * step / 10), sy)
    desktop.xdotool('mouseup', 1)
    panned = wait_for(lambda: abs(float(bounds(desktop)[0]) + 12) < 0.3, 5.0, 0.05)
    scenario.check('a drag right by a tenth pans the view two units left', panned, bounds(desktop))

    click_element(desktop, CANVAS)
    keys(desktop, 'shift+Up')
    moved = wait_for(lambda: abs(float(bounds(desktop)[2]) + 8) < 0.3, 5.0, 0.05)
    scenario.check('Shift+Up pans up by a tenth', moved, bounds(desktop))
    click_element(desktop, '[data-action="resetView"]')
    reset = wait_for(lambda: bounds(desktop) == ['-10', '10', '-10', '10'], 5.0, 0.05)
    scenario.check('the Reset key returns to the default bounds', reset, bounds(desktop))


def main():
    binary, output_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output_dir, exist_ok=True)
    # Three formulas make the window taller than the usual test screen.
    with Desktop(binary, compositor=True, screen_size='1024x1000') as desktop:
        desktop.output_dir = output_dir
        driver = desktop.driver
        if not wait_for(lambda: (desktop.driver.rect()['width'], desktop.driver.rect()['height']) ==
                        MODES['basic'][2], 10.0):
            raise RuntimeError('the window never reached its Basic mode size')
        # Away from the screen's edges, so a capture with its margin stays on the screen.
        driver.call('POST', f'/session/{driver.session}/window/rect', {'x': 40, 'y': 8})
        if not wait_for(lambda: (driver.rect()['x'], driver.rect()['y']) == (40, 8)):
            raise RuntimeError('the window could not be moved')
        run_scenarios([
            ('three curves in their line styles', check_three_curves),
            ('the trace by the arrow keys', check_trace_keys),
            ('the trace by the pointer', check_pointer_trace),
            ('wheel, drag and reset', check_wheel_drag_reset),
        ], desktop)
    return summary()


if __name__ == '__main__':
    sys.exit(main())
