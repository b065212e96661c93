// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition in a real browser, found as a user of a screen reader
// finds it: by regions, roles and names.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { box, kVlanSlot, kWebDir, openPage, region, startBrowser } from './browser.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session?.close(); });

// What the window shows after the same typing and presses. An independent
// oracle: these texts are written out here, not taken from the core.
const kCalculatorCases = [
  { what: 'next slot', region: '48-port cards', type: { VLAN: '176' }, press: 'VLAN CALCULATE',
    shows: { 'Port number': '49', Slot: '2', Port: '1' }, alerts: [] },
  { what: 'port 0 wraps to 48', region: '48-port cards', type: { VLAN: '127' }, press: 'VLAN CALCULATE',
    shows: { 'Port number': '0', Slot: '1', Port: '48' }, alerts: [] },
  { what: 'a fault keeps what was written', region: '48-port cards', type: { VLAN: '2147483775' },
    press: 'VLAN CALCULATE', shows: { 'Port number': '2147483648', Slot: '44739243', Port: ' ' },
    alerts: ['The operation stopped: overflow.'] },
  { what: 'direct port copies its text', region: '48-port cards', type: { 'Direct port': ' 49 ' },
    press: 'PORT CALCULATE', shows: { 'Port number': ' 49 ', Slot: '2', Port: '1' }, alerts: [] },
  { what: 'the first frame', region: '24-port frames', type: { 'VLAN ID': '152' }, press: 'CALCULATE',
    shows: { Offset: '25', Slot: '2', Port: '1' }, alerts: [] },
  { what: 'the second frame', region: '24-port frames', type: { 'VLAN ID': '536' }, press: 'CALCULATE',
    shows: { Offset: '409', Slot: '2', Port: '1' }, alerts: ['Port Particulars falls in Second Frame'] },
  { what: 'a blank VLAN ID', region: '24-port frames', type: { 'VLAN ID': ' ' }, press: 'CALCULATE',
    shows: { Offset: ' ', Slot: ' ', Port: ' ' }, alerts: ['Please verify the input'] },
  { what: 'not one number', region: '24-port frames', type: { 'VLAN ID': '12abc' }, press: 'CALCULATE',
    shows: { Offset: ' ', Slot: ' ', Port: ' ' }, alerts: ['The operation stopped: a text that is not one number.'] },
  { what: 'a DSLAM slot table', region: 'DSLAM VLAN', type: { 'DSLAM VLAN': '3900', 'Inner VLAN': '559' },
    press: 'CALCULATE', shows: { Slot: '11', Port: '0' }, alerts: [] },
  { what: 'a 24-port DSLAM', region: 'DSLAM VLAN', type: { 'DSLAM VLAN': '3500', 'Inner VLAN': '511' },
    press: 'CALCULATE', shows: { Slot: '17', Port: '0' }, alerts: ['Port Particulars falls in Second Frame'] },
  { what: 'an unknown DSLAM', region: 'DSLAM VLAN', type: { 'DSLAM VLAN': '2024', 'Inner VLAN': '200' },
    press: 'CALCULATE', shows: { Slot: '', Port: '' }, alerts: ['Enter the Valid DSLAM VLAN'] },
  { what: 'an inner VLAN outside the bands', region: 'DSLAM VLAN',
    type: { 'DSLAM VLAN': '3900', 'Inner VLAN': '704' }, press: 'CALCULATE', shows: { Slot: '', Port: '' },
    alerts: ['Please enter the Valid Inner VLAN !!!....'] },
  { what: 'beyond 16 bits', region: 'DSLAM VLAN', type: { 'DSLAM VLAN': '40000', 'Inner VLAN': '559' },
    press: 'CALCULATE', shows: { Slot: '', Port: '' }, alerts: ['The operation stopped: overflow.'] },
];

describe('the calculators', () => {
  let open;
  before(async () => { open = await openPage(session); });
  after(async () => { await open.context.close(); });

  test('show what the window shows after the same typing and presses', async () => {
    const { page } = open;
    for (const c of kCalculatorCases) {
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      const scope = region(page, c.region);
      for (const [name, text] of Object.entries(c.type)) await box(scope, name).fill(text);
      await scope.getByRole('button', { name: c.press, exact: true }).click();
      for (const [name, text] of Object.entries(c.shows)) {
        assert.equal(await box(scope, name).inputValue(), text, `${c.what}: ${name}`);
      }
      assert.deepEqual(await page.getByRole('alert').allTextContents(), c.alerts, c.what);
    }
    assert.deepEqual(open.errors, []);
  });

  test('keep their boxes from press to press, and a press clears the last alerts', async () => {
    const { page } = open;
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    const cards = region(page, '48-port cards');
    await box(cards, 'VLAN').fill('176');
    await box(cards, 'VLAN').press('Enter');  // Enter presses VLAN CALCULATE
    await box(cards, 'VLAN').fill('2147483775');
    await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
    assert.equal(await box(cards, 'Port').inputValue(), '1');  // kept from the first press
    assert.deepEqual(await page.getByRole('alert').allTextContents(), ['The operation stopped: overflow.']);
    await box(cards, 'Direct port').fill('49');
    await box(cards, 'Direct port').press('Enter');  // presses PORT CALCULATE
    assert.deepEqual(await page.getByRole('alert').allTextContents(), []);
    assert.equal(await box(cards, 'Port number').inputValue(), '49');
    await cards.getByRole('button', { name: 'CLEAR' }).click();
    for (const name of ['VLAN', 'Direct port', 'Port number', 'Slot', 'Port']) {
      assert.equal(await box(cards, name).inputValue(), '', name);
    }
    const dslam = region(page, 'DSLAM VLAN');
    await box(dslam, 'DSLAM VLAN').fill('3900');
    await box(dslam, 'Inner VLAN').fill('559');
    await box(dslam, 'Inner VLAN').press('Enter');
    assert.equal(await box(dslam, 'Slot').inputValue(), '11');
  });
});

