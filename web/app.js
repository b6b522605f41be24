// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the calculator: it reports what the user does to the host and draws the
// updates that come back. All behaviour lives in the host's interface model.
import {controlNameOf, GRAPH_CANVAS, GRAPH_FIELD_IDS, GRAPH_FOCUS, HISTORY_ENTRY_CLASS, HISTORY_LIST, HISTORY_PANEL, MAIN_MENU_DROP_DOWN, MENU,
        MENU_TOGGLE, SELECT_BOX_CLASS, SELECT_ITEM_CLASS, selectBoxNameOf} from './names.js';
import {focusPlaceOf, placeOffStop} from './focus.js';
import {focusEntry, markKeypads} from './keypad.js';
import {fitBoundField, render} from './render.js';

const host = window.vantrelHost;

// Which focus takes which key, as the model's first update gives it: the keys to keep from the fields and
// the host (withheld), and the named keys to send at all (read; every key named by one character is sent).
// The decision has to be made here, synchronously, while the key event is still being dispatched. Until
// the table has come the host takes the keys itself.
let keyTables = null;

// Edits sent but not yet answered, per field: such a field keeps what the user is typing.
const editsInFlight = new Map();
const fieldIsBeingEdited = (id) => (editsInFlight.get(id) ?? 0) > 0;

// Every update arrives through the host's one ordered channel, whoever sent the event.
function receive(update) {
  const {keyWithholding, keyReading} = update.changed;
  const first = keyTables === null && keyWithholding && keyReading;
  if (keyWithholding && keyReading) keyTables = {withheld: keyWithholding, read: keyReading};
  render(update, fieldIsBeingEdited);
  if (first) focusEntry();
}

function send(event) {
  return host.sendEvent(event).catch((error) => console.error('Interface event refused:', error.message));
}

const focusedField = () => {
  const active = document.activeElement;
  return active && GRAPH_FIELD_IDS.has(active.id) ? active.id : null;
};

// The drop-down holding the keyboard focus, on its box or on an item of its open menu: the main menu or
// a select box, by the name the model knows it by.
const focusedDropDown = () => {
  const active = document.activeElement;
  if (!(active instanceof Element)) return null;
  if (active.closest(`#${MENU_TOGGLE}, #${MENU}`)) return MAIN_MENU_DROP_DOWN;
  const box = active.closest(`.${SELECT_BOX_CLASS}`);
  return (box && selectBoxNameOf(box.id)) ?? null;
};

// The window's box or the History list holding the keyboard focus, by the name the model knows it by.
const focusedControl = () => {
  const active = document.activeElement;
  return active instanceof Element ? controlNameOf(active) : null;
};

// Whether one of the model's key tables lists the key for where the focus is.
const listedFor = (table, key, field, dropDown, control, onGraph, place) =>
  table.always.includes(key) || (field === null && table.whenNoFieldFocus.includes(key)) ||
      (dropDown !== null && table.whenDropDownFocus.includes(key)) ||
      (control !== null && (table.whenControlFocus[control] ?? []).includes(key)) ||
      (place !== null && (table.whenGroupFocus[place.group] ?? []).includes(key)) ||
      (onGraph && table.whenGraphFocus.includes(key));
const graphFocused = () => document.activeElement?.id === GRAPH_CANVAS;

document.addEventListener('click', (event) => {
  if (!(event.target instanceof Element)) return;
  const target = event.target;
  const box = target.closest(`.${SELECT_BOX_CLASS}`);
  const boxName = box && selectBoxNameOf(box.id);
  if (boxName) {
    // The converter's select boxes handle their own clicks.
    const item = target.closest(`.${SELECT_ITEM_CLASS}`);
    send({select: item ? {box: boxName, item: item.dataset.value} : {box: boxName}});
    return;
  }
  const entry = target.closest(`.${HISTORY_ENTRY_CLASS}`);
  if (entry) {
    send({history: [...entry.parentElement.children].indexOf(entry)});
    return;
  }
  const inHistory = target.closest(`#${HISTORY_PANEL}`) !== null;
  const actionElement = target.closest('[data-action]');
  if (!actionElement) {
    send({click: null, inHistory});
    return;
  }
  const click = {action: actionElement.dataset.action, inHistory};
  if (actionElement.dataset.value !== undefined) click.value = actionElement.dataset.value;
  // A button pressed with Space (or a screen reader's activation) clicks with no pointer count; the model
  // then decides where the keys go when the press hides the key.
  if (event.detail === 0) click.keyboard = true;
  send({click});
});

