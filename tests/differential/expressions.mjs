// SPDX-License-Identifier: GPL-3.0-or-later
// Checks ExpressionEvaluator (through vantrel-eval) against JavaScript on random texts built from the part
// of the calculator's expression language that is also JavaScript with the same meaning: numbers, NaN,
// Infinity, Math.PI, Math.E, Math.sqrt, parentheses, + - * / % ** & | ^ ~ << >>. Strict mode makes
// "05" and "08" errors in JavaScript too. Texts are mutated (tokens dropped, doubled, inserted, swapped) so
// the failures are compared as well. Math.sqrt and the "**" cases used have exact or correctly rounded
// results, so no tolerance is needed. The texts come only from the token lists below.
// Usage: node expressions.mjs path/to/vantrel-eval   (VANTREL_SEED=n repeats a run)
import { seededRandom, runEval, report } from './harness.mjs';

const binary = process.argv[2];
const random = seededRandom('expressions');

// Arithmetic twice as often as the bit operators, whose 32-bit results hide most differences.
const binaryOperators = ['+', '-', '*', '/', '%', '+', '-', '*', '/', '%', '&', '|', '^', '<<', '>>'];
const constants = ['NaN', 'Infinity', 'Math.PI', 'Math.E', 'Error', 'Math.PI', 'Math.E'];

function numberToken() {
  switch (random.int(0, 8)) {
    case 0: return random.digits(random.int(1, 3)); // may begin with 0: "05" fails in both
    case 1: return String(random.int(0, 1000));
    case 2: return `${random.int(0, 99)}.${random.digits(random.int(0, 3))}`;
    case 3: return `.${random.digits(random.int(1, 3))}`;
    case 4: return `${random.int(0, 9)}${random.pick(['e', 'E'])}${random.pick(['', '+', '-'])}${random.int(0, 30)}`;
    case 5: return String(Math.abs(random.float() * 10 ** random.int(-8, 25)));
    case 6: return random.pick(['4294967296', '2147483648', '2147483647', '1e20', '1e308', '1e400', '5e-324', '0', '0.0', '0e5']);
    default: return String(random.int(0, 40));
  }
}

// "**" with operands whose powers both libm and V8 get exactly right: exact powers, special values, and
// x ** 0.5, which both round correctly.
const inParentheses = (...tokens) => ['(', ...tokens, ')'];
const basesForAnyExponent = [['2'], ['4'], ['0.5'], ['0'], ['1'], ['NaN'], ['Infinity'], inParentheses('-', '2'),
  inParentheses('-', '0'), inParentheses('-', '1'), inParentheses('-', 'Infinity')];
const basesForWholeExponents = [...basesForAnyExponent, ['3'], ['7'], ['10'], inParentheses('-', '3'),
  ['-', '5'], ['~', '5'], ['+', '2']]; // a prefix form on the left of "**" fails in both
function powerTokens() {
  const exponent = random.pick([['0'], ['1'], ['2'], ['3'], ['5'], ['10'], ['NaN'], ['Infinity'], ['-', 'Infinity'],
    ['0.5'], ['-', '1'], ['-', '2'], ['-', '3']]);
  const whole = /^\d+$/.test(exponent[0]);
  const exactForAnyExponent = !whole || random.chance(0.5);
  const tokens = [...random.pick(exactForAnyExponent ? basesForAnyExponent : basesForWholeExponents), '**', ...exponent];
  // A chain raises the exponent first (2 ** 3 ** 2 is 2 ** 9), so only powers of two stay exact; after a
  // prefixed exponent (2 ** -2 ** 2) the chain fails in both.
  if ((exponent[0] === '-' || (whole && exactForAnyExponent)) && random.chance(0.3)) tokens.push('**', random.pick(['2', '0', '3']));
  return tokens;
}