describe('find', () => {
  test('lists every number that shows the slot and port, in vlan-slot find\'s columns', async () => {
    const { context, page } = await openPage(session);
    const find = region(page, 'Find');
    const search = async (calculator, slot, port, dslamVlan) => {
      await find.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: calculator });
      if (dslamVlan !== undefined) await box(find, 'DSLAM VLAN').fill(dslamVlan);
      await box(find, 'Slot').fill(slot);
      await box(find, 'Port').fill(port);
      await box(find, 'Port').press('Enter');
      const header = await find.locator('thead th').allTextContents();
      const rows = [];
      for (const row of await find.locator('tbody tr').all()) rows.push(await row.locator('td').allTextContents());
      return { header, rows };
    };
    assert.deepEqual(await search('48-port VLAN', '5', '17'), {
      header: ['input', 'port_number', 'slot', 'port', 'notice', 'fault'],
      rows: [['336', '209', '5', '17', '', '']],
    });
    assert.deepEqual((await search('DSLAM VLAN', '11', '0', '3900')).rows, [['3900', '559', '11', '0', '', '']]);
    assert.equal(await box(find, 'DSLAM VLAN').isVisible(), true);
    assert.deepEqual((await search('24-port VLAN ID', '7', '25')).rows, []);
    assert.equal(await box(find, 'DSLAM VLAN').isVisible(), false);
    await context.close();
  });
});

describe('lists', () => {
  // A spreadsheet export with what real ones hold: a byte-order mark, CR LF,
  // quoted commas, quotes and line breaks, a blank record, other delimiters.
  const kReport = '\uFEFFticket;customer;vlan\r\n4711;"Rao; S.";176\r\n\r\n4712;"Bahour\nschool";511\r\n' +
    '4713;"Lawspet ""north""";79\r\n4714;x;12abc\r\n';
  const folder = mkdtempSync(path.join(tmpdir(), 'web-lists-'));

  async function convert(page, { file, records, calculator, dslamVlan, column, header, delimiter }) {
    const lists = region(page, 'Lists');
    if (file) await lists.getByLabel('CSV file').setInputFiles(file);
    if (records !== undefined) await box(lists, 'Records').fill(records);
    await lists.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: calculator });
    if (dslamVlan !== undefined) await box(lists, 'DSLAM VLAN').fill(dslamVlan);
    await box(lists, 'Column').fill(column ? String(column) : '');
    await lists.getByRole('checkbox', { name: 'Header row' }).setChecked(Boolean(header));
    await lists.getByRole('combobox', { name: 'Delimiter' }).selectOption({ label: delimiter || 'comma' });
    await lists.getByRole('button', { name: 'CONVERT' }).click();
    await page.waitForFunction(() => !document.getElementById('convert').disabled);
    const link = lists.getByRole('link', { name: 'Download CSV' });
    const href = (await link.isVisible()) ? await link.getAttribute('href') : null;
    const bytes = href ? await page.evaluate(async (url) => Array.from(new Uint8Array(
      await (await fetch(url)).arrayBuffer())), href) : null;
    return { bytes: bytes && Buffer.from(bytes), alerts: await page.getByRole('alert').allTextContents() };
  }

  function vlanSlot(args, input) {
    try {
      return { out: execFileSync(kVlanSlot, args, { input }), status: 0, err: '' };
    } catch (failure) {
      return { out: failure.stdout, status: failure.status, err: failure.stderr.toString() };
    }
  }

  test('a CSV file comes out as the same bytes as vlan-slot writes for it', async () => {
    const { context, page } = await openPage(session);
    const file = path.join(folder, 'outage.csv');
    writeFileSync(file, kReport);
    const web = await convert(page, { file, calculator: '48-port VLAN', column: 3, header: true, delimiter: 'semicolon' });
    const cli = vlanSlot(['48', '--column', '3', '--header', '--delimiter', ';', '--format', 'csv'], kReport);
    assert.ok(web.bytes.equals(cli.out), `${web.bytes}\n---\n${cli.out}`);
    assert.deepEqual(web.alerts, []);
    // The preview shows the first rows as a table.
    const preview = region(page, 'Lists').getByRole('table', { name: 'Preview' });
    assert.deepEqual(await preview.locator('thead th').allTextContents(),
      ['ticket', 'customer', 'vlan', 'port_number', 'slot', 'port', 'notice', 'fault']);
    await context.close();
  });

  test('pasted records and every calculator agree with vlan-slot', async () => {
    const { context, page } = await openPage(session);
    const records = '559\n 606 \n704\nabc\n\n4094\n1e3\n-5\n';
    for (const [calculator, args, dslamVlan] of [
      ['48-port VLAN', ['48'], undefined], ['48-port port number', ['port'], undefined],
      ['24-port VLAN ID', ['24'], undefined], ['DSLAM VLAN', ['dslam', '3900'], '3900']]) {
      const web = await convert(page, { records, calculator, dslamVlan });
      const cli = vlanSlot([...args, '--format', 'csv'], records);
      assert.ok(web.bytes.equals(cli.out), `${calculator}: ${web.bytes}\n---\n${cli.out}`);
    }
    await context.close();
  });

  test('a quote never closed stops the list with vlan-slot\'s message, after the rows before it', async () => {
    const { context, page } = await openPage(session);
    const input = 'id,vlan\n1,176\n2,"128\n3,129\n';
    const web = await convert(page, { records: input, calculator: '48-port VLAN', column: 2, header: true });
    const cli = vlanSlot(['48', '--column', '2', '--header', '--format', 'csv'], input);
    assert.equal(cli.status, 2);
    assert.ok(web.bytes.equals(cli.out));
    assert.deepEqual(web.alerts, [cli.err.replace('vlan-slot: standard input', 'Records').trimEnd()]);
    await context.close();
  });
});

