// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The web edition's Lists in a real browser: what is downloaded is compared
// byte for byte with what the ordinary build's vlan-slot writes for the same
// input, and every way a conversion can end leaves the region usable.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { hostileLists } from './hostile_lists.mjs';
import { box, kIntranetHost, kVlanSlot, openPage, region, servePlanted, startBrowser } from './browser.mjs';

let session;
const folder = mkdtempSync(path.join(tmpdir(), 'web-lists-'));
before(async () => { session = await startBrowser(); });
after(async () => {
  await session?.close();
  rmSync(folder, { recursive: true, force: true });
});

function fixture(name, content) {
  const file = path.join(folder, name);
  writeFileSync(file, content);
  return file;
}

// vlan-slot run in the fixtures' folder, so that its messages name an input
// as the page does: by its name alone.
function vlanSlot(args, input) {
  const options = { cwd: folder, maxBuffer: 1 << 30, stdio: 'pipe' };
  try {
    return { out: execFileSync(kVlanSlot, args, { ...options, input }), status: 0, err: '' };
  } catch (failure) {
    if (failure.status === null || failure.status === undefined) throw failure;
    return { out: failure.stdout, status: failure.status, err: failure.stderr.toString() };
  }
}

// vlan-slot's message as the page's alert says it.
const alertsOf = (cli) => (cli.err ? [cli.err.replace(/^vlan-slot: /, '').replace('standard input', 'Records').trimEnd()] : []);

const lists = (page) => region(page, 'Lists');
const convertButton = (page) => lists(page).getByRole('button', { name: 'CONVERT' });

async function settle(page, { calculator = '48-port VLAN', dslamVlan, column, header, delimiter } = {}) {
  const scope = lists(page);
  await scope.getByRole('combobox', { name: 'Calculator' }).selectOption({ label: calculator });
  if (dslamVlan !== undefined) await box(scope, 'DSLAM VLAN').fill(dslamVlan);
  await box(scope, 'Column').fill(column ? String(column) : '');
  await scope.getByRole('checkbox', { name: 'Header row' }).setChecked(Boolean(header));
  await scope.getByRole('combobox', { name: 'Delimiter' }).selectOption({ label: delimiter || 'comma' });
}

// What the region shows once the conversion has ended: the downloaded bytes
// (null without a download link), the alerts and the summary.
async function outcome(page) {
  await page.waitForSelector('#lists:not([aria-busy="true"])');
  const scope = lists(page);
  const link = scope.getByRole('link', { name: 'Download CSV' });
  let bytes = null;
  if (await link.isVisible()) {
    const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
    bytes = readFileSync(await download.path());
  }
  return {
    bytes,
    alerts: await page.getByRole('alert').allTextContents(),
    summary: await scope.getByRole('status').textContent(),
  };
}

// The same as settle, in one step: for the many lists of the differential,
// where what is tried is the conversion, not the controls.
function setAtOnce(page, { calculator = '48-port VLAN', dslamVlan = '', column, header, delimiter = 'comma' }) {
  return page.evaluate((settings) => {
    const pickLabel = (select, label) => {
      select.selectedIndex = [...select.options].findIndex((option) => option.label === label);
      select.dispatchEvent(new Event('change', { bubbles: true }));
    };
    pickLabel(document.getElementById('lists-calculator'), settings.calculator);
    pickLabel(document.getElementById('delimiter'), settings.delimiter);
    document.getElementById('lists-dslam').value = settings.dslamVlan;
    document.getElementById('column').value = settings.column;
    document.getElementById('header-row').checked = settings.header;
  }, { calculator, dslamVlan, column: column ? String(column) : '', header: Boolean(header), delimiter });
}

async function convert(page, { file, records, ...settings }) {
  if (file) await lists(page).getByLabel('CSV file').setInputFiles(file);
  if (records !== undefined) await box(lists(page), 'Records').fill(records);
  await settle(page, settings);
  await convertButton(page).click();
  return outcome(page);
}

function assertSameBytes(web, cli, what) {
  assert.ok(web && web.equals(cli), `${what}:\n${web}\n--- vlan-slot:\n${cli}`);
}

