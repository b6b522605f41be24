// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an update from the interface model. Every text goes in through textContent; nothing the
// model sends is ever read as markup. The page keeps no calculator state of its own.

import {ACTIVE_KEY_CLASS, ANGLE_UNIT_KEY, ANGLE_UNIT_LABELS, BIT_READOUT, CALC_WINDOW, CHAR_READOUT,
        ADD_FORMULA_KEY, CONVERT_AMOUNT_CLASS, CONVERT_AMOUNT_UNBROKEN_CLASS, CONVERT_LABELS,
        CONVERT_UNIT_CLASS, CONVERT_MENUS, CONVERT_ROWS, CONVERT_TRIGGERS, DISPLAY, FORMULA_FIELDS,
        FORMULA_ROWS, GRAPH_CANVAS, GRAPH_FIELDS, GRAPH_TRACE,
        HIGHLIGHT_CLASS, HISTORY_ENTRY_CLASS, HISTORY_ITEM, HISTORY_LIST, HISTORY_PANEL, KEEP_HISTORY_ITEM,
        MEMORY_MARK, MENU, MENU_TOGGLE, MODE_ITEM_SELECTOR, NOTICE, PROG_CONTROLS, RATES_NOTE, RATES_REFRESH, SECOND_KEY,
        SELECT_BOXES, SELECT_CODE_CLASS, SELECT_ITEM_CLASS, SELECT_MENU_CLASS, SELECT_TRIGGER_CLASS,
        TRIG_KEY_CLASS, WORD_BUTTONS}
    from './names.js';
import {applyFocusGroups, focusGroup} from './focus.js';

const byId = (id) => document.getElementById(id);
// Each row of the bit readout is labelled at its first digit, at the first digit of its fifth group
// and at its last digit: position in the readout, label, which edge of the digit it keeps to.
const BIT_LABELS = new Map([[0, ['63', 'label-left']], [16, ['47', 'label-left']], [31, ['32', 'label-right']],
                            [32, ['31', 'label-left']], [48, ['15', 'label-left']], [63, ['0', 'label-right']]]);

const setText = (element, text) => {
  if (element.textContent !== text) element.textContent = text;
};

const element = (tag, className, text) => {
  const node = document.createElement(tag);
  node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
};

// Two rows of eight groups of four cells; cell p shows bit 63 - p, and a click on it toggles that bit.
function drawBits(bits, wordBits, names) {
  const readout = byId(BIT_READOUT);
  if (readout.childElementCount === 0) {
    for (let row = 0; row < 2; row++) {
      const rowNode = element('div', 'bin-row');
      for (let group = 0; group < 8; group++) {
        const groupNode = element('div', 'bin-group');
        for (let cell = 0; cell < 4; cell++) {
          const container = element('div', 'bin-bit-container');
          container.dataset.action = 'toggleBit';
          container.dataset.value = String(63 - (row * 32 + group * 4 + cell));
          // A menu item, as the other controls: its name says whether the bit is set.
          container.setAttribute('role', 'menuitem');
          container.appendChild(element('span', 'bin-bit', '0'));
          const label = BIT_LABELS.get(row * 32 + group * 4 + cell);
          if (label) {
            // The position is in the cell's name; read out with the digit it would merge with it ("063").
            const position = element('span', `bin-bit-label ${label[1]}`, label[0]);
            position.setAttribute('aria-hidden', 'true');
            container.appendChild(position);
          }
          groupNode.appendChild(container);
        }
        rowNode.appendChild(groupNode);
      }
      readout.appendChild(rowNode);
    }
  }
  readout.querySelectorAll('.bin-bit').forEach((digit, i) => setText(digit, bits[i] ?? '0'));
  // Each cell is named by its bit and value; a renamed cell is replaced so that the change is heard.
  readout.querySelectorAll('.bin-bit-container').forEach((cell, i) => {
    renameKey(cell, names[i]);
  });
  // Cells above the word are greyed; the model ignores their clicks.
  readout.querySelectorAll('.bin-bit-container').forEach((cell, i) => {
    cell.classList.toggle('bit-outside', 63 - i >= wordBits);
    cell.setAttribute('aria-disabled', String(63 - i >= wordBits));
  });
}

// Programming mode's controls are menu items: on a focused button, radio or check item a screen reader
// takes typed letters and digits for its own jumps, on a menu item it leaves them to the calculator. A
// menu item carries no checked state, so the name says it: "Base 16, chosen", "Signed view, on".
const chosenName = (control, on) => `${control.dataset.name}${on ? ', chosen' : ''}`;
const switchName = (control, on) => `${control.dataset.name}, ${on ? 'on' : 'off'}`;