describe('the directory', () => {
  test('shows every list and table, and the filter narrows them', async () => {
    const { context, page } = await openPage(session);
    const directory = region(page, 'Directory');
    await directory.getByRole('table').first().waitFor();
    const tables = directory.getByRole('table');
    assert.equal(await tables.count(), 17);
    for (const name of ['PONDY-P2', 'OKP-P2']) {
      assert.ok(await directory.getByRole('table', { name: new RegExp(name) }).count() >= 1, name);
    }
    const allRows = await directory.locator('tbody tr:visible').count();
    await box(directory, 'Filter').fill('3900');
    const shown = await directory.locator('tbody tr:visible').allTextContents();
    assert.ok(shown.length > 0 && shown.length < allRows);
    for (const row of shown) assert.ok(row.includes('3900'), row);
    await context.close();
  });
});

describe('offline and installable', () => {
  test('after one visit the page loads and calculates with the network off', async () => {
    const { context, page } = await openPage(session);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await page.reload();  // the service worker now controls the page
    await page.waitForSelector('html[data-ready="true"]');
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    const cards = region(page, '48-port cards');
    await box(cards, 'VLAN').fill('176');
    await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
    assert.equal(await box(cards, 'Slot').inputValue(), '2');
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(manifest.icons.length > 0 && manifest.theme_color);
    await context.close();
  });
});

describe('accessibility and fit', () => {
  test('axe-core finds no violation', async () => {
    const { context, page } = await openPage(session);
    const require = createRequire(import.meta.url);
    await page.addScriptTag({ content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') });
    await region(page, 'Directory').getByRole('table').first().waitFor();
    const results = await page.evaluate(async () => axe.run(document, { resultTypes: ['violations'] }));
    assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.length} (${v.help})`), []);
    await context.close();
  });

  test('no horizontal scrolling at 320 CSS pixels, nor at 200 % zoom', async () => {
    for (const viewport of [{ width: 320, height: 640 }, { width: 640, height: 512 }]) {
      const { context, page } = await openPage(session, { viewport, isMobile: viewport.width === 320 });
      await region(page, 'Directory').getByRole('table').first().waitFor();
      const widths = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth, view: document.documentElement.clientWidth }));
      assert.ok(widths.page <= widths.view, `${viewport.width}: ${JSON.stringify(widths)}`);
      // The page at phone width, to look at (in the web build's folder).
      if (viewport.width === 320 && process.env.SCREENSHOT_DIR) {
        await page.screenshot({ path: path.join(process.env.SCREENSHOT_DIR, 'web-phone-320.png'), fullPage: true });
      }
      await context.close();
    }
  });

  test('the browser\'s language changes no result', async () => {
    for (const locale of ['de-DE', 'fr-FR']) {
      const { context, page } = await openPage(session, { locale });
      const frames = region(page, '24-port frames');
      await box(frames, 'VLAN ID').fill('127.1');
      await frames.getByRole('button', { name: 'CALCULATE' }).click();
      assert.equal(await box(frames, 'Offset').inputValue(), '0.0999999999999943', locale);
      await context.close();
    }
  });
});

test('the edition\'s folder holds what the service worker caches', () => {
  const worker = readFileSync(path.join(kWebDir, 'sw.js'), 'utf8');
  for (const file of ['index.html', 'app.js', 'worker.js', 'vlan-tools.js', 'vlan-tools.wasm', 'directory.json']) {
    assert.ok(worker.includes(`'./${file}'`), file);
  }
});
