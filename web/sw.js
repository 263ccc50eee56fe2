// Keeps the whole app in one cache per build, so the game starts with no network after the first visit. A new
// build has a new cache name: it fills its own cache, then the old one is dropped.
'use strict';

const kCache = 'turnstone-@BUILD@';
const kFiles = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('turnstone-') && name !== kCache)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page's query words are the game's arguments, not another page: every ?arg= start is the cached page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache)
      .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
      .then((cached) => cached || fetch(request)));
});