function markControl(control, on, name) {
  control.classList.toggle('prog-active', on);
  renameKey(control, name(control, on));
}

function drawProg(prog) {
  for (const id of PROG_CONTROLS) {
    const control = byId(id);
    markControl(control, prog.active.includes(id), control.dataset.action === 'setBase' ? chosenName : switchName);
  }
  for (const key of document.querySelectorAll('.hex-btn')) key.disabled = prog.hexDisabled;
  for (const [bits, id] of Object.entries(WORD_BUTTONS)) markControl(byId(id), prog.wordSize === bits, chosenName);
  for (const [base, text] of Object.entries(prog.bases)) {
    const row = byId(`baseRow${base}`);
    setText(row.querySelector('.base-digits'), text);
    markControl(row, prog.base === Number(base), chosenName);
  }
  drawBits(prog.bits, prog.wordBits, prog.bitNames);
  byId(BIT_READOUT).classList.toggle('hidden', prog.binaryHidden);
  setText(byId(CHAR_READOUT), prog.charText);
  byId(CHAR_READOUT).classList.toggle('hidden', prog.charHidden);
}

function fillMenu(menu, codes) {
  const current = [...menu.children].map((item) => item.dataset.value);
  if (current.length === codes.length && current.every((code, i) => code === codes[i])) return;
  menu.replaceChildren(...codes.map((code) => {
    const item = element('div', SELECT_ITEM_CLASS, code);
    item.dataset.value = code;
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', 'false');
    item.tabIndex = -1;
    return item;
  }));
}

// A focus moved in the same task as other changes would reach a screen reader before them: the web view
// tells the accessibility bus of changed states only after its next rendering update. So the focus moves
// after that update, and the screen reader ends on the focus with its states as they now are (a closed
// menu's box not "expanded", a restored History entry's list not taking the focus back with its new
// selection). It moves only if nothing else has taken it meanwhile: it is still inside `from`, or lost.
// `element` may be a function that finds it then.
function focusAfterUpdate(element, from) {
  requestAnimationFrame(() => setTimeout(() => {
    const active = document.activeElement;
    const free = active === null || active === document.body || from.contains(active);
    const target = typeof element === 'function' ? element() : element;
    if (free && target && target.isConnected && target.offsetParent !== null) target.focus();
  }, 0));
}

const menuAndBox = (menu, box) => ({contains: (node) => node === box || menu.contains(node)});

// A menu the keyboard moves through: the item it has reached is marked and holds the focus, so a screen
// reader follows it. When the menu closes while the focus is in it, the focus goes back to its box. A menu
// opening from its box takes the focus only after the rendering update, as a closing one gives it back:
// the screen reader hears the box "expanded" each time before it reads the list, rather than missing the
// state of a box it has already left. The focus then goes to the item highlighted by that time.
function drawMenu(menu, box, open, highlighted, setShown) {
  const hadFocus = menu.contains(document.activeElement);
  setShown(open);
  for (const item of menu.children) item.classList.toggle(HIGHLIGHT_CLASS, item === highlighted);
  if (open && highlighted && document.activeElement !== highlighted) {
    if (hadFocus) highlighted.focus();
    else focusAfterUpdate(() => menu.querySelector(`.${HIGHLIGHT_CLASS}`), menuAndBox(menu, box));
  }
  if (!open && hadFocus) focusAfterUpdate(box, menu);
}

// What a box shows: the category by name; a unit by its code, kept from the screen reader, which hears the
// unit in full in the box's name instead and would otherwise say the code after it ("CM").
const shownPart = (trigger) => trigger.querySelector(`.${SELECT_CODE_CLASS}`) ?? trigger;

