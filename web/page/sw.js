// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Caches every file of the edition on the first visit; after that the page
// loads and works with the network off. The cache's name changes with any
// file, so a new release replaces the old files on the next online visit.
// The files come from the server itself, never from the browser's HTTP
// cache: behind a server that sends no Cache-Control, that cache would hand
// the new release the old release's files.
//
// The site's own files (its network.csv, its copies of the directory's
// tables), which the intranet may put beside index.html or not, and change
// at any time, are asked of the server first whenever the page asks for
// them; what was kept serves only when the server cannot be reached.
'use strict';

const kCache = '@CACHE_NAME@';
const kFiles = [
  '@FILES@',
];
const kSiteFiles = new Set([
  '@SITE_FILES@',
].map((file) => new URL(file, self.location).href));

// A site file from the server, kept for offline use. That the site has none
// (404) is kept too, so that offline the page knows it as well as online,
// rather than failing to fetch it. Without a server, what was kept.
async function siteFile(cache, url) {
  let response;
  try {
    response = await fetch(new Request(url, { cache: 'no-cache' }));
  } catch (error) {
    const kept = await cache.match(url);
    if (kept) return kept;
    throw error;
  }
  if (response.ok || response.status === 404) {
    await cache.put(url, response.clone());
  } else {
    return (await cache.match(url)) || response;
  }
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => Promise.all([
      cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))),
      ...[...kSiteFiles].map((url) => siteFile(cache, url).catch(() => {})),
    ]))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('vlan-tools-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The edition's own files from the cache, anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  const url = new URL(event.request.url);
  url.search = '';
  if (kSiteFiles.has(url.href)) {
    event.respondWith(caches.open(kCache).then((cache) => siteFile(cache, url.href)));
    return;
  }
  event.respondWith(caches.open(kCache).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request))));
});