// A pointer press leaves the keyboard focus where it was: a key that kept it would be pressed again by
// the Space bar, a select box that kept it would take Enter from "=", and a graphing field keeps it while
// the keypad types into it.
document.addEventListener('mousedown', (event) => {
  const target = event.target;
  if (!(target instanceof Element)) return;
  if (target.id === HISTORY_LIST && event.offsetX >= target.clientWidth) {
    // A press on the History list's scroll bar must still drag it, but leaves the keyboard where a click
    // leaves it: the focus the press gives the list is taken back at once.
    const giveBack = () => target.blur();
    target.addEventListener('focus', giveBack, {once: true});
    setTimeout(() => target.removeEventListener('focus', giveBack), 0);
    return;
  }
  if (target.id === GRAPH_CANVAS) {
    // A press on the graph gives it the keys (trace, zoom, pan) and grabs the plane for a drag.
    event.preventDefault();
    target.focus();
    sendPointer({kind: 'press', ...placeOn(event)});
    return;
  }
  if (target.closest('button, [data-action], [tabindex]')) event.preventDefault();
});

// The pointer over the graph, in the drawn graph's own pixels; the model works out the rest. Reports go
// one at a time: while one is on its way, a later move or drag replaces the one waiting (only where the
// pointer is now matters), while a press, a wheel step or a leave is never dropped.
let pointerInFlight = false;
const waitingPointers = [];
const replaceable = (pointer) => pointer.kind === 'move' || pointer.kind === 'drag';
function sendPointer(pointer) {
  if (pointerInFlight) {
    const last = waitingPointers.at(-1);
    if (last && replaceable(last) && last.kind === pointer.kind) waitingPointers.pop();
    waitingPointers.push(pointer);
    return;
  }
  pointerInFlight = true;
  send({pointer}).finally(() => {
    pointerInFlight = false;
    const next = waitingPointers.shift();
    if (next) sendPointer(next);
  });
}

const canvas = document.getElementById(GRAPH_CANVAS);
const placeOn = (event) => ({x: event.offsetX, y: event.offsetY, width: canvas.clientWidth,
                             height: canvas.clientHeight});
canvas.addEventListener('mousemove', (event) => {
  if ((event.buttons & 1) !== 0) {
    sendPointer({kind: 'drag', ...placeOn(event)});
  } else {
    sendPointer({kind: 'move', ...placeOn(event)});
  }
});
canvas.addEventListener('mouseleave', () => sendPointer({kind: 'leave'}));
canvas.addEventListener('wheel', (event) => {
  event.preventDefault();
  sendPointer({kind: 'wheel', ...placeOn(event), deltaY: event.deltaY});
}, {passive: false});
canvas.addEventListener('focus', () => send({focus: GRAPH_FOCUS}));

// Ctrl+C and Ctrl+V copy and paste the calculator's own text; a focused graphing field keeps its own
// clipboard. The host moves the text to and from the desktop's clipboard.
const CLIPBOARD_KEYS = {c: {copy: {}}, v: {paste: {}}};

const MODIFIER_KEYS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta']);
// A key the calculator reads is handled here, and nothing else may handle it again: a key the page
// leaves unhandled goes back to the window, whose accessibility bridge reports it to the screen reader a
// second time. A graphing field types its own characters; Space presses the focused key and Tab moves the
// focus, which is their own default.
const takenWhole = (key, field) => field === null && key !== ' ' && key !== 'Tab';

