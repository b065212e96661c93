// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Caches every file of the edition on the first visit; after that the page
// loads and works with the network off. The cache's name changes with any
// file, so a new release replaces the old files on the next online visit.
// The files come from the server itself, never from the browser's HTTP
// cache: behind a server that sends no Cache-Control, that cache would hand
// the new release the old release's files.
'use strict';

const kCache = '@CACHE_NAME@';
const kFiles = [
  '@FILES@',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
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
  event.respondWith(caches.open(kCache).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request))));
});