describe('lists agree with vlan-slot', () => {
  // A spreadsheet export with what real ones hold: a byte-order mark, CR LF,
  // quoted commas, quotes and line breaks, a blank record, other delimiters.
  const kReport = '\uFEFFticket;customer;vlan\r\n4711;"Rao; S.";176\r\n\r\n4712;"Bahour\nschool";511\r\n' +
    '4713;"Lawspet ""north""";79\r\n4714;x;12abc\r\n';

  test('a CSV file comes out as the same bytes as vlan-slot writes for it', async () => {
    const { context, page, violations } = await openPage(session);
    const file = fixture('outage.csv', kReport);
    const web = await convert(page, { file, column: 3, header: true, delimiter: 'semicolon' });
    const cli = vlanSlot(['48', '--column', '3', '--header', '--delimiter', ';', '--format', 'csv'], kReport);
    assertSameBytes(web.bytes, cli.out, 'outage.csv');
    assert.deepEqual(web.alerts, []);
    // The preview shows the first rows as a table.
    const preview = lists(page).getByRole('table', { name: 'Preview' });
    assert.deepEqual(await preview.locator('thead th').allTextContents(),
      ['ticket', 'customer', 'vlan', 'port_number', 'slot', 'port', 'notice', 'fault']);
    assert.deepEqual(await violations(), []);
    await context.close();
  });

  test('pasted records and every calculator agree with vlan-slot', async () => {
    const { context, page } = await openPage(session);
    const records = '559\n 606 \n704\nabc\n\n4094\n1e3\n-5\n';
    for (const [calculator, args, dslamVlan] of [
      ['48-port VLAN', ['48'], undefined], ['48-port port number', ['port'], undefined],
      ['24-port VLAN ID', ['24'], undefined], ['DSLAM VLAN', ['dslam', '3900'], '3900']]) {
      const web = await convert(page, { records, calculator, dslamVlan });
      assertSameBytes(web.bytes, vlanSlot([...args, '--format', 'csv'], records).out, calculator);
    }
    await context.close();
  });

  // The summary counts the rows and says when a record got no slot and port
  // (vlan-slot's status 1); the last record needs no line feed after it.
  const kSummaries = [
    { what: 'the last record without a line feed', records: '176\n128', summary: '2 rows written.' },
    { what: 'a record without slot and port', records: '176\n2147483775\n',
      summary: '2 rows written; some records got no slot and port.' },
    { what: 'one record', records: '176', summary: '1 row written.' },
  ];
  test('the summary counts every row and speaks of the records without slot and port', async () => {
    const { context, page } = await openPage(session);
    for (const c of kSummaries) {
      const web = await convert(page, { records: c.records });
      const cli = vlanSlot(['48', '--format', 'csv'], c.records);
      assertSameBytes(web.bytes, cli.out, c.what);
      assert.equal(web.summary, c.summary, c.what);
      assert.equal(cli.status, c.summary.includes('no slot and port') ? 1 : 0, c.what);
    }
    await context.close();
  });

  test('a quote never closed stops the list with vlan-slot\'s message, after the rows before it', async () => {
    const { context, page } = await openPage(session);
    const input = 'id,vlan\n1,176\n2,"128\n3,129\n';
    const web = await convert(page, { records: input, column: 2, header: true });
    const cli = vlanSlot(['48', '--column', '2', '--header', '--format', 'csv'], input);
    assert.equal(cli.status, 2);
    assertSameBytes(web.bytes, cli.out, 'unclosed quote');
    assert.deepEqual(web.alerts, alertsOf(cli));
    await context.close();
  });

  test('a first row too long for the preview leaves it out, and a later error still shows', async () => {
    const { context, page } = await openPage(session);
    const wide = `${'w'.repeat(70 * 1024)},176\nb,128\nc\n`;
    const web = await convert(page, { file: fixture('wide.csv', wide), column: 2 });
    const cli = vlanSlot(['48', '--column', '2', '--format', 'csv', '--input', 'wide.csv']);
    assert.equal(cli.status, 2);
    assertSameBytes(web.bytes, cli.out, 'wide.csv');
    assert.deepEqual(web.alerts, alertsOf(cli));
    assert.equal(web.summary, '2 rows written.');
    assert.equal(await lists(page).getByText('Rows too long to show here').isVisible(), true);
    await context.close();
  });

  test('the preview shows a cell\'s blanks as the download has them', async () => {
    const { context, page } = await openPage(session);
    await convert(page, { records: ' 128\n' });
    const cell = lists(page).getByRole('table', { name: 'Preview' }).locator('tbody td').first();
    assert.equal(await cell.evaluate((td) => td.innerText), ' 128');
    await context.close();
  });

  test('a Column refused takes the last conversion\'s results off the screen', async () => {
    const { context, page } = await openPage(session);
    await convert(page, { records: '176\n' });
    await box(lists(page), 'Column').fill('2x');
    await convertButton(page).click();
    const shown = await outcome(page);
    assert.deepEqual(shown.alerts,
      ['Column takes the number of the field, counted from 1, or nothing for one record a line.']);
    assert.equal(shown.bytes, null);
    assert.equal(shown.summary, '');
    assert.equal(await lists(page).getByRole('table', { name: 'Preview' }).locator('tr').count(), 0);
    await context.close();
  });
});

