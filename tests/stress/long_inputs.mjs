// SPDX-License-Identifier: GPL-3.0-or-later
// Very long texts through vantrel-eval: deep nesting must fail cleanly (never overflow the stack), long
// sums and long numerals must be read in linear time and rounded correctly.
// Usage: node long_inputs.mjs path/to/vantrel-eval
import { runEval, report } from '../differential/harness.mjs';

const binary = process.argv[2];
const million = 1_000_000;

let sqrtChain = 16;
for (let i = 0; i < 100; i++) sqrtChain = Math.sqrt(sqrtChain);

const cases = [
  // Nesting far beyond any limit fails; modest nesting works.
  ['('.repeat(million), 'failure'],
  ['('.repeat(million) + '1' + ')'.repeat(million), 'failure'],
  ['(-'.repeat(100_000) + '1' + ')'.repeat(100_000), 'failure'],
  ['1+' + '('.repeat(million), 'failure'],
  ['('.repeat(200) + '1' + ')'.repeat(200), '1'],
  ['- '.repeat(million) + '5', 'failure'],
  ['- '.repeat(200) + '5', '5'],
  ['~'.repeat(million) + '5', 'failure'],
  ['~'.repeat(200) + '5', '5'],
  ['-'.repeat(million) + '5', 'failure'],
  ['Math.sqrt('.repeat(100_000) + '16' + ')'.repeat(100_000), 'failure'],
  ['Math.sqrt('.repeat(100) + '16' + ')'.repeat(100), String(sqrtChain)],
  // A chain of "**" groups from the right: deep chains may fail, but must not crash.
  ['2**'.repeat(200) + '1', 'Infinity'],
  ['2**'.repeat(500_000) + '1', ['Infinity', 'failure']],
  // Long flat texts.
  ['1+'.repeat(500_000) + '1', '500001'],
  ['1-'.repeat(500_000) + '1', '-499999'],
  ['1&'.repeat(500_000) + '1', '1'],
  ['Math.PI'.repeat(200_000), 'failure'],
  [' '.repeat(million) + '5', '5'],
  ['\u3000'.repeat(300_000) + '5' + '\t'.repeat(300_000), '5'],
  // Long numerals, rounded from all their digits.
  ['1'.repeat(million), 'Infinity'],
  ['0.' + '0'.repeat(million) + '1', '0'],
  ['1' + '0'.repeat(million) + 'e-1000000', '1'],
  ['0.' + '0'.repeat(million) + '1e1000001', '1'],
  ['9007199254740993.' + '0'.repeat(million), '9007199254740992'],
  ['9007199254740993.' + '0'.repeat(million) + '1', '9007199254740994'],
  ['1e' + '9'.repeat(million), 'Infinity'],
  ['1e-' + '9'.repeat(million), '0'],
  ['0e' + '9'.repeat(million), '0'],
];

const lines = [];
const expected = [];
for (const [text, answer] of cases) {
  lines.push(text);
  expected.push(answer);
  // The same text through the leading-number reader: only numerals and white space read as numbers.
  lines.push(`:parse ${text}`);
  expected.push(String(parseFloat(text)));
}
lines.push(':trim 1.' + '0'.repeat(million), ':trim 1' + '0'.repeat(million));
expected.push('1', '1' + '0'.repeat(million));

report('long_inputs', lines, runEval(binary, lines), expected);
