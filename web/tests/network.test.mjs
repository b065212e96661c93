// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition's network in a real browser: the site's network.csv, a
// file of the user's own, a broken file, and a DSLAM's port map, each
// compared with what the ordinary build's vlan-slot says on the same file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { box, kVlanSlot, newContext, openPage, region, serveCopy, startBrowser } from './browser.mjs';

let session;
let site;  // a copy of the edition, beside whose index.html network.csv goes or not
const folder = mkdtempSync(path.join(tmpdir(), 'web-network-'));
before(async () => {
  session = await startBrowser();
  site = await serveCopy();
});
after(async () => {
  await session?.close();
  site?.close();
  rmSync(folder, { recursive: true, force: true });
});

// vlan-slot run in the fixtures' folder, so that its messages name a network
// file as the page does, by its name alone; no configuration folder of the
// machine's or the user's is read.
const kNoConfig = path.join(folder, 'no-config');
mkdirSync(kNoConfig);
function vlanSlot(args, input = '') {
  const options = {
    cwd: folder, input, stdio: 'pipe', maxBuffer: 1 << 26,
    env: { ...process.env, XDG_CONFIG_HOME: kNoConfig, XDG_CONFIG_DIRS: kNoConfig },
  };
  try {
    return { out: execFileSync(kVlanSlot, args, options), status: 0, err: '' };
  } catch (failure) {
    if (failure.status === null || failure.status === undefined) throw failure;
    return { out: failure.stdout, status: failure.status, err: failure.stderr.toString() };
  }
}

// The networks: the built-in one with DSLAMs added, as an operator starts
// from it, and a file with a mistake on its third line.
const kBuiltIn = vlanSlot(['network']).out.toString();
const kSite = `${kBuiltIn}# PONDY-P2 DSLAMs from the directory\n3504,Lawspet-480,24-port,,,,\n` +
  '3912,Lawspet-240,bands,127,174,0,mod48-1\n3912,Lawspet-240,bands,175,222,1,mod48-1\n' +
  '3912,"Lawspet-240",bands,223,270,2,mod48-1\n3912,Lawspet-240,bands,271,294,4,mod24\n';
const kOwn = `${kBuiltIn}3913,"Bahour, NOC",bands,127,150,3,mod24\n`;
// A name as a hostile file gives it: markup, quotes, a comma.
const kMarkupName = '<img src=x onerror="window.injected=1">, "north"';
const kSiteWithMarkup = `${kBuiltIn}3915,"${kMarkupName.replaceAll('"', '""')}",48-port,,,,\n`;
const kSiteNext = `${kSite}3914,Lawspet-120,48-port,,,,\n`;
const kBroken = 'dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n' +
  '3912,Lawspet-240,bands,127,174,0,mod48-1\n3912,Lawspet-240,bands,175,198,2,mod 24\n';

// A spreadsheet's export in Latin-1 rather than UTF-8.
const kLatin1 = Buffer.from(`${kBuiltIn}3913,Bahour caf\u00e9,48-port,,,,\n`, 'latin1');

// The site's network.csv as the intranet has it (null: none).
function putOnSite(text) {
  const file = path.join(site.folder, 'network.csv');
  if (text === null) rmSync(file, { force: true }); else writeFileSync(file, text);
}

// A network file for vlan-slot's --network, named as the page names it.
function fixture(name, text) {
  writeFileSync(path.join(folder, name), text);
  return name;
}

const network = (page) => region(page, 'Network');
const inUse = (page) => network(page).getByRole('status').textContent();
const alerts = (page) => page.getByRole('alert').allTextContents();
// vlan-slot's message as the page's alert says it.
const alertsOf = (cli) => (cli.status === 2 ? [cli.err.replace(/^vlan-slot: /, '').trimEnd()] : []);

async function chooseOwn(page, name, text) {
  await network(page).getByLabel('Network file').setInputFiles({ name, mimeType: 'text/csv', buffer: Buffer.from(text) });
  await page.waitForFunction((says) => document.getElementById('network-in-use').textContent === says,
    `your file ${name}`);
}

