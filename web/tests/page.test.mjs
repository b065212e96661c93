// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition in a real browser, found as a user of a screen reader
// finds it: by regions, roles and names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { box, kIntranetHost, kWebDir, newContext, openPage, region, startBrowser } from './browser.mjs';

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

test('text typed before the calculators are ready stays, and is what they calculate', async () => {
  // The module is held back until the box has been typed in.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const context = await newContext(session);
  await context.route(/vlan-tools\.wasm$/, async (route) => { await held; await route.continue(); });
  const page = await context.newPage();
  await page.goto(session.url, { waitUntil: 'domcontentloaded' });
  const cards = region(page, '48-port cards');
  await box(cards, 'VLAN').fill('176');
  release();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await box(cards, 'VLAN').inputValue(), '176');
  await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
  assert.equal(await box(cards, 'Slot').inputValue(), '2');
  await context.close();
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
    // Each filter against the cells of every row: a row shows when one of
    // its cells holds the text (in any case), and only then.
    for (const filter of ['3900', '4035', 'pondy', '240']) {
      await box(directory, 'Filter').fill(filter);
      const rows = await directory.locator('tbody tr').evaluateAll((trs) => trs.map((tr) => ({
        shown: !tr.hidden, cells: [...tr.cells].map((cell) => cell.textContent.toLowerCase()) })));
      const shown = rows.filter((row) => row.shown).length;
      assert.ok(shown < allRows, filter);
      for (const row of rows) {
        assert.equal(row.shown, row.cells.some((cell) => cell.includes(filter)), `${filter}: ${row.cells.join(' | ')}`);
      }
    }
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
    await page.waitForSelector('html[data-ready="true"]');
    const cards = region(page, '48-port cards');
    await box(cards, 'VLAN').fill('176');
    await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
    assert.equal(await box(cards, 'Slot').inputValue(), '2');
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(manifest.icons.length > 0 && manifest.theme_color);
    await context.close();
  });
});

describe('readiness', () => {
  // Offline use needs a service worker, which browsers give to https:// pages
  // and to the device's own only.
  const kReadiness = [
    { host: '127.0.0.1', says: 'Ready: works offline once loaded.' },
    { host: kIntranetHost, says: 'Ready. To use it offline, open this page from an https:// address.' },
  ];
  test('says offline use only where it holds', async () => {
    for (const c of kReadiness) {
      const { context, page } = await openPage(session, {}, { url: session.url.replace('127.0.0.1', c.host) });
      assert.equal(await page.getByRole('status').first().textContent(), c.says, c.host);
      await context.close();
    }
  });

  test('a missing module is said in one line, with what to do', async () => {
    const context = await newContext(session);
    await context.route(/vlan-tools\.wasm$/, (route) => route.fulfill({ status: 404, body: 'not found' }));
    const page = await context.newPage();
    await page.goto(session.url);
    const readiness = page.getByRole('status').first();
    await page.waitForFunction(() => !document.getElementById('readiness').textContent.startsWith('Loading'));
    assert.equal(await readiness.textContent(), 'The page\'s files are incomplete: vlan-tools.wasm could not be loaded. ' +
      'Reload the page; if that does not help, the web edition needs installing again.');
    await context.close();
  });
});

// The Network region's map of a DSLAM, a table taller than its box.
async function showPortMap(page) {
  const network = region(page, 'Network');
  await box(network, 'DSLAM VLAN').fill('3903');
  await network.getByRole('button', { name: 'PORT MAP' }).click();
  await network.getByRole('table', { name: 'Port map' }).waitFor();
}

describe('accessibility and fit', () => {
  // Every region used first, so that alerts, matches, a wide preview and a
  // filtered directory are on the page when axe-core looks.
  async function useEveryRegion(page) {
    const cards = region(page, '48-port cards');
    await box(cards, 'VLAN').fill('2147483775');
    await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
    const frames = region(page, '24-port frames');
    await box(frames, 'VLAN ID').fill('536');
    await frames.getByRole('button', { name: 'CALCULATE' }).click();
    const dslam = region(page, 'DSLAM VLAN');
    await box(dslam, 'DSLAM VLAN').fill('3900');
    await box(dslam, 'Inner VLAN').fill('559');
    await dslam.getByRole('button', { name: 'CALCULATE' }).click();
    const find = region(page, 'Find');
    await box(find, 'Slot').fill('5');
    await box(find, 'Port').fill('17');
    await find.getByRole('button', { name: 'FIND' }).click();
    const lists = region(page, 'Lists');
    await box(lists, 'Records').fill('176\n128\nabc\n');
    await lists.getByRole('button', { name: 'CONVERT' }).click();
    await page.waitForSelector('#lists:not([aria-busy="true"])');
    const network = region(page, 'Network');
    await network.getByLabel('Network file').setInputFiles({ name: 'broken.csv', mimeType: 'text/csv', buffer: Buffer.from('dslam_vlan\n') });
    await network.getByRole('alert').waitFor();
    await network.getByRole('button', { name: 'SITE NETWORK' }).click();
    await page.waitForFunction(() => document.getElementById('network-in-use').textContent === 'built-in');
    await showPortMap(page);
    const directory = region(page, 'Directory');
    await directory.getByRole('table').first().waitFor();
    await box(directory, 'Filter').fill('39');
    await box(directory, 'Filter').fill('');
  }

  const kAxeWidths = [{ width: 1280, height: 800 }, { width: 320, height: 640 }];
  test('axe-core finds no violation once every region has been used, on a desktop and a phone', async () => {
    const require = createRequire(import.meta.url);
    const axe = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    for (const viewport of kAxeWidths) {
      const { context, page, errors, violations } = await openPage(session, { viewport, isMobile: viewport.width === 320 });
      await useEveryRegion(page);
      // Nothing the page does is refused by its own Content-Security-Policy.
      assert.deepEqual(await violations(), []);
      assert.deepEqual(errors, []);
      // Evaluated rather than added as a script tag, which the page's policy refuses.
      await page.evaluate(axe);
      const results = await page.evaluate(async () => axe.run(document, { resultTypes: ['violations'] }));
      assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.length} (${v.help})`), [], `${viewport.width} px`);
      await context.close();
    }
  });

  test('no horizontal scrolling at 320 CSS pixels, nor at 200 % zoom', async () => {
    for (const viewport of [{ width: 320, height: 640 }, { width: 640, height: 512 }]) {
      const { context, page } = await openPage(session, { viewport, isMobile: viewport.width === 320 });
      await region(page, 'Directory').getByRole('table').first().waitFor();
      await showPortMap(page);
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
