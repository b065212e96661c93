// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Lists as hostile as real exports get, made again from a seed: byte-order
// marks, CR LF and CR-only line ends, quotes doubled, left open or reaching
// over the worker's 1 MiB pieces, blank and ragged records, numbers that are
// not quite numbers, and errors late in long files. Each comes with how the
// page is set for it and the vlan-slot arguments that say the same.

const kPiece = 1 << 20;

function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const kNumbers = ['176', ' 128 ', '4094', '0', '-5', '1e3', '12abc', '', '127.5', '2147483775', '99999999999999999999',
  '+176', '0x80', '\u0661\u0662\u0668', '\t300\t', '559', '3900', '2047', '-0', '.5'];
const kTexts = ['Rao, S.', 'Bahour\nschool', 'Lawspet "north"', 'caf\u00e9', '\u0ba4\u0bae\u0bbf\u0bb4\u0bcd', '',
  'a;b', 'tab\there', ' lead', 'x\r\ny', '"', '\u{1f600}'];
const kCalculators = [
  { label: '48-port VLAN', args: ['48'] },
  { label: '48-port port number', args: ['port'] },
  { label: '24-port VLAN ID', args: ['24'] },
  { label: 'DSLAM VLAN', args: ['dslam', '3900'], dslamVlan: '3900' },
  { label: 'DSLAM VLAN', args: ['dslam', '2024'], dslamVlan: '2024' },
];
const kDelimiters = [[',', 'comma'], [';', 'semicolon'], ['\t', 'tab']];

// A field as a spreadsheet would write it: quoted when it must be, sometimes
// when it need not be.
function field(text, delimiter, pick) {
  const needs = text.includes(delimiter) || text.includes('"') || /[\r\n]/.test(text);
  return needs || pick() < 0.1 ? `"${text.replaceAll('"', '""')}"` : text;
}

function oneList(index, pick) {
  const choose = (items) => items[Math.floor(pick() * items.length)];
  const calculator = choose(kCalculators);
  // Some lists run past the first 1 MiB piece, with fields of two or more.
  const long = index % 8 === 3;
  const columnMode = long || pick() < 0.7;
  const [delimiter, delimiterLabel] = columnMode ? choose(kDelimiters) : kDelimiters[0];
  const width = columnMode ? (long ? 2 : 1) + Math.floor(pick() * 3) : 1;
  const column = columnMode ? 1 + Math.floor(pick() * width) : 0;
  const header = columnMode && pick() < 0.5;
  const lineEnd = choose(['\n', '\r\n', '\r\n', '\r']);
  const bom = pick() < 0.3 ? '\uFEFF' : '';
  const records = [];
  const record = () => {
    if (!columnMode) return choose(kNumbers);
    if (pick() < 0.05) return '';
    const cells = [];
    for (let i = 1; i <= width; ++i) cells.push(field(i === column ? choose(kNumbers) : choose(kTexts), delimiter, pick));
    return cells.join(delimiter);
  };
  // A quoted field with line breaks, opening a few hundred bytes before a
  // piece ends and closing after it.
  const acrossPieces = () => Array.from({ length: width },
    (_, i) => (i + 1 === column ? '176' : `"over${'\n'.repeat(3)}${'q'.repeat(400)}"`)).join(delimiter);
  if (header) records.push(Array.from({ length: width }, (_, i) => field(i + 1 === column ? 'vlan' : `f${i + 1}`, delimiter, pick)).join(delimiter));
  let size = Buffer.byteLength(bom);
  let crossed = !long;
  const target = long ? kPiece + 4096 + Math.floor(pick() * 8192) : 64 + Math.floor(pick() * 4096);
  while (size < target) {
    const near = size > kPiece - 380 && size < kPiece - 20;
    records.push(!crossed && near ? acrossPieces() : record());
    crossed ||= near;
    size += Buffer.byteLength(records.at(-1) + lineEnd);
  }
  // Late errors, in every long list and some others: a quote never closed,
  // or a record short of the column.
  const late = long ? 0.5 * (index % 16 === 3) : pick();
  if (columnMode && late < 0.15) records.push(`${Array(column).fill('x').join(delimiter).slice(0, -1)}"176`);
  else if (columnMode && column > 1 && late < 0.6) records.push('short');
  else if (long) records.push('"176');
  const finalEnd = pick() < 0.8 ? lineEnd : '';
  const bytes = Buffer.from(bom + records.join(lineEnd) + finalEnd);
  const args = [...calculator.args];
  const settings = { calculator: calculator.label, dslamVlan: calculator.dslamVlan };
  if (columnMode) {
    args.push('--column', String(column), '--delimiter', delimiter);
    Object.assign(settings, { column, delimiter: delimiterLabel });
    if (header) {
      args.push('--header');
      settings.header = true;
    }
  }
  return { name: `hostile-${String(index).padStart(2, '0')}.csv`, bytes, args, settings };
}

export function hostileLists(seed, count) {
  const pick = random(seed);
  return Array.from({ length: count }, (_, index) => oneList(index, pick));
}