function drawConvert(convert) {
  setText(shownPart(byId(CONVERT_TRIGGERS.category)), convert.categoryTrigger);
  setText(shownPart(byId(CONVERT_TRIGGERS.from)), convert.fromTrigger);
  setText(shownPart(byId(CONVERT_TRIGGERS.to)), convert.toTrigger);
  // A box renamed for its new unit is replaced, so that a screen reader on it hears the change.
  for (const [name, id] of Object.entries(CONVERT_TRIGGERS)) renameKey(byId(id), convert.boxNames[name]);
  if (convert.fromMenu) fillMenu(byId(CONVERT_MENUS.from), convert.fromMenu);  // sent only when changed
  if (convert.toMenu) fillMenu(byId(CONVERT_MENUS.to), convert.toMenu);
  const chosen = {category: convert.category, from: convert.from, to: convert.to};
  for (const [name, id] of Object.entries(SELECT_BOXES)) {
    const box = byId(id);
    const menu = box.querySelector(`.${SELECT_MENU_CLASS}`);
    const trigger = box.querySelector(`.${SELECT_TRIGGER_CLASS}`);
    const open = convert.openMenu === name;
    // An open list's highlighted item is its selected one, as in a native list, so a screen reader moving
    // through it hears each unit alone rather than each but one "not selected"; closed, the chosen one is.
    const selected = open && convert.highlight ? convert.highlight : chosen[name];
    let highlighted = null;
    for (const item of menu.children) {
      // A unit's item shows its code and is named by the unit's full name.
      const unitName = name === 'category' ? undefined : convert.unitNames[item.dataset.value];
      if (unitName !== undefined && item.getAttribute('aria-label') !== unitName) item.setAttribute('aria-label', unitName);
      item.setAttribute('aria-selected', String(item.dataset.value === selected));
      if (open && item.dataset.value === convert.highlight) highlighted = item;
    }
    trigger.setAttribute('aria-expanded', String(open));
    box.classList.toggle('menu-open', convert.raisedBox === name);
    drawMenu(menu, trigger, open, highlighted, (shown) => menu.classList.toggle('open', shown));
  }
  setText(byId(CONVERT_LABELS.from), convert.labels[0]);
  setText(byId(CONVERT_LABELS.to), convert.labels[1]);
  drawAmountAndUnit(byId(CONVERT_ROWS.from), convert.inText);
  drawAmountAndUnit(byId(CONVERT_ROWS.to), convert.outText);
  setText(byId(RATES_NOTE), convert.ratesNote ?? '');
  byId(RATES_NOTE).classList.toggle('hidden', convert.ratesNote === null);
  byId(RATES_REFRESH).classList.toggle('hidden', convert.ratesNote === null);
}

// The smallest size an amount is drawn at to keep it on one line; a longer one (a long typed entry)
// breaks where it must.
const SMALLEST_AMOUNT_PX = 12;

// A converter row, "2.611441910397084e+22 EV": the line breaks only before the unit, and an amount wider
// than the row is drawn smaller rather than broken inside the number.
function drawAmountAndUnit(row, text) {
  if (row.childElementCount === 0) {
    row.textContent = '';
    row.append(element('span', CONVERT_AMOUNT_CLASS), ' ', element('span', CONVERT_UNIT_CLASS));
  }
  const [amount, unit] = row.children;
  const cut = text.lastIndexOf(' ');
  setText(amount, cut < 0 ? text : text.slice(0, cut));
  setText(unit, cut < 0 ? '' : text.slice(cut + 1));
  amount.style.fontSize = '';
  amount.classList.add(CONVERT_AMOUNT_UNBROKEN_CLASS);
  const room = row.clientWidth;
  if (room === 0) return;  // not shown, so not measured
  // Glyph widths do not scale exactly with the size, so the size is narrowed until the amount fits.
  for (let tries = 0; tries < 4; tries++) {
    const width = amount.getBoundingClientRect().width;
    if (width <= room) return;
    const size = parseFloat(getComputedStyle(amount).fontSize);
    const fitted = Math.floor(size * room / width * 10) / 10 - (tries === 0 ? 0 : 0.5);
    if (fitted < SMALLEST_AMOUNT_PX) {
      amount.style.fontSize = `${SMALLEST_AMOUNT_PX}px`;
      amount.classList.remove(CONVERT_AMOUNT_UNBROKEN_CLASS);
      return;
    }
    amount.style.fontSize = `${fitted}px`;
  }
}

// The main menu as the model last said: whether it is open and which item the keyboard has reached.
const mainMenu = {open: false, highlight: null};

function drawMainMenu() {
  const menu = byId(MENU);
  const box = byId(MENU_TOGGLE);
  box.setAttribute('aria-expanded', String(mainMenu.open));
  const highlighted = mainMenu.highlight === null ? null : menu.children[mainMenu.highlight] ?? null;
  drawMenu(menu, box, mainMenu.open, highlighted, (shown) => menu.classList.toggle('hidden', !shown));
}

// While 2nd is on the trigonometric keys name their inverses.
function drawSecond(second) {
  byId(SECOND_KEY).classList.toggle(ACTIVE_KEY_CLASS, second);
  for (const key of document.querySelectorAll(`.${TRIG_KEY_CLASS}`))
    setText(key, second ? key.dataset.secondLabel : key.dataset.label);
}

