// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// A file the intranet may put beside index.html, or not, and change at any
// time (network.csv, pages/form17.csv): asked of the server each time (the
// service worker keeps a copy for offline use), so that a new copy is used
// at once.

// Its bytes, or null when the site has none (404). Throws with why when it
// could not be had, or the server sent a web page in its place.
export async function siteFile(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (response.status === 404) return null;
  if (!response.ok) throw new Error(`the server answered ${response.status}`);
  // A server that answers every path with a page of its own (a "not found"
  // page sent as found) would have that page read as the file.
  if (/^\s*text\/html\b/i.test(response.headers.get('Content-Type') ?? '')) {
    throw new Error('the server answered with a web page, not the file');
  }
  return new Uint8Array(await response.arrayBuffer());
}
