// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Debian's Chromium, headless, driven by playwright-core (which brings no
// browser of its own), and the edition served from its folder on 127.0.0.1.
import { cpSync, createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync }
  from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { kTypes, serve } from '../serve.mjs';

export const kWebDir = process.env.WEB_DIR;
export const kVlanSlot = process.env.VLAN_SLOT;

// A name for 127.0.0.1 that is not the device's own: a page from it is no
// secure context, as on an office intranet over plain http.
export const kIntranetHost = 'intranet.test';

// Without the networking flags Chromium keeps calling home, which this
// closed network refuses.
const kFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  `--host-resolver-rules=MAP ${kIntranetHost} 127.0.0.1`,
];

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';

export async function startBrowser() {
  if (!kWebDir) throw new Error('WEB_DIR names the web edition\'s folder (build-web/web)');
  const { server, url } = await serve(kWebDir);
  const browser = await chromium.launch({ executablePath: kChromium, args: kFlags });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// The same with a profile kept in profileFolder, as a user's browser keeps
// one: its storage on disk, with the quota a real profile has.
export async function startProfileBrowser(profileFolder) {
  if (!kWebDir) throw new Error('WEB_DIR names the web edition\'s folder (build-web/web)');
  const { server, url } = await serve(kWebDir);
  const context = await chromium.launchPersistentContext(profileFolder, { executablePath: kChromium, args: kFlags });
  context.setDefaultTimeout(0);
  return {
    url,
    context,
    async close() {
      await context.close();
      server.close();
    },
  };
}

// Waits have no time limit: a busy machine only makes them longer, and CTest
// stops a test that hangs. WAIT_LIMIT_MS sets one, for trying by hand.
export async function newContext(session, options = {}) {
  const context = await session.browser.newContext(options);
  context.setDefaultTimeout(Number(process.env.WAIT_LIMIT_MS ?? 0));
  return context;
}

// A copy of the edition in a folder of its own, served on a port of its
// own, whose files a test may change (folder), as an intranet's admin would.
// reachable(false) cuts every connection to it, as a network gone away
// does, for the page and its service worker alike.
export async function serveCopy() {
  const folder = mkdtempSync(path.join(tmpdir(), 'web-copy-'));
  cpSync(kWebDir, folder, { recursive: true });
  const { server, url } = await serve(folder);
  let cut = false;
  server.prependListener('connection', (socket) => { if (cut) socket.destroy(); });
  return {
    url,
    folder,
    reachable(yes) {
      cut = !yes;
      if (cut) server.closeAllConnections();
    },
    close() {
      server.close();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Files as plain web servers send them by default: a type and a date, and
// nothing on caching, so that browsers keep them as long as they judge fit.
export async function plainServer(root) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1) || 'index.html';
    const file = path.join(root, path.normalize(name));
    let stat;
    try {
      stat = statSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Last-Modified': stat.mtime.toUTCString(),
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Every file dated long ago, as a package installs them.
export function dateLongAgo(root) {
  const then = new Date('2020-01-01T00:00:00Z');
  for (const name of readdirSync(root, { recursive: true })) utimesSync(path.join(root, name), then, then);
}

// A copy of the edition with faults planted into its files (name: change):
// a fault reaches every worker, nested ones too. restore() takes the faults
// out again.
export async function servePlanted(faults) {
  const copy = await serveCopy();
  const plant = (change) => {
    for (const [name, how] of Object.entries(faults)) {
      const file = path.join(copy.folder, name);
      writeFileSync(file, change(how, readFileSync(path.join(kWebDir, name), 'utf8')));
    }
  };
  plant((how, text) => how(text));
  return { url: copy.url, restore: () => plant((how, text) => text), close: copy.close };
}

// A page with the edition loaded and its calculators ready. errors: what the
// page threw; violations: what its Content-Security-Policy refused.
export async function openPage(session, options = {}, { url = session.url } = {}) {
  const context = await newContext(session, options);
  await context.addInitScript(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.cspViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return { context, page, errors, violations: () => page.evaluate(() => window.cspViolations) };
}

export function region(page, name) {
  return page.getByRole('region', { name, exact: true });
}

export function box(scope, name) {
  return scope.getByRole('textbox', { name, exact: true });
}
