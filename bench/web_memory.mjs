// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition's memory while Lists converts a large file: the peak of
// the page's renderer process (where the page and its workers run) during
// the conversion, against the same page idle just before, for a 200 MB and
// a 1 GB CSV export. The output goes to a file as it comes, so the peak
// must not grow with the list: within 300 MB of idle at 1 GB.
//
//   WEB_DIR=build-web/web node bench/web_memory.mjs [--sizes 200,1000]
import { createWriteStream, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { kWebDir, region, startProfileBrowser } from '../web/tests/browser.mjs';

const sizesAt = process.argv.indexOf('--sizes');
const sizes = (sizesAt > 0 ? process.argv[sizesAt + 1] : '200,1000').split(',').map(Number);
const kTargetMiB = 300;
const kSampleMs = 50;

// A CSV export of about megabytes MB: ticket, customer, VLAN.
async function writeExport(folder, megabytes) {
  const file = path.join(folder, `export-${megabytes}MB.csv`);
  const out = createWriteStream(file);
  const wanted = megabytes * 1e6;
  let written = 0;
  let records = 0;
  let chunk = ['ticket,customer,vlan\n'];
  let length = chunk[0].length;
  while (written + length < wanted) {
    const line = `${4700000 + records},Customer ${records % 997},${128 + ((records * 7919) % 3967)}\n`;
    chunk.push(line);
    length += line.length;
    ++records;
    if (length >= 1 << 23) {
      if (!out.write(chunk.join(''))) await new Promise((resolve) => out.once('drain', resolve));
      written += length;
      chunk = [];
      length = 0;
    }
  }
  out.end(chunk.join(''));
  await new Promise((resolve) => out.once('finish', resolve));
  return { file, records };
}

// The browser's renderer processes: those started by this program's
// Chromium with --type=renderer. One page is open at a time.
function renderers() {
  const parents = new Map();
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
      if (readFileSync(`/proc/${name}/cmdline`, 'utf8').includes('--type=renderer')) found.push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  const ours = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at)) if (at === process.pid) return true;
    return false;
  };
  return found.filter(ours);
}

function rssMiB(pids) {
  let kib = 0;
  for (const pid of pids) {
    try {
      kib += Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
    } catch {
      // gone meanwhile
    }
  }
  return kib / 1024;
}

async function measure(session, { file, records }) {
  const page = await session.context.newPage();
  await page.goto(session.url);
  await page.waitForSelector('html[data-ready="true"]');
  const lists = region(page, 'Lists');
  await lists.getByLabel('CSV file').setInputFiles(file);
  await lists.getByRole('textbox', { name: 'Column', exact: true }).fill('3');
  await lists.getByRole('checkbox', { name: 'Header row' }).check();
  await sleep(2000);  // the directory and the workers loaded, the page at rest
  const idle = rssMiB(renderers());
  let peak = idle;
  const start = performance.now();
  await lists.getByRole('button', { name: 'CONVERT' }).click();
  // Until the summary says what was written, or an alert what went wrong.
  const done = page.waitForFunction(() => /written|Cancelled/.test(document.getElementById('lists-summary').textContent) ||
    document.querySelector('#lists [role="alert"]'), null, { polling: 500 });
  let finished = false;
  done.then(() => { finished = true; }, () => { finished = true; });
  while (!finished) {
    peak = Math.max(peak, rssMiB(renderers()));
    await sleep(kSampleMs);
  }
  const seconds = (performance.now() - start) / 1000;
  const summary = await page.evaluate(() => document.getElementById('lists-summary').textContent);
  const alerts = await page.getByRole('alert').allTextContents();
  await page.close();
  const converted = summary === `${records} rows written.` && alerts.length === 0;
  return { idle, peak, seconds, converted, said: alerts[0] || summary };
}

if (!kWebDir) {
  console.error('usage: WEB_DIR=build-web/web node bench/web_memory.mjs [--sizes 200,1000]');
  process.exit(2);
}
const folder = mkdtempSync(path.join(tmpdir(), 'web-memory-'));
// A browser profile on disk, whose storage takes a gigabyte as a user's does.
const session = await startProfileBrowser(path.join(folder, 'profile'));
let pass = true;
try {
  for (const megabytes of sizes) {
    const input = await writeExport(folder, megabytes);
    const { idle, peak, seconds, converted, said } = await measure(session, input);
    const growth = peak - idle;
    const met = converted && growth <= kTargetMiB;
    pass &&= met;
    const name = `${megabytes} MB through Lists (${input.records} records, ${seconds.toFixed(0)} s)`;
    console.log(`  ${name}`);
    console.log(`    ${'renderer idle, before'.padEnd(54)} ${idle.toFixed(0).padStart(7)} MiB`);
    console.log(`    ${'renderer peak, converting'.padEnd(54)} ${peak.toFixed(0).padStart(7)} MiB`);
    console.log(`    ${'peak - idle'.padEnd(54)} ${growth.toFixed(0).padStart(7)} MiB   target <= ${kTargetMiB} MiB   ` +
      `${met ? 'PASS' : 'FAIL'}${converted ? '' : ` (not converted: ${said})`}`);
    rmSync(input.file);
  }
} finally {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(pass ? '\n  every target met' : '\n  some target missed');
process.exit(pass ? 0 : 1);