document.addEventListener('keydown', (event) => {
  const key = event.key;
  const clipboardEvent = CLIPBOARD_KEYS[key.toLowerCase()];
  if (event.ctrlKey && !event.altKey && !event.metaKey && clipboardEvent) {
    if (focusedField() !== null) return;
    event.preventDefault();
    send(clipboardEvent);
    return;
  }
  if (keyTables === null) return;
  const field = focusedField();
  const dropDown = field === null ? focusedDropDown() : null;
  const control = field === null && dropDown === null ? focusedControl() : null;
  const onGraph = field === null && dropDown === null && control === null && graphFocused();
  // A window box or the menu box is a group item as well.
  const place = field === null && !onGraph ? focusPlaceOf(document.activeElement) : null;
  if (!/^.$/u.test(key) && !listedFor(keyTables.read, key, field, dropDown, control, onGraph, place)) {
    // A lone modifier is the calculator's too: left unhandled, the window would report it a second time.
    if (MODIFIER_KEYS.has(key)) event.preventDefault();
    return;
  }
  if (listedFor(keyTables.withheld, key, field, dropDown, control, onGraph, place) || takenWhole(key, field)) {
    event.preventDefault();
  }
  if (field !== null) send({key, focus: field});
  else if (onGraph) send({key, focus: GRAPH_FOCUS, shift: event.shiftKey});
  else if (dropDown !== null) send({key, dropDown, ...place});
  else if (control !== null) send({key, control, ...place});
  else send({key, ...place});
});

// Coming back to the window (Alt+Tab, or the window activated), a screen reader names the window but
// hears nothing of the page, which does not report its focus again: the reader says only the window. So
// the focused element is given the focus again, and the reader hears where the focus is, as it does in a
// native window. The web view tells the accessibility bus of a focus change only at its next rendering
// update, so the focus leaves for one update and comes back at the next; unless something else has taken
// it meanwhile. The page's own focus handlers do not see the round trip: for the model nothing happened.
let refocused = null;
for (const type of ['focus', 'blur', 'focusin', 'focusout']) {
  window.addEventListener(type, (event) => {
    if (refocused !== null && event.target === refocused) event.stopImmediatePropagation();
  }, true);
}
const afterUpdate = (then) => requestAnimationFrame(() => setTimeout(then, 0));
window.addEventListener('focus', (event) => {
  if (event.target !== window || refocused !== null) return;
  afterUpdate(() => {
    const active = document.activeElement;
    const nothingFocused = !(active instanceof HTMLElement) || active === document.body;
    if (refocused !== null || !document.hasFocus() || nothingFocused) return;
    const visible = active.matches(':focus-visible');
    refocused = active;
    active.blur();
    afterUpdate(() => {
      const now = document.activeElement;
      if ((now === null || now === document.body) && active.isConnected) {
        active.focus({preventScroll: true, focusVisible: visible});
      }
      refocused = null;
    });
  });
});

document.addEventListener('focusin', (event) => {
  if (GRAPH_FIELD_IDS.has(event.target.id)) {
    send({focus: event.target.id});
    return;
  }
  const place = placeOffStop(event.target);
  if (place) send({focus: place});
});

document.addEventListener('focusout', (event) => {
  if (GRAPH_FIELD_IDS.has(event.target.id)) send({focus: null});
});

document.addEventListener('input', (event) => {
  const field = event.target;
  if (!GRAPH_FIELD_IDS.has(field.id)) return;
  fitBoundField(field);
  editsInFlight.set(field.id, (editsInFlight.get(field.id) ?? 0) + 1);
  send({edit: {field: field.id, text: field.value}})
      .finally(() => editsInFlight.set(field.id, editsInFlight.get(field.id) - 1));
});


markKeypads();
host.onMessage(receive);
send({start: {}});
