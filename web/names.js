// SPDX-License-Identifier: GPL-3.0-or-later
// The page's element ids for what the interface model states, written once for app.js and render.js.
// The model speaks of fields, boxes and controls by these names (src/ui/PageNames.cpp holds its side).

// The graphing fields, by the snapshot's graph member that holds each one's text.
export const GRAPH_FIELDS = {eqLeft: 'graphEqLeft', eqRight: 'graphEqRight', xMin: 'gXMin', xMax: 'gXMax',
                             yMin: 'gYMin', yMax: 'gYMax', eqLeft2: 'graphEqLeft2', eqRight2: 'graphEqRight2',
                             eqLeft3: 'graphEqLeft3', eqRight3: 'graphEqRight3'};
export const GRAPH_FIELD_IDS = new Set(Object.values(GRAPH_FIELDS));

// The converter's select boxes, by the name the events and the snapshot give them.
export const SELECT_BOXES = {category: 'convCategoryBox', from: 'convFromBox', to: 'convToBox'};
export const selectBoxNameOf = (id) =>
  Object.keys(SELECT_BOXES).find((name) => SELECT_BOXES[name] === id);

// The other controls that take the keyboard focus, by the name the keys give them: the window's boxes and
// the History list (whose entries hold the focus for it while the keyboard moves through them).
export const CONTROLS = {close: 'closeBox', minimize: 'minimizeBox', closeHistory: 'historyCloseBox',
                         historyList: 'historyList'};
export const controlNameOf = (element) =>
  Object.keys(CONTROLS).find((name) => element.closest(`#${CONTROLS[name]}`) !== null) ?? null;

// The keyboard's groups, by the names the model gives them: the selector of each group's items. Tab stops
// once in each group, at the item the model names; the arrow keys move within it. A group's items are
// counted among those shown, in the page's order.
export const FOCUS_GROUPS = {
  titleBar: '#closeBox, #minimizeBox, #menuToggle',
  progControls: '#progControlsRow .prog-control',
  progWord: '#progWordRow .prog-control',
  progBases: '#progBases .base-row',
  progBits: '#binaryDisplay .bin-bit-container',
  keypad: '.keypad > .key',
  graphView: '.graph-view-keys > .view-key',
  historyFooter: '.history-footer > .key',
};

// Programming mode's controls that can carry the active mark (the snapshot lists the marked ones).
export const PROG_CONTROLS = ['btnCharAscii', 'btnCharUnicode', 'btnToggleBin', 'btnBase2', 'btnBase8',
                              'btnBase10', 'btnBase16', 'btnSigned'];
// The word-size buttons, lit from the snapshot's word size.
export const WORD_BUTTONS = {64: 'btnWord64', 32: 'btnWord32', 16: 'btnWord16', 8: 'btnWord8'};

export const HISTORY_PANEL = 'historyDrawer';
export const HISTORY_LIST = 'historyList';
export const HISTORY_ENTRY_CLASS = 'history-entry';
export const SELECT_BOX_CLASS = 'custom-select';
export const SELECT_TRIGGER_CLASS = 'select-trigger';
export const SELECT_MENU_CLASS = 'select-menu';
export const SELECT_ITEM_CLASS = 'select-item';
// A unit box's shown code, which its name says in full.
export const SELECT_CODE_CLASS = 'select-code';
// The item of an open menu that the keyboard has reached.
export const HIGHLIGHT_CLASS = 'highlighted';
// The main menu's name where the keys name the drop-down holding the focus (the select boxes go by theirs).
export const MAIN_MENU_DROP_DOWN = 'menu';

// The elements the renderer draws the rest of the model's state into.
export const CALC_WINDOW = 'calcWindow';
export const DISPLAY = 'display';
export const MENU = 'appMenu';
export const MENU_TOGGLE = 'menuToggle';
export const BIT_READOUT = 'binaryDisplay';
export const CHAR_READOUT = 'charDisplay';
export const GRAPH_CANVAS = 'graphCanvas';
// The graph itself as the keys name its focus; the rows of the formulas in order (the first is always
// shown), their right fields, the key that adds one, and the line under the graph that reads the trace.
export const GRAPH_FOCUS = 'graph';
export const FORMULA_ROWS = [null, 'graphRow2', 'graphRow3'];
export const FORMULA_FIELDS = ['graphEqRight', 'graphEqRight2', 'graphEqRight3'];
export const ADD_FORMULA_KEY = 'addFormulaKey';
export const GRAPH_TRACE = 'graphTrace';
// The converter's parts, by the name the snapshot gives each select box and row.
export const CONVERT_TRIGGERS = {category: 'convCategoryTrigger', from: 'convFromTrigger',
                                 to: 'convToTrigger'};
export const CONVERT_MENUS = {from: 'convFromMenu', to: 'convToMenu'};
export const CONVERT_LABELS = {from: 'convLabelFrom', to: 'convLabelTo'};
export const CONVERT_ROWS = {from: 'convDisplayFrom', to: 'convDisplayTo'};
// Each row's amount and unit, drawn apart so that a line breaks only between them.
export const CONVERT_AMOUNT_CLASS = 'inout-amount';
export const CONVERT_UNIT_CLASS = 'inout-unit';
export const CONVERT_AMOUNT_UNBROKEN_CLASS = 'inout-amount-whole';
// The scientific keypad's keys that follow the model's state, and the marks it shows.
export const MEMORY_MARK = 'memoryMark';
export const SECOND_KEY = 'secondKey';
export const ANGLE_UNIT_KEY = 'angleUnitKey';
export const ANGLE_UNIT_LABELS = {rad: 'Rad', deg: 'Deg'};
export const TRIG_KEY_CLASS = 'trig-key';
export const ACTIVE_KEY_CLASS = 'key-active';
export const KEEP_HISTORY_ITEM = 'keepHistoryItem';
export const HISTORY_ITEM = 'historyItem';
export const MODE_ITEM_SELECTOR = '[data-action="setMode"]';  // the main menu's mode items
export const RATES_NOTE = 'ratesNote';
export const RATES_REFRESH = 'ratesRefresh';
export const NOTICE = 'notice';