// A key's spoken name says what it does now. A screen reader hears no change of an element's name, only
// a new element: a key whose name changes is replaced by a copy under the new name, and keeps the focus
// if it had it. The page's listeners are on the document, so the copy works as the key did.
function drawKeyNames(names) {
  for (const [action, value, name] of names) {
    const selector = value === '' ? `[data-action="${action}"]:not([data-value])`
                                  : `[data-action="${action}"][data-value="${CSS.escape(value)}"]`;
    for (const key of document.querySelectorAll(selector)) renameKey(key, name);
  }
}

function renameKey(key, name) {
  if (key.getAttribute('aria-label') === name) return;
  const renamed = key.cloneNode(true);
  renamed.setAttribute('aria-label', name);
  const focused = document.activeElement === key;
  key.replaceWith(renamed);
  if (focused) renamed.focus();
}

// The theme's colour for a part of the plot: the canvas's --graph-paper, --graph-guide, --graph-curve,
// --graph-trace.
function plotColour(canvas, part) {
  return getComputedStyle(canvas).getPropertyValue(`--graph-${part}`).trim();
}

function stroke(context, style) {
  context.strokeStyle = plotColour(context.canvas, style.stroke);
  context.lineWidth = style.lineWidth;
  context.setLineDash(style.dash);
  context.stroke();
  context.setLineDash([]);
}

// A bound field is 32 pixels wide but widens to show a longer bound ("-1000") whole.
export function fitBoundField(field) {
  if (field.classList.contains('bound-field')) field.style.width = `max(32px, ${field.value.length + 1}ch)`;
}

