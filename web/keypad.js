// SPDX-License-Identifier: GPL-3.0-or-later
// The keypads as a screen reader meets them. A screen reader in a web page takes letters and digits 1 to 6
// for its own jumps between headings while a push button has the focus, so a person on a key could not
// type into the calculator; it leaves them alone on a menu item. A keypad is a bar of commands, so each
// keypad is a menu bar of keys: every key still says its name, and every typed key reaches the calculator.
const KEYPAD_SELECTOR = '.keypad';

export function markKeypads() {
  for (const keypad of document.querySelectorAll(KEYPAD_SELECTOR)) {
    keypad.setAttribute('role', 'menubar');
    keypad.setAttribute('aria-label', 'Keypad');
    for (const key of keypad.querySelectorAll('button')) {
      key.setAttribute('role', 'menuitem');
      key.setAttribute('aria-roledescription', 'key');
    }
  }
}

// Once the page is drawn the keyboard focus is on the first key of the keypad in view, so a screen
// reader says where the person is and what they type reaches the calculator. The focus mark stays off
// until the keyboard moves the focus.
export function focusFirstKey() {
  if (document.activeElement !== document.body && document.activeElement !== null) return;
  const key = [...document.querySelectorAll(`${KEYPAD_SELECTOR} button`)].find((k) => k.offsetParent !== null);
  if (key) key.focus({preventScroll: true, focusVisible: false});
}