async function reloaded(page) {
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
}

// The DSLAM VLAN calculator's Slot and Port, and the alerts after CALCULATE.
async function calculate(page, dslamVlan, innerVlan) {
  const scope = region(page, 'DSLAM VLAN');
  await box(scope, 'DSLAM VLAN').fill(dslamVlan);
  await box(scope, 'Inner VLAN').fill(innerVlan);
  await scope.getByRole('button', { name: 'CALCULATE' }).click();
  return { slot: await box(scope, 'Slot').inputValue(), port: await box(scope, 'Port').inputValue(), alerts: await alerts(page) };
}

// The same asked of vlan-slot dslam on the network file (none: the built-in one).
function calculateCli(networkFile, dslamVlan, innerVlan) {
  const cli = vlanSlot(['dslam', dslamVlan, innerVlan, '--format', 'json', ...(networkFile ? ['--network', networkFile] : [])]);
  if (cli.status === 2) return { slot: '', port: '', alerts: alertsOf(cli) };
  const [row] = JSON.parse(cli.out);
  return { slot: row.slot, port: row.port, alerts: row.notice ? [row.notice] : [] };
}

const cellsOf = (table) => table.locator('tbody tr').evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

// From a first visit to the site's file offline, a file of the user's own
// kept across reloads online and offline, SITE NETWORK, a new copy on the
// intranet, and none.
async function keptAndRefreshed(context, setOffline) {
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('html[data-ready="true"]');
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  const lawspet = async (what) => assert.deepEqual(await calculate(page, '3912', '200'),
    { slot: '1', port: '24', alerts: [] }, what);

  // The site's file was kept with the edition on the first visit.
  await setOffline(true);
  await reloaded(page);
  assert.equal(await inUse(page), 'this site\'s network.csv');
  await lawspet('the site\'s file offline');
  await setOffline(false);

  await chooseOwn(page, 'noc.csv', kOwn);
  const bahour = { slot: '3', port: '13', alerts: [] };
  for (const offline of [false, true]) {
    await setOffline(offline);
    await reloaded(page);
    assert.equal(await inUse(page), 'your file noc.csv', `offline: ${offline}`);
    assert.deepEqual(await calculate(page, '3913', '140'), bahour, `offline: ${offline}`);
  }
  await setOffline(false);

  await network(page).getByRole('button', { name: 'SITE NETWORK' }).click();
  await page.waitForFunction(() => document.getElementById('network-in-use').textContent === 'this site\'s network.csv');
  await reloaded(page);
  assert.equal(await inUse(page), 'this site\'s network.csv', 'the user\'s file is forgotten');
  await lawspet('back on the site\'s file');

  // The intranet changes its copy: the next online visit uses it, and
  // keeps it for offline use; one taken away leaves the built-in network.
  putOnSite(kSiteNext);
  for (const offline of [false, true]) {
    await setOffline(offline);
    await reloaded(page);
    assert.deepEqual(await calculate(page, '3914', '176'), { slot: '2', port: '1', alerts: [] }, `offline: ${offline}`);
  }
  await setOffline(false);
  putOnSite(null);
  for (const offline of [false, true]) {
    await setOffline(offline);
    await reloaded(page);
    assert.equal(await inUse(page), 'built-in', `offline: ${offline}`);
    assert.deepEqual(await alerts(page), [], `a site without the file, offline: ${offline}`);
  }
}