describe('the input CONVERT reads', () => {
  const kTyped = '176\n';
  const kFile = 'id,vlan\n1,511\n';
  // The input given last wins; the line under the inputs says which it is.
  const kOrders = [
    { what: 'a file chosen after typing', steps: ['type', 'choose'], reads: 'file' },
    { what: 'typing after a file was chosen', steps: ['choose', 'type'], reads: 'typed' },
    { what: 'a file dropped after typing', steps: ['type', 'drop'], reads: 'file' },
  ];
  const file = () => fixture('chosen.csv', kFile);
  const steps = {
    type: (page) => box(lists(page), 'Records').fill(kTyped),
    choose: (page) => lists(page).getByLabel('CSV file').setInputFiles(file()),
    drop: (page) => page.evaluate((content) => {
      const data = new DataTransfer();
      data.items.add(new File([content], 'chosen.csv', { type: 'text/csv' }));
      document.getElementById('lists').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, kFile),
  };

  test('is the one given last, and the page says which', async () => {
    const { context, page } = await openPage(session);
    for (const c of kOrders) {
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      for (const step of c.steps) await steps[step](page);
      const says = await lists(page).getByText(/^CONVERT reads/).textContent();
      await settle(page);
      await convertButton(page).click();
      const web = await outcome(page);
      const expected = c.reads === 'file' ? vlanSlot(['48', '--format', 'csv'], kFile) : vlanSlot(['48', '--format', 'csv'], kTyped);
      assertSameBytes(web.bytes, expected.out, c.what);
      if (c.reads === 'file') {
        assert.equal(says, `CONVERT reads the file chosen.csv (${kFile.length} bytes).`, c.what);
        assert.equal(await box(lists(page), 'Records').inputValue(), '', c.what);
      } else {
        assert.equal(says, 'CONVERT reads the records in Records.', c.what);
        assert.equal(await lists(page).getByLabel('CSV file').inputValue(), '', c.what);
      }
    }
    await context.close();
  });

  // Lines of VLANs, about bytes long: more than a text box takes and still
  // answers, by their length, or by their number alone (CR-only line ends too).
  const linesOf = (bytes, end = '\n') => {
    const lines = [];
    for (let i = 0, length = 0; length < bytes; ++i) {
      lines.push(String(128 + ((i * 7919) % 3967)));
      length += lines.at(-1).length + end.length;
    }
    return `${lines.join(end)}${end}`;
  };
  const paste = async (page, text) => {
    await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
    await box(lists(page), 'Records').focus();
    await page.keyboard.press('Control+V');
  };
  const drop = (page, text) => page.evaluate((dropped) => {
    const data = new DataTransfer();
    data.setData('text/plain', dropped);
    document.getElementById('records').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, text);
  const long = linesOf(2.2e6);
  const kLong = [
    { what: 'pasted', give: paste, text: long, size: '2.2 MB' },
    { what: 'dropped', give: drop, text: long, size: '2.2 MB' },
    { what: 'pasted', give: paste, text: linesOf(40e3), size: '40.0 kB' },
    { what: 'dropped', give: drop, text: linesOf(40e3, '\r'), size: '40.0 kB' },
  ];

  test('a long paste or drop is kept as a file, never put into Records', async () => {
    const { context, page } = await openPage(session, { permissions: ['clipboard-read', 'clipboard-write'] });
    for (const c of kLong) {
      await box(lists(page), 'Records').fill('');
      await c.give(page, c.text);
      assert.equal(await box(lists(page), 'Records').inputValue(), '', `${c.what} ${c.size}`);
      assert.equal(await lists(page).getByText(/^CONVERT reads/).textContent(),
        `CONVERT reads the ${c.size} of records ${c.what}, too long to show in the box.`, c.what);
      await settle(page);
      await convertButton(page).click();
      assertSameBytes((await outcome(page)).bytes, vlanSlot(['48', '--format', 'csv'], c.text).out, `${c.what} ${c.size}`);
    }
    await context.close();
  });
});

describe('every way a conversion ends leaves Lists working', () => {
  // Faults planted into the page's workers.
  const kNoMoreMemory = (text) =>
    `WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no more memory'); };\n${text}`;
  // A record longer than a worker's memory before it grows; another after it.
  const long = () => fixture('long.txt', `176\n${'1'.repeat(17 << 20)}\n128\n`);
  const kEnds = [
    { what: 'the file changed after it was chosen',
      give: async (page) => {
        const file = fixture('export.csv', '176\n');
        await lists(page).getByLabel('CSV file').setInputFiles(file);
        writeFileSync(file, '176\n128\n129\n');
      },
      alerts: ['export.csv: the file could not be read; choose it again'] },
    { what: 'the conversion worker out of memory', plant: { 'worker.js': kNoMoreMemory },
      give: (page) => lists(page).getByLabel('CSV file').setInputFiles(long()),
      alerts: ['long.txt: out of memory'], summary: '1 row written.' },
    { what: 'a rows worker out of memory', plant: { 'rows_worker.js': kNoMoreMemory },
      give: (page) => lists(page).getByLabel('CSV file').setInputFiles(long()),
      alerts: ['long.txt:2: out of memory'], summary: '1 row written.' },
    { what: 'the conversion worker failing', plant: { 'worker.js': () => 'throw new Error(\'planted fault\');' },
      give: (page) => box(lists(page), 'Records').fill('176\n'),
      alerts: ['Records: stopped: Error: planted fault'] },
    { what: 'CANCEL', plant: { 'rows_worker.js': () => 'self.onmessage = () => {};' },
      give: (page) => box(lists(page), 'Records').fill('176\n'),
      cancel: true, alerts: [], summary: 'Cancelled; nothing was written.' },
  ];

  test('in one message, and CONVERT converts again after it', async () => {
    for (const c of kEnds) {
      const planted = c.plant ? await servePlanted(c.plant) : null;
      try {
        // No service worker: it would keep the planted files for good.
        const { context, page } = await openPage(session, { serviceWorkers: 'block' }, { url: planted?.url });
        await c.give(page);
        await settle(page);
        await convertButton(page).click();
        if (c.cancel) await lists(page).getByRole('button', { name: 'CANCEL' }).click();
        const ended = await outcome(page);
        assert.deepEqual(ended.alerts, c.alerts, c.what);
        assert.equal(ended.summary, c.summary ?? '', c.what);
        planted?.restore();
        const again = await convert(page, { file: fixture('again.csv', '176\n128\n') });
        assertSameBytes(again.bytes, vlanSlot(['48', '--format', 'csv'], '176\n128\n').out, `${c.what}, then again`);
        await context.close();
      } finally {
        planted?.close();
      }
    }
  });

  test('CONVERT pressed from the keyboard keeps the focus', async () => {
    const { context, page } = await openPage(session);
    await box(lists(page), 'Records').fill('176\n');
    await convertButton(page).focus();
    await page.keyboard.press('Enter');
    await page.waitForSelector('#lists:not([aria-busy="true"])');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'CONVERT');
    await context.close();
  });
});

describe('a page not served over https', () => {
  test('converts in memory, and refuses beforehand an input too large for that', async () => {
    const { context, page } = await openPage(session, {}, { url: session.url.replace('127.0.0.1', kIntranetHost) });
    const web = await convert(page, { records: '176\nabc\n' });
    assertSameBytes(web.bytes, vlanSlot(['48', '--format', 'csv'], '176\nabc\n').out, 'in memory');
    const large = fixture('large.csv', '');
    truncateSync(large, 100e6);  // sparse: nothing is read before the refusal
    const refused = await convert(page, { file: large });
    assert.deepEqual(refused.alerts, ['large.csv: too large for this browser here (over 67.1 MB); ' +
      'open the page from an https:// address in a current browser, or use vlan-slot']);
    assert.equal(refused.bytes, null);
    await context.close();
  });
});

describe('hostile files', () => {
  // Seeded, so a failure names a file that can be made again.
  test('about fifty come out as vlan-slot writes them, bytes and messages', async () => {
    const { context, page } = await openPage(session);
    for (const list of hostileLists(20261226, 50)) {
      await lists(page).getByLabel('CSV file').setInputFiles(fixture(list.name, list.bytes));
      await setAtOnce(page, list.settings);
      await convertButton(page).click();
      const web = await outcome(page);
      const cli = vlanSlot([...list.args, '--format', 'csv', '--input', list.name]);
      assert.deepEqual(web.alerts, alertsOf(cli), list.name);
      assertSameBytes(web.bytes ?? Buffer.alloc(0), cli.out, list.name);
      assert.equal(web.summary.includes('some records got no slot and port'), cli.status === 1, list.name);
    }
    await context.close();
  });
});