function drawGraph(graph, fieldIsBeingEdited) {
  for (const [member, id] of Object.entries(GRAPH_FIELDS)) {
    const field = byId(id);
    // The field being typed in keeps its text (and caret) until the model has seen every edit.
    if (!fieldIsBeingEdited(id) && field.value !== graph[member]) field.value = graph[member];
    fitBoundField(field);
  }
  const count = graph.formulas.length;
  FORMULA_ROWS.forEach((row, i) => row && byId(row).classList.toggle('hidden', i >= count));
  graph.formulas.forEach((formula, i) => {
    byId(FORMULA_FIELDS[i]).classList.toggle('formula-failed', formula.failed);
    byId(FORMULA_FIELDS[i]).setAttribute('aria-invalid', String(formula.failed));
  });
  const add = byId(ADD_FORMULA_KEY);
  add.disabled = count >= FORMULA_FIELDS.length;
  if (!add.disabled) add.dataset.value = String(count);  // the new formula's place: after the others
  const trace = graph.trace;
  setText(byId(GRAPH_TRACE), trace === null ? '' : `${graph.formulas[trace.curve].style}: x = ${trace.x}, y = ${trace.y}`);
  const drawing = graph.drawing;
  if (!drawing) return;
  // One backing pixel per device pixel: on a HiDPI screen the plot stays as sharp as the rest.
  const canvas = byId(GRAPH_CANVAS);
  const ratio = window.devicePixelRatio || 1;
  const backingWidth = Math.round(drawing.width * ratio);
  const backingHeight = Math.round(drawing.height * ratio);
  if (canvas.width !== backingWidth || canvas.height !== backingHeight) {
    canvas.width = backingWidth;
    canvas.height = backingHeight;
  }
  const context = canvas.getContext('2d');
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.fillStyle = plotColour(canvas, 'paper');
  context.fillRect(0, 0, drawing.width, drawing.height);
  context.beginPath();
  for (const [x1, y1, x2, y2] of drawing.guides) {
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
  }
  stroke(context, drawing.guideStyle);
  context.beginPath();
  for (const piece of graph.pieces) {
    piece.forEach(([x, y], i) => (i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
  }
  stroke(context, drawing.curveStyle);
  for (const curve of graph.furtherCurves) {
    context.beginPath();
    for (const piece of curve.pieces) {
      piece.forEach(([x, y], i) => (i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
    }
    stroke(context, curve.style);
  }
  context.beginPath();
  for (const [x1, y1, x2, y2] of drawing.traceMark) {
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
  }
  stroke(context, drawing.traceStyle);
}

function drawHistoryEdit({start, remove, insert}) {
  const list = byId(HISTORY_LIST);
  for (let i = 0; i < remove; i++) list.children[start].remove();
  const fragment = document.createDocumentFragment();
  for (const shown of insert) {
    const entry = element('div', HISTORY_ENTRY_CLASS, shown);
    entry.setAttribute('role', 'option');
    entry.setAttribute('aria-selected', 'false');
    entry.tabIndex = -1;  // the keyboard's highlight holds the focus on it
    fragment.appendChild(entry);
  }
  list.insertBefore(fragment, list.children[start] ?? null);
}

function drawHistorySelection(index) {
  const list = byId(HISTORY_LIST);
  for (const selected of list.querySelectorAll(`.${HISTORY_ENTRY_CLASS}.selected`)) {
    selected.classList.remove('selected');
    selected.setAttribute('aria-selected', 'false');
  }
  if (index !== null && list.children[index]) {
    list.children[index].classList.add('selected');
    list.children[index].setAttribute('aria-selected', 'true');
  }
}

// The History entry the keyboard has reached, as the model last said. It is marked and holds the focus, so
// a screen reader follows it; when the highlight goes while the focus is in the list (Escape, a restore,
// a click elsewhere), the focus goes back to the entry and the keys are the calculator's again.
let historyHighlight = null;

function drawHistoryHighlight() {
  const list = byId(HISTORY_LIST);
  const highlighted = historyHighlight === null ? null : list.children[historyHighlight] ?? null;
  for (const marked of list.querySelectorAll(`.${HIGHLIGHT_CLASS}`)) {
    if (marked !== highlighted) marked.classList.remove(HIGHLIGHT_CLASS);
  }
  if (highlighted) {
    highlighted.classList.add(HIGHLIGHT_CLASS);
    if (document.activeElement !== highlighted) highlighted.focus();
    highlighted.scrollIntoView({block: 'nearest'});
  } else if (list.contains(document.activeElement)) {
    // Back to the entry, where typed keys reach the calculator; a mode that hides it leaves the focus
    // with the page.
    const entry = byId(DISPLAY);
    if (entry.offsetParent !== null) focusAfterUpdate(entry, list);
    else document.activeElement.blur();
  }
}

export function render(update, fieldIsBeingEdited) {
  const changed = update.changed;
  const focusedBefore = document.activeElement;
  if ('calcWindowClass' in changed) byId(CALC_WINDOW).className = changed.calcWindowClass;
  if ('display' in changed) setText(byId(DISPLAY), changed.display);
  if ('mode' in changed) {
    for (const item of byId(MENU).querySelectorAll(MODE_ITEM_SELECTOR))
      item.setAttribute('aria-checked', String(item.dataset.value === changed.mode));
  }
  if ('menuOpen' in changed) mainMenu.open = changed.menuOpen;
  if ('menuHighlight' in changed) mainMenu.highlight = changed.menuHighlight;
  if ('menuOpen' in changed || 'menuHighlight' in changed) drawMainMenu();
  if ('historyOpen' in changed) {
    // A panel closed while the focus is in it (its "<" box from the keyboard) hands the focus to the menu
    // box, which opens it again, rather than to nowhere.
    const panel = byId(HISTORY_PANEL);
    if (!changed.historyOpen && panel.contains(document.activeElement)) byId(MENU_TOGGLE).focus();
    panel.classList.toggle('open', changed.historyOpen);
    byId(HISTORY_ITEM).setAttribute('aria-checked', String(changed.historyOpen));
  }
  if ('memory' in changed) byId(MEMORY_MARK).classList.toggle('hidden', changed.memory === null);
  if ('second' in changed) drawSecond(changed.second);
  if ('angleUnit' in changed) setText(byId(ANGLE_UNIT_KEY), ANGLE_UNIT_LABELS[changed.angleUnit]);
  if ('keyNames' in changed) drawKeyNames(changed.keyNames);
  if ('keepHistory' in changed) byId(KEEP_HISTORY_ITEM).setAttribute('aria-checked', String(changed.keepHistory));
  if ('notice' in changed) {
    setText(byId(NOTICE), changed.notice ?? '');
    byId(NOTICE).classList.toggle('hidden', changed.notice === null);
  }
  if ('prog' in changed) drawProg(changed.prog);
  if ('convert' in changed) drawConvert(changed.convert);
  if ('graph' in changed) drawGraph(changed.graph, fieldIsBeingEdited);
  if (update.historyEdit) drawHistoryEdit(update.historyEdit);
  if ('historySelected' in update) drawHistorySelection(update.historySelected);
  if ('historyHighlight' in changed) historyHighlight = changed.historyHighlight;
  if ('historyHighlight' in changed || update.historyEdit) drawHistoryHighlight();
  // Last, once every element the groups hold is drawn and shown.
  applyFocusGroups(changed.focusGroups, focusedBefore);
  if (update.effects.focus) focusGroup(update.effects.focus);
  // The model's diagnostics belong in this page's console, and nowhere else.
  for (const line of update.effects.console) console.error(line);
}