describe('the network in use', () => {
  // Each network the page can start from: what the region says, and what the
  // DSLAM calculator, Find and Lists through dslam make of DSLAM VLAN 3912,
  // which only the site's file has, and 3913, which only the user's has.
  const kStarts = [
    { what: 'no file on the site', site: null, says: 'built-in', file: null },
    { what: 'the site\'s file', site: kSite, says: 'this site\'s network.csv', file: 'network.csv' },
    { what: 'a file of the user\'s own, over the site\'s', site: kSite, own: { name: 'noc.csv', text: kOwn },
      says: 'your file noc.csv', file: 'noc.csv' },
    { what: 'a broken file of the user\'s', site: kSite, own: { name: 'broken.csv', text: kBroken },
      says: 'your file broken.csv', file: 'broken.csv', broken: true },
    { what: 'a broken site file', site: kBroken, says: 'this site\'s network.csv', file: 'network.csv', broken: true },
    { what: 'a Latin-1 export of the user\'s', site: null, own: { name: 'latin1.csv', text: kLatin1 },
      says: 'your file latin1.csv', file: 'latin1.csv', broken: true },
  ];

  test('says which network is in use, and the DSLAM calculator, Find and Lists work from it', async () => {
    for (const c of kStarts) {
      putOnSite(c.site);
      if (c.file) fixture(c.file, c.own ? c.own.text : c.site);
      const { context, page, errors } = await openPage(session, {}, { url: site.url });
      if (c.own) await chooseOwn(page, c.own.name, c.own.text);
      assert.equal(await inUse(page), c.says, c.what);
      // A file that cannot be used says why as soon as it is in use.
      const refusal = alertsOf(vlanSlot(['network', ...(c.file ? ['--network', c.file] : [])]));
      assert.equal(refusal.length, c.broken ? 1 : 0, `${c.what}: the fixture`);
      assert.deepEqual(await alerts(page), refusal, `${c.what}: at start`);

      // A refused calculation leaves the boxes as the one before left them.
      let boxes = { slot: '', port: '' };
      for (const [dslamVlan, innerVlan] of [['3912', '200'], ['3913', '140'], ['3900', '559']]) {
        const cli = calculateCli(c.file, dslamVlan, innerVlan);
        if (cli.slot !== '') boxes = { slot: cli.slot, port: cli.port };
        assert.deepEqual(await calculate(page, dslamVlan, innerVlan), { ...boxes, alerts: cli.alerts },
          `${c.what}: ${dslamVlan} ${innerVlan}`);
      }

      const find = region(page, 'Find');
      await find.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: 'DSLAM VLAN' });
      await box(find, 'DSLAM VLAN').fill('3912');
      await box(find, 'Slot').fill('4');
      await box(find, 'Port').fill('0');
      await find.getByRole('button', { name: 'FIND' }).click();
      const found = vlanSlot(['find', 'dslam', '3912', '--slot', '4', '--port', '0', '--format', 'json',
        ...(c.file ? ['--network', c.file] : [])]);
      assert.deepEqual(await cellsOf(find.getByRole('table')),
        found.status === 2 ? [] : JSON.parse(found.out).map(Object.values), `${c.what}: find`);
      assert.deepEqual(await alerts(page), alertsOf(found), `${c.what}: find`);

      const lists = region(page, 'Lists');
      await box(lists, 'Records').fill('200\n271\n295\n');
      await lists.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: 'DSLAM VLAN' });
      await box(lists, 'DSLAM VLAN').fill('3912');
      await lists.getByRole('button', { name: 'CONVERT' }).click();
      await page.waitForSelector('#lists:not([aria-busy="true"])');
      const converted = vlanSlot(['dslam', '3912', '--format', 'csv', ...(c.file ? ['--network', c.file] : [])],
        '200\n271\n295\n');
      const link = lists.getByRole('link', { name: 'Download CSV' });
      assert.equal(await link.isVisible(), converted.status !== 2, `${c.what}: lists`);
      if (converted.status !== 2) {
        const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
        assert.ok(readFileSync(await download.path()).equals(converted.out), `${c.what}: lists`);
      }
      assert.deepEqual(await alerts(page), alertsOf(converted), `${c.what}: lists`);
      assert.deepEqual(errors, [], c.what);
      await context.close();
    }
  });

  test('a user\'s file is kept across reloads and offline, the site\'s is refreshed online, and SITE NETWORK goes back', async () => {
    putOnSite(kSite);
    const context = await newContext(session);
    // Offline: the browser says so, and the server cannot be reached either.
    const setOffline = async (yes) => {
      site.reachable(!yes);
      await context.setOffline(yes);
    };
    try {
      await keptAndRefreshed(context, setOffline);
    } finally {
      site.reachable(true);
      await context.close();
    }
  });
});

