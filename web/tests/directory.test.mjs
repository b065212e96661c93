// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition's Directory with the intranet's own tables beside
// index.html (pages/form17.csv): a good one shown in place of the built-in
// table, a broken one refused with its file and line, none at all silently,
// and each of them offline after a visit.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  box, dateLongAgo, kIntranetHost, kWebDir, newContext, openPage, plainServer, region, serveCopy, startBrowser,
} from './browser.mjs';

let session;
let site;  // a copy of the edition, beside whose index.html pages/ goes or not
before(async () => {
  session = await startBrowser();
  site = await serveCopy();
});
after(async () => {
  await session?.close();
  site?.close();
});

// The site's own tables as the intranet has them ({} for none).
function putOnSite(tables) {
  const folder = path.join(site.folder, 'pages');
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder);
  for (const [name, bytes] of Object.entries(tables)) writeFileSync(path.join(folder, name), bytes);
}

// As a spreadsheet's "CSV UTF-8" export writes it: a byte order mark, CR LF
// between rows, a quoted comma, a cell of two lines and a Tamil name.
const kOwnForm17 = '\ufeffNOC CONTACTS M-S,Updated by the NOC every Monday\r\n' +
  'No.,NAME,DESIGNATION,OFFICE,MOBILE\r\n' +
  '1,"Rao, S.",SDE,Central Exch,98765-43210\r\n' +
  '2,\u0bae\u0bc1\u0bb0\u0bc1\u0b95\u0ba9\u0bcd K.,JTO,"Lawspet\nAnnex",94430-11111\r\n';
// What the MPLS M -S page then shows, written out here as an independent oracle.
const kOwnForm17Shown = {
  title: 'MPLS M -S',
  lines: ['NOC CONTACTS M-S', 'Updated by the NOC every Monday'],
  columns: ['No.', 'NAME', 'DESIGNATION', 'OFFICE', 'MOBILE'],
  rows: [['1', 'Rao, S.', 'SDE', 'Central Exch', '98765-43210'],
    ['2', '\u0bae\u0bc1\u0bb0\u0bc1\u0b95\u0ba9\u0bcd K.', 'JTO', 'Lawspet\nAnnex', '94430-11111']],
};
const kNextForm17 = 'NOC CONTACTS M-S,Updated on Tuesday\nNo.,NAME\n1,"Iyer, P."\n';
// A row short of two cells on line 4; its refusal as orvane's reading says it.
const kBrokenForm2 = 'OFFICERS MOBILE A - J\nNo.,NAME,DESIGNATION,OFFICE,MOBILE\n' +
  '1,Abel D.,SDE (TX),Central Exch,00000-00001\n2,Bose R.,JTO\n';
const kBrokenForm2Says = 'pages/form2.csv:4: this row has 3 cells and the headings 5; every row needs one cell ' +
  'a heading (an empty one where there is nothing)';

// Every page of the Directory once its tables are shown: its title, the
// lines under it, its headings and its rows.
async function shownPages(page) {
  await page.waitForSelector('#directory:not([aria-busy])');
  return region(page, 'Directory').locator('.directory-page').evaluateAll((figures) => figures.map((figure) => ({
    title: figure.querySelector('h3').textContent,
    lines: [...figure.querySelectorAll('p')].map((p) => p.textContent),
    columns: [...figure.querySelectorAll('thead th')].map((th) => th.textContent),
    rows: [...figure.querySelectorAll('tbody tr')].map((tr) => [...tr.cells].map((cell) => cell.textContent)),
  })));
}
const alerts = (page) => page.getByRole('alert').allTextContents();
const byTitle = (pages, title) => pages.find((shown) => shown.title === title);
const withoutTitles = (pages, titles) => pages.filter((shown) => !titles.includes(shown.title));

