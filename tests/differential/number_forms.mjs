// SPDX-License-Identifier: GPL-3.0-or-later
// Checks vantrel-eval's number text forms against the JavaScript engine that defines them: String(x),
// toFixed, toPrecision, toExponential and parseFloat, over doubles chosen to be hard (exact ties,
// powers of ten, the plain/exponent boundaries, subnormals, large integers, random bit patterns) and
// texts chosen to be hard to read (exact midpoints between doubles, long digit runs, white space kinds).
// Usage: node number_forms.mjs path/to/vantrel-eval   (VANTREL_SEED=n repeats a run)
import { seededRandom, runEval, report } from './harness.mjs';

const binary = process.argv[2];
const random = seededRandom('number_forms');

const view = new DataView(new ArrayBuffer(8));
const fromBits = (bits) => (view.setBigUint64(0, BigInt.asUintN(64, bits)), view.getFloat64(0));
const bitsOf = (x) => (view.setFloat64(0, x), view.getBigUint64(0));
const random64 = () => (BigInt(random.u32()) << 32n) | BigInt(random.u32());
const neighbours = (x) => [fromBits(bitsOf(x) - 1n), x, fromBits(bitsOf(x) + 1n)]; // positive finite x

// x as a mantissa and a power of two: x = mantissa * 2^exponent, for finite x >= 0.
function binaryParts(x) {
  const bits = bitsOf(x);
  const biased = Number((bits >> 52n) & 0x7ffn);
  const fraction = bits & ((1n << 52n) - 1n);
  return biased === 0 ? { mantissa: fraction, exponent: -1074 } : { mantissa: fraction | (1n << 52n), exponent: biased - 1075 };
}

// The count of significant digits in the exact decimal value of a finite x != 0.
function exactSignificantDigits(x) {
  const { mantissa, exponent } = binaryParts(Math.abs(x));
  const digits = exponent >= 0 ? mantissa << BigInt(exponent) : mantissa * 5n ** BigInt(-exponent);
  return digits.toString().replace(/0+$/, '').length;
}

// The exact decimal value halfway between x and the next double up, as digits and a power of ten.
function midpointAbove(x) {
  const { mantissa, exponent } = binaryParts(x);
  const odd = 2n * mantissa + 1n;
  if (exponent - 1 >= 0) return { digits: (odd << BigInt(exponent - 1)).toString(), power: 0 };
  return { digits: (odd * 5n ** BigInt(1 - exponent)).toString(), power: exponent - 1 };
}

const randomDigitCount = (lowest) => (random.chance(0.5) ? random.int(lowest, 21) : random.int(lowest, 100));
const exactText = (x) => (Object.is(x, -0) ? '-0' : String(x));

const lines = [];
const expected = [];
const expect = (line, answer) => {
  lines.push(line);
  expected.push(answer);
};
const expectNumber = (x) => expect(`:number ${exactText(x)}`, String(x));
const expectFixed = (x, d) => expect(`:fixed ${d} ${exactText(x)}`, x.toFixed(d));
const expectPrecision = (x, p) => {
  const text = x.toPrecision(p);
  expect(`:precision ${p} ${exactText(x)}`, text);
  if (random.chance(0.25)) expect(`:trim ${text}`, trimReference(text));
};
const expectExponential = (x, d) => expect(`:exponential ${d} ${exactText(x)}`, x.toExponential(d));

function trimReference(text) {
  if (!text.includes('.') || text.includes('e')) return text;
  return text.replace(/0+$/, '').replace(/\.$/, '');
}

// Every form with random digit counts; `ties` may name the digit counts at which x is an exact tie.
function expectAllForms(x, ties = {}) {
  if (random.chance(0.5)) x = -x;
  const inRange = (n, lo) => n !== undefined && n >= lo && n <= 100;
  expectNumber(x);
  expectFixed(x, inRange(ties.fixed, 0) && random.chance(0.7) ? ties.fixed : randomDigitCount(0));
  expectPrecision(x, inRange(ties.precision, 1) && random.chance(0.7) ? ties.precision : randomDigitCount(1));
  expectExponential(x, inRange(ties.precision - 1, 0) && random.chance(0.7) ? ties.precision - 1 : randomDigitCount(0));
}

