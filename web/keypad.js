// SPDX-License-Identifier: GPL-3.0-or-later
// The keypads as a screen reader meets them. A screen reader in a web page takes letters and digits 1 to 6
// for its own jumps between headings while a push button has the focus, so a person on a key could not
// type into the calculator; it leaves them alone on a menu item. A keypad is a bar of commands, so each
// keypad is a menu bar of keys: every key still says its name, and every typed key reaches the calculator.
import {DISPLAY} from './names.js';

const KEYPAD_SELECTOR = '.keypad';

export function markKeypads() {
  for (const keypad of document.querySelectorAll(KEYPAD_SELECTOR)) {
    keypad.setAttribute('role', 'menubar');
    keypad.setAttribute('aria-label', 'Keypad');
    for (const key of keypad.querySelectorAll('button')) {
      // Every key is a plain menu item, also one that stays on or off (2nd): the screen reader keeps its
      // jumps for itself on a checkable item, so such a key says its state in its name instead.
      key.setAttribute('role', 'menuitem');
      key.setAttribute('aria-roledescription', 'key');
    }
  }
}

// Once the page is drawn the keyboard focus is on the entry, as in a desktop calculator: a screen reader
// says where the person is and leaves what they type to the calculator, and Space presses no key. Tab
// goes on from there to the keys. The focus mark stays off until the keyboard moves the focus.
export function focusEntry() {
  if (document.activeElement !== document.body && document.activeElement !== null) return;
  document.getElementById(DISPLAY).focus({preventScroll: true, focusVisible: false});
}