function operand(depth, afterPrefix) {
  const choice = depth > 3 ? random.int(0, 1) : random.int(0, afterPrefix && random.chance(0.9) ? 4 : 5);
  if (choice === 0) return [numberToken()];
  if (choice === 1) return [random.pick(constants)];
  if (choice === 2 || choice === 3) return ['(', ...expression(depth + 1), ')'];
  if (choice === 4) return ['Math.sqrt(', ...expression(depth + 1), ')'];
  return powerTokens();
}

function prefixed(depth, afterPrefix = false) {
  if (random.chance(0.75)) return operand(depth, afterPrefix);
  return [random.pick(['-', '+', '~']), ...prefixed(depth + 1, true)];
}

function expression(depth) {
  const tokens = prefixed(depth);
  for (let n = depth > 3 ? 0 : random.int(0, 2); n > 0; n--) tokens.push(random.pick(binaryOperators), ...prefixed(depth));
  return tokens;
}

function mutate(tokens) {
  const at = random.int(0, tokens.length - 1);
  switch (random.int(0, 3)) {
    case 0: tokens.splice(at, 1); break;
    case 1: tokens.splice(at, 0, tokens[at]); break;
    case 2: tokens.splice(at, 0, random.pick(['(', ')', '+', '-', '*', '~', '5', '.5', 'NaN', '<<', '%', '0'])); break;
    default: if (at + 1 < tokens.length) [tokens[at], tokens[at + 1]] = [tokens[at + 1], tokens[at]];
  }
}

// Token pairs that written together mean something else in JavaScript (comments, && and ||, Math.E0 is
// undefined there, not an error), or would make a power outside the exact ones above ("*" "*" -> "**",
// 0.5 3 -> 0.53).
function mustSeparate(left, right) {
  const last = left.at(-1);
  const first = right[0];
  return (last === '/' && (first === '/' || first === '*')) || (last === '*' && first === '*') ||
    (last === '&' && first === '&') ||
    (last === '|' && first === '|') || (/[A-Za-z0-9.]/.test(last) && /[A-Za-z0-9.]/.test(first));
}

// A "/" where an operand belongs starts a regular expression in JavaScript; here it is simply a failure.
const operandPlace = new Set([...binaryOperators, '**', '(', 'Math.sqrt(', '~']);
const slashInOperandPlace = (tokens) => tokens.some((t, i) => t === '/' && (i === 0 || operandPlace.has(tokens[i - 1])));

function join(tokens, forJavaScript) {
  let text = '';
  tokens.forEach((token, i) => {
    const gap = separators[i];
    text += (i > 0 && gap === '' && mustSeparate(tokens[i - 1], token) ? ' ' : gap) + (forJavaScript && token === 'Error' ? 'NaN' : token);
  });
  return text;
}

// The value JavaScript gives, written as String() writes it; "failure" for an error or a non-number.
function javaScriptAnswer(text) {
  if (/Math\.sqrt\(\s*\)/.test(text)) return 'failure'; // an empty call is NaN in JavaScript
  try {
    const value = (0, eval)(`"use strict";${text}`);
    return typeof value === 'number' ? String(value) : 'failure';
  } catch {
    return 'failure';
  }
}

let separators;
const lines = [];
const expected = [];
for (let i = 0; i < 20000; i++) {
  const tokens = expression(0);
  // Powers are left whole: a mutation could turn them into inexact ones (2 ** 0.5 -> 2 ** -0.5).
  const mutations = tokens.includes('**') ? 0 : random.chance(0.3) ? random.int(1, 2) : 0;
  for (let m = mutations; m > 0 && tokens.length > 0; m--) mutate(tokens);
  separators = tokens.map(() => (random.chance(0.4) ? '' : random.pick([' ', ' ', ' ', '  ', '\t', '\u00a0', '\u2003', '\u3000'])));
  lines.push(join(tokens, false));
  expected.push(slashInOperandPlace(tokens) ? 'failure' : javaScriptAnswer(join(tokens, true)));
}

report('expressions', lines, runEval(binary, lines), expected, random.seed);
