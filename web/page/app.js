// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The page's start: every rule of the calculators is the C++ core's, which
// the module (vlan-tools.js and .wasm) brings; the regions' own files only
// move texts between the page and it.
import { startCalculators, wireCalculatorChoices, wireEnterKeys } from './calculators.js';
import { showDirectory, wireFilter } from './directory.js';
import { $ } from './dom.js';
import { startFind } from './find.js';
import { startLists } from './lists.js';
import { NetworkInUse, startingNetwork, startNetwork } from './network.js';
import { startPortMap } from './port_map.js';

// Offline use needs a service worker, which browsers give only to https://
// pages and to the device's own (localhost).
const kOffline = 'serviceWorker' in navigator && window.isSecureContext;
const kReady = kOffline ? 'Ready: works offline once loaded.'
  : 'Ready. To use it offline, open this page from an https:// address.';

// Why the module did not load, in one line that says what to do.
async function whyNotLoaded() {
  const incomplete = (file) => `The page's files are incomplete: ${file} could not be loaded. ` +
    'Reload the page; if that does not help, the web edition needs installing again.';
  if (typeof createVlanTools !== 'function') return incomplete('vlan-tools.js');
  try {
    if (!(await fetch('vlan-tools.wasm', { method: 'HEAD' })).ok) return incomplete('vlan-tools.wasm');
  } catch {
    return incomplete('vlan-tools.wasm');
  }
  return 'This browser cannot run the calculators; a current Chrome, Edge, Firefox or Safari can.';
}

// The calculators first; the directory, the list worker and the offline
// copy after them, so that nothing slows the first calculation.
function afterTheCalculators(module, conversions) {
  showDirectory(module).catch(() => {
    $('directory-pages').textContent = 'The directory could not be loaded.';
  });
  conversions.start();
  if (kOffline) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      $('readiness').textContent = 'Ready. This browser keeps no offline copy of the page.';
    });
  }
}

wireEnterKeys();
wireCalculatorChoices();
wireFilter();
for (const button of document.querySelectorAll('button')) button.disabled = true;
const loading = typeof createVlanTools === 'function'
  ? createVlanTools() : Promise.reject(new Error('vlan-tools.js is missing'));
// Read while the module loads; nothing calculates before it is in use.
const starting = startingNetwork();
const network = new NetworkInUse();
loading.then(async (module) => {
  const page = startCalculators(module);
  startNetwork(page, network, await starting);
  startFind(module, network);
  const conversions = startLists(module, network);
  startPortMap(module, network);
  for (const button of document.querySelectorAll('button')) button.disabled = false;
  $('readiness').textContent = kReady;
  document.documentElement.dataset.ready = 'true';
  performance.mark('calculators-ready');
  setTimeout(() => afterTheCalculators(module, conversions), 0);
}, async () => {
  $('readiness').textContent = await whyNotLoaded();
  showDirectory().catch(() => {});
});
