#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moving the window by its title bar under a Wayland compositor, with a real pointer. weston runs as a
window on a private Xvfb (its x11 back end) and turns the X pointer that xdotool drives into Wayland pointer
input; the calculator runs inside weston with GDK_BACKEND=wayland and no X display of its own. weston starts
an interactive move only for the serial of a button press that is still held, so the window follows the
pointer only if the program hands weston that very press. Where the calculator is, is read off weston's
window on the X screen. Each is a named scenario that passes or fails on its own.
Usage: wayland_move_test.py PATH/TO/vantrel-calc-testshell"""
import os
import sys

from harness import Desktop, child_running, pointer_click, run_scenarios, summary, wait_for
from look import centre
from weston import BACKGROUND, Weston

OUTPUT = (800, 600)  # weston's window; the X screen is larger, so the pointer can come in from outside it
DRAG = (100, 80)  # how far each gesture moves the pointer, towards the middle of the output
DRAWN = 60  # a row or column with more sampled pixels than this is the calculator's, not the cursor's
PARKING = 30  # how far from an output corner the pointer waits between gestures


class Stage:
    """weston on the X display, the program inside it, and the pointer, in X screen coordinates."""

    def __init__(self, desktop, at):
        self.desktop, self.at, self.driver, self.page = desktop, at, at.driver, at.page
        shown = [w[1:3] for w in desktop.screen.viewable_windows() if w[3:] == OUTPUT]
        if not shown:
            raise RuntimeError('weston\'s window is not on the X screen')
        self.output = shown[0]

    def calculator(self):
        """The top-left corner of the calculator on the X screen, found on weston's output as the rows and
        columns that are mostly not weston's background; None while nothing is drawn."""
        left, top = self.output
        image = self.desktop.screen.grab(left, top, *OUTPUT)
        background, width = bytes(BACKGROUND), OUTPUT[0]

        def drawn(x, y):
            at = (y * width + x) * 3
            return image.rgb[at:at + 3] != background

        rows = [y for y in range(OUTPUT[1]) if sum(drawn(x, y) for x in range(0, OUTPUT[0], 2)) > DRAWN]
        columns = [x for x in range(OUTPUT[0]) if sum(drawn(x, y) for y in range(0, OUTPUT[1], 2)) > DRAWN]
        return (left + columns[0], top + rows[0]) if rows and columns else None

    def to_screen(self, corner, x, y):
        """The screen point of page point (x, y) while the calculator's corner is at `corner`."""
        calc = self.page.rect(self.page.CALC_WINDOW)
        return corner[0] - round(calc['left']) + x, corner[1] - round(calc['top']) + y

    def to_page(self, corner, point):
        calc = self.page.rect(self.page.CALC_WINDOW)
        return [point[0] - corner[0] + round(calc['left']), point[1] - corner[1] + round(calc['top'])]

    def towards_middle(self, corner):
        """DRAG, pointed from the calculator towards the middle of the output."""
        return tuple(step if at - origin < size / 3 else -step
                     for step, at, origin, size in zip(DRAG, corner, self.output, OUTPUT))

    def enter(self, point):
        """Moves the pointer into weston's window from outside it. weston's x11 back end takes the pointer's
        place from X only as it enters and follows later motions by their differences, so every gesture
        starts here to keep both pointers at the same spot."""
        outside = (self.output[0] + OUTPUT[0] + 20, self.output[1] + OUTPUT[1] + 20)
        self.xdotool('mousemove', *outside, 'mousemove', *point)

    def press(self, scenario, grip, corner):
        """Presses the left button on the grip's page point and keeps it down; checks that the press
        reached the page on the grip's element. Returns the screen point pressed."""
        name, selector, where = grip
        point = self.to_screen(corner, *where(self.page.rect(selector)))
        presses = pointer_seen(self.driver)['down']
        self.enter(point)
        self.xdotool('mousedown', 1)
        scenario.check(f'the press on {name} reaches the page there',
                       wait_for(lambda: pointer_seen(self.driver)['down'] > presses, 20.0) and
                       self.driver.script('return window.vantrelTestPointer.pressed.matches(arguments[0])',
                                          selector), pointer_seen(self.driver))
        return point

    def park(self, corner):
        """Moves the pointer to the output's corner farthest from the calculator at `corner` and returns once
        weston has drawn its cursor there: what the pointer did before is then on the screen."""
        middle = (corner[0] + 150, corner[1] + 200)
        spots = [(self.output[0] + x, self.output[1] + y) for x in (PARKING, OUTPUT[0] - PARKING)
                 for y in (PARKING, OUTPUT[1] - PARKING)]
        spot = max(spots, key=lambda s: (s[0] - middle[0]) ** 2 + (s[1] - middle[1]) ** 2)
        self.enter(spot)
        cursor = lambda: any(b != BACKGROUND for b in zip(*[iter(self.desktop.screen.grab(*spot, 12, 16).rgb)] * 3))
        if not wait_for(cursor, 20.0, 0.05):
            raise AssertionError(f'weston never drew the pointer at {spot}')

    def xdotool(self, *args):
        self.desktop.xdotool(*args)


def pointer_seen(driver):
    """What the page has seen of the pointer since the count was installed: presses (and the element of
    the last one), releases and the page point of the last motion."""
    return driver.script(
        'if (window.vantrelTestPointer === undefined) {'
        '  const seen = window.vantrelTestPointer = {down: 0, up: 0, at: null};'
        '  window.addEventListener("mousedown", (e) => { seen.down++; seen.pressed = e.target; }, true);'
        '  window.addEventListener("mouseup", () => { seen.up++; }, true);'
        '  window.addEventListener("mousemove", (e) => { seen.at = [e.clientX, e.clientY]; }, true); }'
        'const seen = window.vantrelTestPointer; return {down: seen.down, up: seen.up, at: seen.at};')


