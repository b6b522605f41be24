// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the tests that drive vantrel-eval over its line protocol: a seeded random source,
// the one-batch run, and the report of mismatches.
import { spawnSync } from 'node:child_process';
import { randomInt } from 'node:crypto';

// A seeded 32-bit generator (mulberry32): small, fast and the same on every Node version.
export function seededRandom(testName) {
  const fromEnv = process.env.VANTREL_SEED;
  const seed = fromEnv !== undefined && fromEnv !== '' ? Number(fromEnv) >>> 0 : randomInt(0, 2 ** 32);
  console.log(`${testName}: seed ${seed} (rerun with VANTREL_SEED=${seed})`);
  let a = seed;
  const next32 = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
  const random = {
    seed,
    u32: next32,
    float: () => next32() / 2 ** 32,
    int: (lo, hi) => lo + Math.floor((next32() / 2 ** 32) * (hi - lo + 1)), // lo..hi inclusive
    pick: (items) => items[Math.floor((next32() / 2 ** 32) * items.length)],
    chance: (p) => next32() / 2 ** 32 < p,
    digits: (n) => {
      let s = '';
      for (let i = 0; i < n; i++) s += String.fromCharCode(48 + (next32() % 10));
      return s;
    },
  };
  return random;
}

// Feeds all lines to one vantrel-eval process and returns its answers, one per line.
export function runEval(binary, lines) {
  for (const line of lines) {
    if (line.includes('\n')) throw new Error(`a protocol line cannot hold a line feed: ${JSON.stringify(line)}`);
  }
  const started = Date.now();
  const result = spawnSync(binary, [], {
    input: lines.join('\n') + '\n',
    encoding: 'utf8',
    maxBuffer: 1 << 30,
  });
  const answers = (result.stdout ?? '').split('\n');
  if (result.status !== 0 || (result.error && result.error.code !== 'EPIPE')) {
    // A crash shows as a stopped process (and EPIPE on our side): name the line it was answering.
    const line = lines[answers.length - 1] ?? '';
    throw new Error(`${binary} ended with status ${result.status}, signal ${result.signal}, ` +
      `${result.error ? result.error.message + ', ' : ''}after ${answers.length - 1} answers; ` +
      `next line (${line.length} characters): ${JSON.stringify(line.slice(0, 80))}\n${result.stderr ?? ''}`);
  }
  if (answers.pop() !== '') throw new Error('the last answer is not ended by a line feed');
  if (answers.length !== lines.length) {
    throw new Error(`${lines.length} lines in, ${answers.length} answers out`);
  }
  console.log(`${lines.length} lines answered in ${Date.now() - started} ms`);
  return answers;
}

// Compares answers with expectations (a text, or an array of acceptable texts); prints the first
// mismatches and sets a failing exit code.
export function report(testName, lines, answers, expected, seed) {
  const shown = (text) => (text.length > 200 ? JSON.stringify(text.slice(0, 200)) + '...' : JSON.stringify(text));
  let mismatches = 0;
  for (let i = 0; i < lines.length; i++) {
    if (Array.isArray(expected[i]) ? expected[i].includes(answers[i]) : answers[i] === expected[i]) continue;
    if (++mismatches <= 25) {
      console.log(`MISMATCH ${shown(lines[i])}\n  expected ${shown(expected[i])}\n  got      ${shown(answers[i])}`);
    }
  }
  if (mismatches > 0) {
    console.log(`${testName}: ${mismatches} of ${lines.length} lines differ${seed === undefined ? '' : ` (seed ${seed})`}`);
    process.exitCode = 1;
  } else {
    console.log(`${testName}: all ${lines.length} lines agree`);
  }
}