describe('the site\'s own directory tables', () => {
  // Every page as the edition was built, shown by a site without tables.
  let builtIn;
  let builtInSays;
  before(async () => {
    putOnSite({});
    const { context, page, errors } = await openPage(session, {}, { url: site.url });
    builtIn = await shownPages(page);
    builtInSays = { alerts: await alerts(page), errors };
    await context.close();
  });

  test('a site without them shows the built-in tables, silently', () => {
    const directory = JSON.parse(readFileSync(path.join(kWebDir, 'directory.json'), 'utf8'));
    assert.deepEqual(builtIn.map(({ columns, rows }) => ({ columns, rows })),
      directory.pages.map(({ columns, rows }) => ({ columns, rows })));
    assert.deepEqual(builtInSays, { alerts: [], errors: [] });
  });

  test('a good one is shown in place of the built-in table, and a broken one is refused naming its line', async () => {
    putOnSite({ 'form17.csv': kOwnForm17, 'form2.csv': kBrokenForm2 });
    const { context, page, errors } = await openPage(session, {}, { url: site.url });
    const pages = await shownPages(page);
    assert.deepEqual(byTitle(pages, 'MPLS M -S'), kOwnForm17Shown);
    // The broken table's page, and every other, as built.
    assert.deepEqual(withoutTitles(pages, ['MPLS M -S']), withoutTitles(builtIn, ['MPLS M -S']));
    assert.deepEqual(await alerts(page), [kBrokenForm2Says]);

    // The filter finds the own table's rows, not the built-in ones it replaced.
    const directory = region(page, 'Directory');
    await box(directory, 'Filter').fill('rao, s');
    const visible = () => directory.locator('tbody tr:visible').evaluateAll((rows) => rows.map((row) => row.cells[1].textContent));
    assert.deepEqual(await visible(), ['Rao, S.']);
    await box(directory, 'Filter').fill(byTitle(builtIn, 'MPLS M -S').rows[0][1]);
    assert.deepEqual(await directory.getByRole('table', { name: 'MPLS M -S' }).locator('tbody tr:visible').count(), 0);

    // The refusal stands while the rest of the page is used.
    const cards = region(page, '48-port cards');
    await box(cards, 'VLAN').fill('176');
    await cards.getByRole('button', { name: 'VLAN CALCULATE' }).click();
    assert.deepEqual(await alerts(page), [kBrokenForm2Says]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('hostile tables are refused naming their line or shown as mere text, the rest as built', async () => {
    const refusing = (name, line, what) => `pages/${name}:${line}: ${what}`;
    const unloaded = (name, why) => `pages/${name} could not be loaded (${why}); the directory shows the table it was built with.`;
    const kSaveAsUtf8 = 'save it from the spreadsheet as "CSV UTF-8"';
    // name: the bytes on the site, or how the server answers for it; says: its alert.
    const hostile = [
      { name: 'form8.csv', bytes: Buffer.from('\ufeffT\nNo.,NAME\n1,A\n', 'utf16le'),
        says: refusing('form8.csv', 1, `it is saved as UTF-16; ${kSaveAsUtf8}`) },
      { name: 'form9.csv', bytes: Buffer.from('T\nNo.,NAME\n1,M\xfcller\n', 'latin1'),
        says: refusing('form9.csv', 3, `bytes that are not UTF-8 (Latin-1?); ${kSaveAsUtf8}`) },
      { name: 'form10.csv', bytes: 'T\nNo.,NAME\n1,"Rao\n2,Iyer\n',
        says: refusing('form10.csv', 3, 'a quoted field opens on this line and is never closed') },
      { name: 'form11.csv', bytes: 'T only\n\n',
        says: 'pages/form11.csv: it needs a title row and a row of column headings' },
      { name: 'form12.csv', bytes: 'T\nNo.;NAME\n1;A\n',
        says: refusing('form12.csv', 2, 'it looks separated by \';\': save it as comma-separated ("CSV UTF-8"), or ' +
          'change the spreadsheet\'s list separator to a comma') },
      // A server's own "not found" page sent as found, which would read as a table titled <html>.
      { name: 'form13.csv', served: { status: 200, contentType: 'text/html', body: '<html>\n<body>Not found</body></html>\n' },
        says: unloaded('form13.csv', 'the server answered with a web page, not the file') },
      // Two that fail alike are said in one alert.
      ...['form14.csv', 'form15.csv'].map((name) => ({ name, served: { status: 500, contentType: 'text/plain', body: 'T\nNo.,NAME\n' } })),
    ];
    const says = [...hostile.slice(0, -2).map((table) => table.says),
      'pages/form14.csv, pages/form15.csv could not be loaded (the server answered 500); the directory shows the ' +
      'tables it was built with.'];
    putOnSite(Object.fromEntries(hostile.filter((table) => table.bytes).map(({ name, bytes }) => [name, bytes])
      .concat([['form17.csv', 'T <script>window.ran = 1</script>,<img src=x onerror="window.ran = 2">\n' +
        'No.,<b>NAME</b>\n1,"<img src=x onerror=""window.ran = 3"">"\n']])));
    // The server's answers come through routes, which a service worker would pass by.
    const context = await newContext(session, { serviceWorkers: 'block' });
    try {
      for (const { name, served } of hostile.filter((table) => table.served)) {
        await context.route(`**/pages/${name}`, (route) => route.fulfill(served));
      }
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(site.url);
      await page.waitForSelector('html[data-ready="true"]');
      const pages = await shownPages(page);
      assert.deepEqual(await alerts(page), says);
      assert.deepEqual(byTitle(pages, 'MPLS M -S'), {
        title: 'MPLS M -S',
        lines: ['T <script>window.ran = 1</script>', '<img src=x onerror="window.ran = 2">'],
        columns: ['No.', '<b>NAME</b>'],
        rows: [['1', '<img src=x onerror="window.ran = 3">']],
      });
      assert.deepEqual(await page.evaluate(() => [window.ran, document.querySelectorAll('#directory img, #directory b').length]),
        [undefined, 0]);
      assert.deepEqual(withoutTitles(pages, ['MPLS M -S']), withoutTitles(builtIn, ['MPLS M -S']));
      assert.deepEqual(errors, []);

      // The filter matches within a cell, never across two of an own table's.
      const directory = region(page, 'Directory');
      await box(directory, 'Filter').fill('1<img');
      assert.deepEqual(await directory.locator('tbody tr:visible').count(), 0);
    } finally {
      await context.close();
    }
  });

  // Over plain http from an intranet host the page has no service worker,
  // and a server sends its files with a date and nothing on caching.
  test('a changed table shows on the next visit behind a plain server, without a service worker', async () => {
    const root = path.join(site.folder, 'plain');
    cpSync(kWebDir, root, { recursive: true });
    mkdirSync(path.join(root, 'pages'));
    const { server, url } = await plainServer(root);
    const context = await newContext(session);
    try {
      const page = await context.newPage();
      const visit = async (table) => {
        writeFileSync(path.join(root, 'pages', 'form17.csv'), table);
        dateLongAgo(root);
        await page.goto(url.replace('127.0.0.1', kIntranetHost));
        await page.waitForSelector('html[data-ready="true"]');
        return byTitle(await shownPages(page), 'MPLS M -S').rows;
      };
      assert.deepEqual(await visit(kOwnForm17), kOwnForm17Shown.rows);
      assert.deepEqual(await visit(kNextForm17), [['1', 'Iyer, P.']]);
    } finally {
      await context.close();
      server.close();
    }
  });

  test('they are kept for offline use, and the next online visit takes the site\'s new ones, or none', async () => {
    putOnSite({ 'form17.csv': kOwnForm17, 'form2.csv': kBrokenForm2 });
    const context = await newContext(session);
    // Offline: the browser says so, and the server cannot be reached either.
    const setOffline = async (yes) => {
      site.reachable(!yes);
      await context.setOffline(yes);
    };
    try {
      const page = await context.newPage();
      const visit = async (offline) => {
        await setOffline(offline);
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]');
        return { mpls: byTitle(await shownPages(page), 'MPLS M -S'), alerts: await alerts(page) };
      };
      await page.goto(site.url);
      await page.waitForSelector('html[data-ready="true"]');
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      assert.deepEqual(await visit(true), { mpls: kOwnForm17Shown, alerts: [kBrokenForm2Says] }, 'offline');

      // The intranet mends its tables: one changed, the broken one taken away.
      putOnSite({ 'form17.csv': kNextForm17 });
      const next = {
        mpls: { title: 'MPLS M -S', lines: ['NOC CONTACTS M-S', 'Updated on Tuesday'], columns: ['No.', 'NAME'],
          rows: [['1', 'Iyer, P.']] },
        alerts: [],
      };
      for (const offline of [false, true]) assert.deepEqual(await visit(offline), next, `offline: ${offline}`);

      putOnSite({});
      for (const offline of [false, true]) {
        assert.deepEqual(await visit(offline), { mpls: byTitle(builtIn, 'MPLS M -S'), alerts: [] }, `offline: ${offline}`);
      }
    } finally {
      site.reachable(true);
      await context.close();
    }
  });
});