// 1. Fixed values: the special values, the boundaries of plain notation, the ends of the double range.
const fixedValues = [
  0, -0, NaN, Infinity, -Infinity, 1, 0.1 + 0.2, 1 / 3, 2 / 3, Math.PI, Math.E, 42, 100, 0.5, 1.5, 2.5, 1.25,
  1.005, 1e20, 1.2345678901234568e20, 1234567890.25, 1234567890.5, 9999999999.5, 12345678901.5, 1.2345678901e-10,
  1e12, 0.000001234, 1234567890123, 12345675000000, 123456789012, 0.00001234567, 0.00001, 2 ** 53, 2 ** 53 + 2,
  2 ** 64, 2 ** 1023, Number.MAX_VALUE, Number.MIN_VALUE, 2.2250738585072014e-308, 2.225073858507201e-308,
  ...neighbours(1e21), ...neighbours(1e-6), ...neighbours(1e-7), ...neighbours(999999999999999900000),
  ...neighbours(0.1), ...neighbours(1), ...neighbours(0.5), ...neighbours(2 ** 53),
];
for (const value of fixedValues) {
  for (const x of [value, -value]) {
    expectNumber(x);
    for (const d of [0, 1, 2, 4, 10, 20, 21, 50, 100]) {
      expectFixed(x, d);
      expectExponential(x, d);
    }
    for (const p of [1, 2, 10, 16, 17, 21, 22, 100]) expectPrecision(x, p);
  }
}

// 2. Powers of ten and of two, with their neighbours: where the shortest digits and the exponent change.
for (let k = -323; k <= 308; k++) for (const x of neighbours(Number(`1e${k}`))) expectAllForms(x);
const powerOfTwo = (k) => (k >= -1022 ? fromBits(BigInt(k + 1023) << 52n) : fromBits(1n << BigInt(k + 1074)));
for (let k = -1074; k <= 1023; k += random.int(1, 4)) for (const x of neighbours(powerOfTwo(k))) expectAllForms(x);

// 3. Random doubles of several kinds.
const kinds = [
  () => fromBits(random64()), // any bit pattern: mostly extreme magnitudes, some NaN
  () => fromBits((BigInt(random.int(1023 - 30, 1023 + 76)) << 52n) | (random64() & ((1n << 52n) - 1n))), // ~1e-9..1e23
  () => fromBits(random64() & ((1n << 52n) - 1n)), // subnormal
  () => Number(`${random.digits(random.int(1, 17))}e${random.int(-30, 30)}`), // short decimal
  () => Number((1n << 53n) + (random64() >> BigInt(random.int(0, 63)))), // integers above 2^53
  () => -10 + (20 * random.int(0, 300)) / 300, // graph samples
];
for (let i = 0; i < 9000; i++) expectAllForms(random.pick(kinds)());

// 4. Exact ties. An odd m / 2^j has exactly j fraction digits, the last a 5: a tie for toFixed(j - 1), and
// a tie for toPrecision one digit short of its exact significant digits.
for (let i = 0; i < 6000; i++) {
  const bitsInM = random.int(1, 53);
  const m = Number((random64() >> BigInt(64 - bitsInM)) | 1n);
  const j = random.int(1, Math.min(101, bitsInM + 30));
  const x = m / 2 ** j;
  expectAllForms(x, { fixed: j - 1, precision: exactSignificantDigits(x) - 1 });
}
// Integers ending in 5 followed by zeros: ties for toPrecision, also beyond 2^53.
for (let i = 0; i < 3000; i++) {
  const exact = BigInt(random.digits(random.int(0, 16)) + '5') * 10n ** BigInt(random.int(0, 22));
  const x = Number(exact);
  if (BigInt(x) !== exact) continue;
  expectAllForms(x, { precision: exactSignificantDigits(x) - 1 });
}

