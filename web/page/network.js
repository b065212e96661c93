// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The network the DSLAM VLAN calculator, Find, Lists and the port map work
// from: the user's own file kept in this browser, else the site's
// network.csv beside index.html, else the built-in one. A file's bytes go to
// the module as they are: it alone decides whether they are a network, and
// says why not.
import { $, alertIn, clearAlerts } from './dom.js';
import { forgetFile, keepFile, keptFile } from './kept_network.js';
import { siteFile } from './site_file.js';

const kSiteFile = 'network.csv';
const kBuiltIn = { bytes: null, name: '', says: 'built-in' };

const siteNetwork = (bytes) => ({ bytes, name: kSiteFile, says: 'this site\'s network.csv' });
const ownNetwork = ({ name, bytes }) => ({ bytes, name, says: `your file ${name}` });

// The site's network, or the built-in one when the site has none; with a
// problem to tell when the site's could not be had.
async function siteOrBuiltIn() {
  try {
    const bytes = await siteFile(kSiteFile);
    return { network: bytes ? siteNetwork(bytes) : kBuiltIn };
  } catch (error) {
    return {
      network: kBuiltIn,
      problem: `This site's network.csv could not be loaded (${error.message}); the built-in network is in use.`,
    };
  }
}

// The network to start from, read while the module loads: never fails.
export async function startingNetwork() {
  const site = siteOrBuiltIn();
  try {
    const kept = await keptFile();
    if (kept) return { network: ownNetwork(kept) };
  } catch {
    // This browser keeps nothing for the page (a private window, storage
    // turned off): there is no file of the user's to use.
  }
  return site;
}

// What the page's parts ask of the network in use. bytes: the file's, or
// null for the built-in network; name: what messages call the file.
export class NetworkInUse {
  constructor() {
    this.network = kBuiltIn;
    this.listeners = [];
  }

  get bytes() { return this.network.bytes; }
  get name() { return this.network.name; }
  get says() { return this.network.says; }

  // listener() runs whenever another network comes into use.
  onChange(listener) {
    this.listeners.push(listener);
  }

  use(network) {
    this.network = network;
    for (const listener of this.listeners) listener();
  }
}

// The Network region: which network is in use, a file of the user's own,
// and SITE NETWORK back to the site's. page: the calculators' CalculatorPage.
export function startNetwork(page, inUse, { network, problem }) {
  const region = $('network');
  const fileBox = $('network-file');

  function use(next, problems = []) {
    clearAlerts();
    // The calculator first: a file it cannot even read leaves the network as it was.
    const refusal = next.bytes ? page.useNetwork(next.bytes, next.name) : (page.useBuiltInNetwork(), '');
    inUse.use(next);
    $('network-in-use').textContent = next.says;
    for (const text of problems) if (text) alertIn(region, text);
    if (refusal) alertIn(region, refusal);
  }

  // A file chosen and SITE NETWORK pressed take their turns in the order
  // given, so that the last one wins, on screen and in what is kept.
  let turns = Promise.resolve();
  const inTurn = (job) => {
    turns = turns.then(job).catch(() => {
      clearAlerts();
      alertIn(region, `This browser could not take the network file; the network in use is still ${inUse.says}.`);
    });
  };

  fileBox.addEventListener('change', () => {
    const file = fileBox.files[0];
    if (!file) return;
    // Emptied, so that choosing the same file again after mending it reads it again.
    fileBox.value = '';
    inTurn(() => useOwn(file));
  });

  async function useOwn(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      clearAlerts();
      alertIn(region, `${file.name}: the file could not be read; choose it again`);
      return;
    }
    const own = { name: file.name, bytes };
    // Kept once in use: a file this browser cannot take is not kept either.
    use(ownNetwork(own));
    try {
      await keepFile(own);
    } catch {
      alertIn(region, `This browser keeps no file for the page here: ${file.name} is used until the page is closed.`);
    }
  }

  $('site-network').addEventListener('click', () => inTurn(async () => {
    try {
      await forgetFile();
    } catch {
      // nothing was kept
    }
    const site = await siteOrBuiltIn();
    use(site.network, [site.problem]);
  }));

  fileBox.disabled = false;
  try {
    use(network, [problem]);
  } catch {
    use(kBuiltIn, [`This browser could not take ${network.says}; the built-in network is in use.`]);
  }
}