describe('the network from a hostile server or user', () => {
  // No service worker: the page's own requests are the ones answered here.
  async function openRouted(answer) {
    const context = await newContext(session, { serviceWorkers: 'block' });
    await context.route('**/network.csv', answer);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready="true"]');
    return { context, page, errors };
  }

  test('a web page answered for network.csv leaves the built-in network in use, and says so', async () => {
    // A server's "not found" page, sent with status 200, as some send it.
    const { context, page, errors } = await openRouted((route) => route.fulfill({
      status: 200, contentType: 'text/html; charset=utf-8',
      body: '<!doctype html><title>Not found</title><img src=x onerror="window.injected=1"><p>No such page',
    }));
    assert.equal(await inUse(page), 'built-in');
    assert.deepEqual(await alerts(page), ['This site\'s network.csv could not be loaded (the server answered with ' +
      'a web page, not the file); the built-in network is in use.']);
    assert.deepEqual(await calculate(page, '3900', '559'), calculateCli(null, '3900', '559'));
    assert.equal(await page.evaluate(() => window.injected), undefined);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the last of SITE NETWORK and a file chosen wins, on screen and after a reload, however slow the site', async () => {
    putOnSite(kSite);
    let held = null;  // while set, the site's answer waits for it
    const { context, page, errors } = await openRouted(async (route) => {
      if (held) await held.promise;
      await route.continue();
    });
    held = {};
    held.promise = new Promise((resolve) => { held.release = resolve; });
    // Each network put in use writes what the region says, the same text or not.
    await page.evaluate(() => {
      window.networksUsed = 0;
      new MutationObserver(() => { window.networksUsed += 1; })
        .observe(document.getElementById('network-in-use'), { childList: true });
    });
    await network(page).getByRole('button', { name: 'SITE NETWORK' }).click();
    await network(page).getByLabel('Network file').setInputFiles({ name: 'noc.csv', mimeType: 'text/csv', buffer: Buffer.from(kOwn) });
    held.release();
    held = null;
    await page.waitForFunction(() => window.networksUsed === 2);
    assert.equal(await inUse(page), 'your file noc.csv');
    assert.deepEqual(await calculate(page, '3913', '140'), { slot: '3', port: '13', alerts: [] });
    await reloaded(page);
    assert.equal(await inUse(page), 'your file noc.csv');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a list of many blocks through the DSLAM calculator works from the user\'s file in every block', async () => {
    putOnSite(null);
    const { context, page } = await openPage(session, {}, { url: site.url });
    await chooseOwn(page, 'pondy.csv', kSite);
    // About 3 MB: blocks for each of the rows workers, more than once.
    const records = Array.from({ length: 600000 }, (_, i) => String(100 + ((i * 7919) % 220))).join('\n');
    const lists = region(page, 'Lists');
    await lists.getByLabel('CSV file').setInputFiles({ name: 'records.txt', mimeType: 'text/plain', buffer: Buffer.from(records) });
    await lists.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: 'DSLAM VLAN' });
    await box(lists, 'DSLAM VLAN').fill('3912');
    await lists.getByRole('button', { name: 'CONVERT' }).click();
    await page.waitForSelector('#lists:not([aria-busy="true"])');
    const [download] = await Promise.all([page.waitForEvent('download'),
      lists.getByRole('link', { name: 'Download CSV' }).click()]);
    const cli = vlanSlot(['dslam', '3912', '--format', 'csv', '--network', fixture('pondy.csv', kSite)], records);
    assert.ok(readFileSync(await download.path()).equals(cli.out));
    assert.deepEqual(await alerts(page), []);
    await context.close();
  });
});