def left_edge_of(rect):
    """Inside the element's left padding, halfway down: the element itself, none of its children."""
    return int(rect['left']) + 4, int(rect['top'] + rect['height'] / 2)


def steps_to(start, end, count=5):
    return [(start[0] + (end[0] - start[0]) * i // count, start[1] + (end[1] - start[1]) * i // count)
            for i in range(1, count + 1)]


def title_drag_moves(scenario, stage):
    """The page asks for the move as the title bar is pressed; weston moves the window with the pointer
    until the button comes up."""
    page = stage.page
    for grip in [('the title', page.TITLE, centre), ('the title bar beside the boxes', page.TITLE_BAR,
                                                          left_edge_of)]:
        before = stage.calculator()
        drag = stage.towards_middle(before)
        start = stage.press(scenario, grip, before)
        end = (start[0] + drag[0], start[1] + drag[1])
        for point in steps_to(start, end):
            stage.xdotool('mousemove', *point)
        expected = (before[0] + drag[0], before[1] + drag[1])

        # Once weston's move has begun, each motion puts the window where the press's offset says; motions
        # sent before it began are not lost to the offset, so a last nudge is all a late start needs.
        def followed():
            stage.xdotool('mousemove', end[0] - 1, end[1], 'mousemove', *end)
            return stage.calculator() == expected
        scenario.check(f'the calculator follows the pointer while {grip[0]} is held',
                       wait_for(followed, 20.0, 0.2), (before, stage.calculator(), expected))
        stage.xdotool('mouseup', 1)
        stage.park(expected)
        scenario.check(f'after the drag from {grip[0]} the calculator stays where it was let go',
                       stage.calculator() == expected, (stage.calculator(), expected))

    key = stage.to_screen(stage.calculator(), *centre(page.rect(page.key('7'))))
    pointer_click(stage.driver, stage.desktop.env, *key)
    scenario.check('after the moves a click on a key still reaches the calculator',
                   wait_for(lambda: page.display() == '7', 10.0), page.display())
    stage.at.click(page.action_key('clearAll'))


def quick_click_stays(scenario, stage):
    """A click on the title bar without moving: a move it begins ends with the release, and one asked for
    after the release never begins, so the window must not stick to the pointer afterwards. The two clicks
    are apart, so that they do not make a double click."""
    page = stage.page
    for grip, held in [(('the title', page.TITLE, centre), False),
                       (('the title bar beside the boxes', page.TITLE_BAR, left_edge_of), True)]:
        before = stage.calculator()
        if held:  # until the page has the press, and so has asked for the move
            stage.press(scenario, grip, before)
            stage.xdotool('mouseup', 1)
        else:
            stage.enter(stage.to_screen(before, *grip[2](page.rect(grip[1]))))
            stage.xdotool('click', 1)
        stage.park(before)
        kind = 'a held click' if held else 'a quick click'
        scenario.check(f'{kind} on {grip[0]} leaves the calculator where it is', stage.calculator() == before,
                       (before, stage.calculator()))


def press_elsewhere_stays(scenario, stage):
    """A drag that starts anywhere but the title bar is the page's own: it never moves the window."""
    driver, page = stage.driver, stage.page
    for grip in [('a key', page.key('7'), centre), ('the close box', page.CLOSE_BOX, centre),
                 ('the display', page.DISPLAY_BOX, centre)]:
        name, before = grip[0], stage.calculator()
        drag = stage.towards_middle(before)
        releases = pointer_seen(driver)['up']
        start = stage.press(scenario, grip, before)
        end = (start[0] + drag[0], start[1] + drag[1])
        for point in steps_to(start, end):
            stage.xdotool('mousemove', *point)
        # Under a compositor's move the page would see none of the motions, nor the release.
        on_page = stage.to_page(before, end)
        scenario.check(f'a drag from {name} stays with the page',
                       wait_for(lambda: pointer_seen(driver)['at'] == on_page, 20.0),
                       (pointer_seen(driver), on_page))
        stage.xdotool('mouseup', 1)
        scenario.check(f'the page sees the release of the drag from {name}',
                       wait_for(lambda: pointer_seen(driver)['up'] > releases, 20.0), pointer_seen(driver))
        stage.park(before)
        scenario.check(f'a drag from {name} leaves the calculator where it is', stage.calculator() == before,
                       (before, stage.calculator()))
    scenario.check('the program still runs', child_running(stage.at.webdriver.pid, stage.at.binary))
    stage.at.click(page.action_key('clearAll'))


def main():
    binary = os.path.abspath(sys.argv[1])
    with Desktop(None, screen_size=f'{OUTPUT[0] + 200}x{OUTPUT[1] + 200}') as desktop:
        weston = Weston(x_display=desktop.display, width=OUTPUT[0], height=OUTPUT[1])
        try:
            at = weston.start(binary)
            if not at.page.wait_for_size((300, 520), 30.0):
                raise RuntimeError(f'start-up never sized the window for Basic mode: {at.page.window_size()}')
            at.driver.next_frames(3)
            stage = Stage(desktop, at)
            if not wait_for(lambda: stage.calculator() is not None, 30.0):
                raise RuntimeError('the calculator never showed on weston\'s output')
            stage.park(stage.calculator())
            run_scenarios([
                ('dragging the title moves the window', title_drag_moves),
                ('a click on the title leaves the window in place', quick_click_stays),
                ('a drag from anywhere else leaves the window in place', press_elsewhere_stays),
            ], stage)
        finally:
            weston.close()
    return summary()


if __name__ == '__main__':
    sys.exit(main())
