// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Debian's Chromium, headless, driven by playwright-core (which brings no
// browser of its own), and the edition served from its folder on 127.0.0.1.
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

export const kWebDir = process.env.WEB_DIR;
export const kVlanSlot = process.env.VLAN_SLOT;

// Without the networking flags Chromium keeps calling home, which this
// closed network refuses.
const kFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export async function startBrowser() {
  if (!kWebDir) throw new Error('WEB_DIR names the web edition\'s folder (build-web/web)');
  const { server, url } = await serve(kWebDir);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: kFlags });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// A page with the edition loaded and its calculators ready.
export async function openPage(session, options = {}) {
  const context = await session.browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
  return { context, page, errors };
}

export function region(page, name) {
  return page.getByRole('region', { name, exact: true });
}

export function box(scope, name) {
  return scope.getByRole('textbox', { name, exact: true });
}
