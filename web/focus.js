// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's groups on the page: each group is one Tab stop, at the item the model names, and the
// focus follows the model when the arrow keys move it there. Where the focus goes is the model's
// decision; this only puts it there.
import {FOCUS_GROUPS} from './names.js';

// The item of each shown group that holds the group's Tab stop, as the model last said.
let places = {};

const shown = (element) => element.getClientRects().length > 0;
const shownItems = (group) => [...document.querySelectorAll(FOCUS_GROUPS[group])].filter(shown);

// The group item an element is, by the model's names: {group, index}, or null.
export function focusPlaceOf(element) {
  if (!(element instanceof Element)) return null;
  for (const group of Object.keys(FOCUS_GROUPS)) {
    if (!element.matches(FOCUS_GROUPS[group])) continue;
    const index = shownItems(group).indexOf(element);
    return index < 0 ? null : {group, index};
  }
  return null;
}

// One Tab stop per group. When the model moves a group's stop (the arrow keys) while the focus is in that
// group, the focus goes along; so it does when the item holding it was just greyed (a letter key after F6),
// rather than falling out of the window. A focus put on an item in any other way (a screen reader, a menu
// closing onto its box) stays where it was put. focusedBefore: the focus before the update was drawn.
export function applyFocusGroups(changedPlaces, focusedBefore) {
  const before = places;
  if (changedPlaces) places = changedPlaces;
  const active = document.activeElement;
  const lost = (active === null || active === document.body) && focusedBefore && focusedBefore !== document.body;
  for (const group of Object.keys(FOCUS_GROUPS)) {
    const items = shownItems(group);
    const stop = group in places ? items[places[group]] ?? null : null;
    for (const item of document.querySelectorAll(FOCUS_GROUPS[group])) {
      const tabIndex = item === stop ? 0 : -1;
      if (item.tabIndex !== tabIndex || !item.hasAttribute('tabindex')) item.tabIndex = tabIndex;
    }
    if (!stop || active === stop) continue;
    const moved = before[group] !== places[group] && items.includes(active);
    const greyedHere = lost && focusedBefore.matches(FOCUS_GROUPS[group]);
    if (moved || greyedHere) stop.focus();
  }
}

// The group item an element is, when it is not its group's stop: the focus reached it some other way than
// the keyboard's moves, and the model is told so.
export function placeOffStop(element) {
  const place = focusPlaceOf(element);
  return place && places[place.group] !== place.index ? place : null;
}

// The model hands the keys to a group (after a menu choice: back to the keypad).
export function focusGroup(group) {
  const stop = shownItems(group)[places[group]];
  if (stop) stop.focus();
}
