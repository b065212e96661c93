// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// A new release reaches the browsers that have the old one: the service
// worker's cache is named after the files, and it takes the new files from
// the server, whatever the server says about caching.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { dateLongAgo, kWebDir, newContext, plainServer, startBrowser } from './browser.mjs';

const folder = mkdtempSync(path.join(tmpdir(), 'web-release-'));
after(() => rmSync(folder, { recursive: true, force: true }));

const cacheName = (worker) => /const kCache = '([^']+)';/.exec(worker)[1];

describe('the service worker\'s cache name', () => {
  const script = fileURLToPath(new URL('../service_worker.cmake', import.meta.url));
  const template = fileURLToPath(new URL('../page/sw.js', import.meta.url));
  // sw.js for a folder holding these files, as the build writes it.
  function serviceWorkerFor(name, files) {
    const web = path.join(folder, name);
    for (const [file, text] of Object.entries(files)) {
      mkdirSync(path.dirname(path.join(web, file)), { recursive: true });
      writeFileSync(path.join(web, file), text);
    }
    execFileSync(process.env.CMAKE_COMMAND || 'cmake',
      [`-DWEB_DIR=${web}`, `-DTEMPLATE=${template}`, '-DVERSION=1.0.0', '-P', script], { stdio: 'pipe' });
    return readFileSync(path.join(web, 'sw.js'), 'utf8');
  }

  // A directory of one page drawn from a table, whose own copy a site may
  // keep in pages/, and one that is not.
  const kDirectory = JSON.stringify({ pages: [
    { title: 'MPLS M -S', siteTable: 'pages/form17.csv', heading: '', note: '', columns: [], rows: [] },
    { title: 'OTHERS', siteTable: '', heading: '', note: '', columns: [], rows: [] }] });
  const release = { 'index.html': '<!doctype html>', 'app.js': 'const a = 1;', 'directory.json': kDirectory };
  const listed = (worker, list) => new RegExp(`const ${list} = [^\\]]*\\]`).exec(worker)[0];

  test('differs for two folders one byte apart, and is the same for the same files', () => {
    const first = serviceWorkerFor('first', release);
    const again = serviceWorkerFor('again', release);
    const changed = serviceWorkerFor('changed', { ...release, 'app.js': 'const a = 2;' });
    assert.equal(cacheName(first), cacheName(again));
    assert.notEqual(cacheName(first), cacheName(changed));
    for (const file of ['./', './index.html', './app.js', './directory.json']) {
      assert.ok(listed(first, 'kFiles').includes(`'${file}'`), file);
    }
  });

  test('leaves out the site\'s own files, which are asked of the server apart', () => {
    const site = { 'network.csv': 'dslam_vlan\n', 'pages/form17.csv': 'T\nA\n' };
    const bare = serviceWorkerFor('bare', release);
    const withSiteFiles = serviceWorkerFor('with-site-files', { ...release, ...site });
    assert.equal(withSiteFiles, bare);
    assert.deepEqual(listed(bare, 'kSiteFiles').match(/'[^']*'/g), ['\'./network.csv\'', '\'./pages/form17.csv\'']);
    assert.doesNotMatch(listed(bare, 'kFiles'), /network\.csv|pages\//);
  });
});

describe('a new release', () => {
  let session;
  before(async () => { session = await startBrowser(); });
  after(async () => { await session?.close(); });

  test('arrives on the next visit behind a server that sends no Cache-Control', async () => {
    const root = path.join(folder, 'served');
    cpSync(kWebDir, root, { recursive: true });
    dateLongAgo(root);
    const { server, url } = await plainServer(root);
    const context = await newContext(session);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    await page.evaluate(() => {
      // Until a service worker is done with: active, or thrown away.
      window.settled = (worker) => new Promise((resolve) => {
        const done = () => ['activated', 'redundant'].includes(worker.state);
        if (done()) resolve();
        worker.addEventListener('statechange', () => { if (done()) resolve(); });
      });
    });
    const oldName = await page.evaluate(async () => {
      await window.settled((await navigator.serviceWorker.ready).active);
      return (await caches.keys()).find((name) => name.startsWith('vlan-tools-'));
    });

    // The next release: a page file and the service worker's cache name
    // change, with the same old dates.
    const marker = '// the next release';
    writeFileSync(path.join(root, 'app.js'), `${readFileSync(path.join(root, 'app.js'), 'utf8')}\n${marker}\n`);
    const worker = readFileSync(path.join(root, 'sw.js'), 'utf8');
    writeFileSync(path.join(root, 'sw.js'), worker.replace(oldName, `${oldName}-next`));
    dateLongAgo(root);

    // The browser checks for a new service worker, as on the next visit.
    const cached = await page.evaluate(async (name) => {
      const registration = await navigator.serviceWorker.getRegistration();
      const before = registration.active;
      await registration.update();
      const next = registration.installing || registration.waiting ||
        (registration.active !== before ? registration.active : null);
      if (!next) return { names: await caches.keys(), app: 'no new service worker' };
      await window.settled(next);
      const response = await (await caches.open(name)).match('app.js');
      return { names: await caches.keys(), app: response ? await response.text() : 'not cached' };
    }, `${oldName}-next`);
    assert.deepEqual(cached.names, [`${oldName}-next`]);
    assert.ok(cached.app.includes(marker), 'the new release\'s app.js is the one cached');
    await context.close();
    server.close();
  });
});