describe('the port map', () => {
  // On the site's file: a bands DSLAM of the built-in network, one the file
  // adds, a 24-port DSLAM with its notices (typed with blanks), an unknown
  // DSLAM VLAN; and on a broken file.
  const kMaps = [
    { dslamVlan: '3900', on: kSite, heading: 'DSLAM VLAN 3900 \u2013 OKP-480' },
    { dslamVlan: '3912', on: kSite, heading: 'DSLAM VLAN 3912 \u2013 Lawspet-240' },
    { dslamVlan: ' 3504 ', on: kSite, heading: 'DSLAM VLAN 3504 \u2013 Lawspet-480' },
    { dslamVlan: '2010', on: kSite, heading: 'DSLAM VLAN 2010 \u2013 MP DSLAMS' },
    { dslamVlan: '2024', on: kSite },
    { dslamVlan: '3915', on: kSiteWithMarkup, heading: `DSLAM VLAN 3915 \u2013 ${kMarkupName}` },
    { dslamVlan: '3912', on: kBroken },
  ];

  test('shows vlan-slot map\'s rows, downloads its CSV byte for byte, and says why there is none', async () => {
    let open = null;
    for (const c of kMaps) {
      if (open?.on !== c.on) {
        await open?.context.close();
        putOnSite(c.on);
        open = { ...(await openPage(session, {}, { url: site.url })), on: c.on };
      }
      const { page } = open;
      const scope = network(page);
      await box(scope, 'DSLAM VLAN').fill(c.dslamVlan);
      await scope.getByRole('button', { name: 'PORT MAP' }).click();
      const csv = vlanSlot(['map', c.dslamVlan, '--network', fixture('network.csv', c.on), '--format', 'csv']);
      const json = vlanSlot(['map', c.dslamVlan, '--network', 'network.csv', '--format', 'json']);
      const link = scope.getByRole('link', { name: 'Download map' });
      const table = scope.getByRole('table', { name: 'Port map' });
      if (csv.status !== 0) {
        // vlan-slot's one line, status 1 for an unknown DSLAM VLAN, 2 for a broken file.
        assert.deepEqual(await alerts(page), [csv.err.replace(/^vlan-slot: /, '').trimEnd()], c.dslamVlan);
        assert.equal(await link.isVisible(), false, c.dslamVlan);
        assert.equal(await table.isVisible(), false, c.dslamVlan);
        continue;
      }
      assert.deepEqual(await alerts(page), []);
      assert.equal(await scope.getByRole('heading', { level: 3 }).textContent(), c.heading);
      assert.equal(await scope.getByText(/^Network: /).textContent(), 'Network: this site\'s network.csv');
      assert.deepEqual(await table.locator('thead th').allTextContents(), csv.out.toString().split('\n')[0].split(','));
      assert.deepEqual(await cellsOf(table), JSON.parse(json.out).map(Object.values), c.dslamVlan);
      const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
      assert.equal(download.suggestedFilename(), `port-map-${c.dslamVlan.trim()}.csv`);
      assert.ok(readFileSync(await download.path()).equals(csv.out), `${c.dslamVlan}: the download`);
      assert.equal(await page.evaluate(() => window.injected), undefined, `${c.dslamVlan}: no markup ran`);
      // The printed map keeps the notice and fault columns when a row has one.
      await page.emulateMedia({ media: 'print' });
      const noted = JSON.parse(json.out).some((row) => row.notice !== '' || row.fault !== '');
      assert.equal(await table.locator('th', { hasText: 'notice' }).isVisible(), noted, `${c.dslamVlan}: printed notices`);
      await page.emulateMedia({ media: 'screen' });
    }
    // A map shown goes when another network comes into use.
    const scope = network(open.page);
    const mapShown = () => scope.getByRole('table', { name: 'Port map' }).isVisible();
    await chooseOwn(open.page, 'mine.csv', kSite);
    await box(scope, 'DSLAM VLAN').fill('3504');
    await scope.getByRole('button', { name: 'PORT MAP' }).click();
    assert.equal(await mapShown(), true);
    await chooseOwn(open.page, 'next.csv', kSiteNext);
    assert.equal(await mapShown(), false);
    await open.context.close();
  });

  test('prints alone on one A4 page: its DSLAM VLAN, name and network on top, its rows in columns', async () => {
    const { context, page } = await openPage(session, { viewport: { width: 1280, height: 800 } });
    const scope = network(page);
    await box(scope, 'DSLAM VLAN').fill('3900');
    await scope.getByRole('button', { name: 'PORT MAP' }).click();
    // The region as the README shows it.
    if (process.env.SCREENSHOT_DIR) {
      await scope.screenshot({ path: path.join(process.env.SCREENSHOT_DIR, 'web-network.png') });
    }

    // The printed page: A4 less the page's 10 mm margins, at the CSS
    // pixel's 96 to the inch. It all shows, nothing wider than the page.
    await page.setViewportSize({ width: 718, height: 1047 });
    await page.emulateMedia({ media: 'print' });
    const fit = await page.evaluate(() => ({
      wide: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      bottom: document.getElementById('map-sheet').getBoundingClientRect().bottom,
    }));
    assert.deepEqual(fit, { wide: false, bottom: Math.min(fit.bottom, 1047) });
    // What is printed, as text: the heading, then the rows without the
    // DSLAM VLAN (it is on top) and without the notes no row has; nothing else.
    const rows = JSON.parse(vlanSlot(['map', '3900', '--format', 'json']).out);
    const expected = ['DSLAM VLAN 3900 \u2013 OKP-480', 'Network: built-in', 'inner_vlan\tslot\tport',
      ...rows.map((row) => `${row.inner_vlan}\t${row.slot}\t${row.port}`)];
    const printed = (await page.evaluate(() => document.body.innerText)).split('\n').filter((line) => line !== '');
    assert.deepEqual(printed, expected);
    // Legible: no smaller than 7 points (at 96 CSS pixels to 72 points).
    const cellPoints = await scope.locator('tbody td').nth(1).evaluate((cell) => parseFloat(getComputedStyle(cell).fontSize) * 0.75);
    assert.ok(cellPoints >= 7, `${cellPoints} pt`);
    const pdf = (await page.pdf({ preferCSSPageSize: true })).toString('latin1');
    assert.equal(pdf.match(/\/Type\s*\/Page\b(?!s)/g).length, 1, 'pages');
    if (process.env.SCREENSHOT_DIR) {
      await page.screenshot({ path: path.join(process.env.SCREENSHOT_DIR, 'web-port-map-a4.png'), fullPage: true });
    }

    // Every printed row fits its column, the 24-port notices' words too,
    // rather than running over the next column's rows.
    for (const dslamVlan of ['3900', '3500']) {
      await page.emulateMedia({ media: 'screen' });
      await box(scope, 'DSLAM VLAN').fill(dslamVlan);
      await scope.getByRole('button', { name: 'PORT MAP' }).click();
      await page.emulateMedia({ media: 'print' });
      const { column, widest } = await page.evaluate(() => {
        const sheet = document.querySelector('#map-sheet .table-box');
        const style = getComputedStyle(sheet);
        const count = Number(style.columnCount);
        const rowWidth = (row) => {
          const cells = [...row.cells].filter((cell) => getComputedStyle(cell).display !== 'none');
          return cells.at(-1).getBoundingClientRect().right - cells[0].getBoundingClientRect().left;
        };
        return {
          column: (sheet.clientWidth - (count - 1) * parseFloat(style.columnGap)) / count,
          widest: Math.max(...[...document.querySelectorAll('#map-table tr')].map(rowWidth)),
        };
      });
      assert.ok(widest <= column, `${dslamVlan}: a row ${widest} px wide in a column of ${column} px`);
    }
    await context.close();
  });
});
