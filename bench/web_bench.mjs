// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition against its own baselines, side by side in one run, the
// sides alternating: what a first visit downloads (gzip), the time from
// navigation to the first calculation possible against the same page with
// the module left out, one million VLANs through Lists against the native
// vlan-slot on the same file, and how soon a press answers meanwhile.
//
//   WEB_DIR=build-web/web VLAN_SLOT=build/vlan-slot/vlan-slot node bench/web_bench.mjs [--runs N]
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { gzipSync } from 'node:zlib';

import { box, kVlanSlot, kWebDir, region, startBrowser } from '../web/tests/browser.mjs';

const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values) => `min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}, n ${values.length}`;
let pass = true;
function figure(name, value, unit, values) {
  console.log(`  ${name.padEnd(58)} ${value.toFixed(1).padStart(9)} ${unit.padEnd(6)} ${values ? `(${spread(values)})` : ''}`);
}
function ratio(name, value, target) {
  const met = value <= target;
  pass &&= met;
  console.log(`  ${name.padEnd(58)} ${value.toFixed(3).padStart(9)} x      target <= ${target.toFixed(2)} x   ${met ? 'PASS' : 'FAIL'}`);
}

// What a first visit downloads, compressed as a web server would send it.
function sizes() {
  const files = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const file = path.join(folder, name);
      if (statSync(file).isDirectory()) walk(file); else files.push(file);
    }
  };
  walk(kWebDir);
  let total = 0;
  for (const file of files.sort()) {
    const gzipped = gzipSync(readFileSync(file), { level: 9 }).length;
    total += gzipped;
    console.log(`  ${path.relative(kWebDir, file).padEnd(58)} ${(gzipped / 1024).toFixed(1).padStart(9)} KiB gzip`);
  }
  figure('everything a first visit downloads', total / 1024, 'KiB');
  const met = total <= 400 * 1024;
  pass &&= met;
  console.log(`  ${'first visit / 400 KiB'.padEnd(58)} ${(total / 409600).toFixed(3).padStart(9)} x      target <= 1.00 x   ${met ? 'PASS' : 'FAIL'}`);
}

// From navigation to the first calculation possible, in a fresh browser
// profile each time (a first visit), timed by the page itself from its
// navigation's start; the baseline is the same page with the module's two
// files refused, up to the end of its load event.
async function load(session) {
  const withModule = [];
  const without = [];
  for (let run = 0; run < runs; ++run) {
    for (const side of run % 2 ? ['without', 'with'] : ['with', 'without']) {
      const context = await session.browser.newContext();
      const page = await context.newPage();
      if (side === 'without') await page.route(/vlan-tools\.(js|wasm)$/, (route) => route.abort());
      if (side === 'with') {
        await page.goto(session.url, { waitUntil: 'commit' });
        await page.waitForSelector('html[data-ready="true"]');
        withModule.push(await page.evaluate(() => performance.getEntriesByName('calculators-ready')[0].startTime));
      } else {
        await page.goto(session.url, { waitUntil: 'load' });
        without.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      }
      await context.close();
    }
  }
  figure('navigation to first calculation possible', median(withModule), 'ms', withModule);
  figure('the same page, module left out, to the end of its load', median(without), 'ms', without);
  ratio('first calculation possible / page without the module', median(withModule) / median(without), 2);
}

// One million random VLANs, the same as the vlan-slot bench's kind.
function writeMillion(folder) {
  let state = 20261212;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  const lines = [];
  for (let i = 0; i < 1000000; ++i) lines.push(128 + (next() % 3967));
  const file = path.join(folder, 'vlans.txt');
  writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

async function lists(session, file) {
  const web = [];
  const native = [];
  const answers = [];
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await page.goto(session.url);
  await page.waitForSelector('html[data-ready="true"]');
  const listsRegion = region(page, 'Lists');
  await listsRegion.getByLabel('CSV file').setInputFiles(file);
  const cards = region(page, '48-port cards');
  for (let run = 0; run < runs; ++run) {
    const nativeRun = () => {
      const start = performance.now();
      const done = spawnSync(kVlanSlot, ['48', '--input', file, '--format', 'csv'], { stdio: ['ignore', 'ignore', 'inherit'] });
      if (done.status !== 0) throw new Error('vlan-slot failed');
      native.push(performance.now() - start);
    };
    const webRun = async () => {
      const start = performance.now();
      await listsRegion.getByRole('button', { name: 'CONVERT' }).click();
      // Presses in another region while the worker converts, timed inside
      // the page: from the moment the press is asked for to its answer.
      const pressed = await page.evaluate(async (vlan) => {
        const times = [];
        const lists = document.getElementById('lists');
        while (lists.getAttribute('aria-busy') === 'true') {
          times.push(await new Promise((resolve) => {
            const asked = performance.now();
            setTimeout(() => {
              document.getElementById('vlan48').value = String(vlan);
              document.getElementById('vlan-calculate').click();
              resolve(performance.now() - asked);
            }, 0);
          }));
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        return times;
      }, 128 + run);
      answers.push(...pressed);
      assert(await box(cards, 'Port number').inputValue() === String(run + 1), 'the press answered');
      web.push(performance.now() - start);
    };
    if (run % 2) { nativeRun(); await webRun(); } else { await webRun(); nativeRun(); }
  }
  const rows = await page.evaluate(() => document.getElementById('lists-summary').textContent);
  await context.close();
  figure(`1M VLANs through Lists (${rows.replace(/\.$/, '')})`, median(web), 'ms', web);
  figure('the same file through native vlan-slot 48, whole process', median(native), 'ms', native);
  ratio('Lists / native vlan-slot', median(web) / median(native), 4);
  figure('presses in another region during the conversions, slowest', Math.max(...answers), 'ms', answers);
  ratio('that press / 100 ms', Math.max(...answers) / 100, 1);
}

if (!kWebDir || !kVlanSlot) {
  console.error('usage: WEB_DIR=build-web/web VLAN_SLOT=build/vlan-slot/vlan-slot node bench/web_bench.mjs [--runs N]');
  process.exit(2);
}
sizes();
const session = await startBrowser();
const folder = mkdtempSync(path.join(tmpdir(), 'web-bench-'));
try {
  await load(session);
  await lists(session, writeMillion(folder));
} finally {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(pass ? '\n  every target met' : '\n  some target missed');
process.exit(pass ? 0 : 1);