// 5. parseFloat over texts.
const spaces = ['\t', '\v', '\f', ' ', '\u00a0', '\ufeff', '\u1680', '\u2000', '\u2005', '\u200a', '\u202f', '\u205f',
  '\u3000', '\r', '\u2028', '\u2029'];
const notSpaces = ['\u180e', '\u200b', '\u0085', '\u2060', '\u001c', '\u0000', 'x'];
const suffixes = ['', '', '', 'abc', 'e', 'e+', 'E-', '.', '.5', 'x', ' 5', '_000', 'px', '\u00e9', '\u{1f600}', 'Infinity', '%'];
const words = ['Infinity', 'infinity', 'Inf', 'INFINITY', 'Infinit', 'NaN', 'nan', 'inf', '0x10', '0b1', '1_000', '.', 'e5', ''];

function randomNumeral() {
  switch (random.int(0, 5)) {
    case 0: { // digits, point, digits, exponent, each part optional
      let text = random.digits(random.int(0, 25));
      if (random.chance(0.6)) text += '.' + random.digits(random.int(0, 25));
      if (random.chance(0.5)) {
        text += random.pick(['e', 'E']) + random.pick(['', '+', '-']);
        text += random.pick([random.digits(random.int(0, 3)), '400', '-400', '99999', '0000000000000000000000001', '308', '324']);
      }
      return text;
    }
    case 1: return String(fromBits(random64()));
    case 2: return fromBits(random64() & ~(1n << 63n)).toExponential(random.int(0, 25));
    case 3: return (random.float() * 10 ** random.int(0, 25)).toFixed(random.int(0, 30));
    default: { // near the exact midpoint between two doubles: ties to even, and one digit either way
      const x = random.pick([() => fromBits(random64() & ~(1n << 63n)), () => fromBits(random64() & ((1n << 52n) - 1n)),
        () => 2 ** 53 * random.int(1, 9), () => Number.MAX_VALUE, () => 0, () => random.float()])();
      if (!Number.isFinite(x)) return 'Infinity';
      let { digits, power } = midpointAbove(x);
      const exactLength = digits.length;
      const nudge = random.int(0, 2);
      if (nudge === 1) digits += '0'.repeat(random.int(0, 30)) + '1';
      if (nudge === 2) digits = (BigInt(digits) * 10n - 1n).toString();
      power -= digits.length - exactLength;
      if (power === 0) return digits;
      if (random.chance(0.3) && power < 0 && -power < digits.length) return `${digits.slice(0, power)}.${digits.slice(power)}`;
      return `${digits}e${power}`;
    }
  }
}

for (let i = 0; i < 16000; i++) {
  let text = '';
  for (let n = random.int(0, 3) * (random.chance(0.6) ? 1 : 0); n > 0; n--) text += random.pick(spaces);
  if (random.chance(0.05)) text += random.pick(notSpaces);
  text += random.pick(['', '', '', '', '+', '-', '-', random.pick(['+-', '--', '-+'])]);
  text += random.chance(0.1) ? random.pick(words) : randomNumeral();
  text += random.pick(suffixes);
  expect(`:parse ${text}`, String(parseFloat(text)));
}
for (const text of ['', '-', '+', '  12.5abc', '.5', '5.', '-.5e3x', '1e', '1e+', '1.5.5', 'Infinityx', '-Infinity',
  'infinity', '007', '0x10', '1_000', '-0', '  -0.0e5']) {
  expect(`:parse ${text}`, String(parseFloat(text)));
}

// 6. trimFractionZeros beyond the toPrecision texts above.
for (const text of ['0.3000000000', '100.0000000', '0.000001234000000', '1234567890', '1.234567890e+10', '1.000000000e+12',
  '100', '0.000', '10.50', '-2.500', '5.', '1e-7', 'NaN', 'Infinity']) {
  expect(`:trim ${text}`, trimReference(text));
}

report('number_forms', lines, runEval(binary, lines), expected, random.seed);
