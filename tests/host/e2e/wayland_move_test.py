#!/usr/bin/env python3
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

    def __init__(self, desktop, weston, at):
        self.desktop, self.weston, self.at, self.page = desktop, weston, at, at.page
        self.output = next(w for w in desktop.screen.viewable_windows() if w[3:] == OUTPUT)[1:3]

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

    def point_on(self, selector, corner):
        """The screen point in the middle of the element, with the calculator's corner where `corner` is."""
        calc, element = self.page.rect(self.page.CALC_WINDOW), self.page.rect(selector)
        x, y = centre(element)
        return corner[0] - round(calc['left']) + x, corner[1] - round(calc['top']) + y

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
    """What the page has seen of the pointer since the count was installed: presses, releases and the
    page point of the last motion."""
    return driver.script(
        'if (window.vantrelTestPointer === undefined) {'
        '  const seen = window.vantrelTestPointer = {down: 0, up: 0, at: null};'
        '  window.addEventListener("mousedown", () => { seen.down++; }, true);'
        '  window.addEventListener("mouseup", () => { seen.up++; }, true);'
        '  window.addEventListener("mousemove", (e) => { seen.at = [e.clientX, e.clientY]; }, true); }'
        'return window.vantrelTestPointer;')


def steps_to(start, end, count=5):
    return [(start[0] + (end[0] - start[0]) * i // count, start[1] + (end[1] - start[1]) * i // count)
            for i in range(1, count + 1)]


def title_drag_moves(scenario, stage):
    driver, before = stage.at.driver, stage.calculator()
    drag = stage.towards_middle(before)
    start = stage.point_on(stage.page.TITLE, before)
    end = (start[0] + drag[0], start[1] + drag[1])
    presses = pointer_seen(driver)['down']
    stage.enter(start)
    stage.xdotool('mousedown', 1)
    scenario.check('the press on the title reaches the page',
                   wait_for(lambda: pointer_seen(driver)['down'] > presses, 20.0), pointer_seen(driver))
    for point in steps_to(start, end):
        stage.xdotool('mousemove', *point)
    expected = (before[0] + drag[0], before[1] + drag[1])

    # Once weston's move has begun, each motion puts the window where the press's offset says; motions
    # sent before it began are not lost to the offset, so a last nudge is all a late start needs.
    def followed():
        stage.xdotool('mousemove', end[0] - 1, end[1], 'mousemove', *end)
        return stage.calculator() == expected
    scenario.check('the calculator follows the pointer while the title is held', wait_for(followed, 20.0, 0.2),
                   (before, stage.calculator(), expected))
    stage.xdotool('mouseup', 1)
    stage.park(expected)
    scenario.check('the calculator stays where it was let go, and no longer follows the pointer',
                   stage.calculator() == expected, (stage.calculator(), expected))

    page = stage.page
    key = stage.point_on(page.key('7'), stage.calculator())
    pointer_click(driver, stage.desktop.env, *key)
    scenario.check('after the move a click on a key still reaches the calculator',
                   wait_for(lambda: page.display() == '7', 10.0), page.display())
    stage.at.click(page.action_key('clearAll'))


def quick_click_stays(scenario, stage):
    """A click on the title without moving: the move it may begin ends with the release, so the window must
    not stick to the pointer afterwards."""
    before = stage.calculator()
    stage.enter(stage.point_on(stage.page.TITLE, before))
    stage.xdotool('click', 1)
    stage.park(before)
    scenario.check('a click on the title leaves the calculator where it is', stage.calculator() == before,
                   (before, stage.calculator()))


def press_elsewhere_stays(scenario, stage):
    """A drag that starts anywhere but the title bar is the page's own: it never moves the window."""
    driver, page = stage.at.driver, stage.page
    for name, selector in [('a key', page.key('7')), ('the close box', page.CLOSE_BOX),
                           ('the display', page.DISPLAY_BOX)]:
        before = stage.calculator()
        drag = stage.towards_middle(before)
        start = stage.point_on(selector, before)
        end = (start[0] + drag[0], start[1] + drag[1])
        seen = pointer_seen(driver)
        stage.enter(start)
        stage.xdotool('mousedown', 1)
        wait_for(lambda: pointer_seen(driver)['down'] > seen['down'], 20.0)
        for point in steps_to(start, end):
            stage.xdotool('mousemove', *point)
        # Under a compositor's move the page would see no motion at all.
        on_page = [end[0] - before[0] + round(page.rect(page.CALC_WINDOW)['left']),
                   end[1] - before[1] + round(page.rect(page.CALC_WINDOW)['top'])]
        scenario.check(f'a drag from {name} stays with the page',
                       wait_for(lambda: pointer_seen(driver)['at'] == on_page, 20.0),
                       (pointer_seen(driver), on_page))
        stage.xdotool('mouseup', 1)
        scenario.check(f'the page sees the release of the drag from {name}',
                       wait_for(lambda: pointer_seen(driver)['up'] > seen['up'], 20.0), pointer_seen(driver))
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
            stage = Stage(desktop, weston, at)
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
