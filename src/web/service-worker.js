// Keeps the game's files in the browser so that the game plays offline after the first visit
// (and from the home screen). scripts/build-web fills in the build's version and its files; the
// files carry their content's hash in their names, so a kept one never goes stale. The page
// itself comes from the network when there is one, so that a new build is found, and from what
// was kept when there is none.
const Version = "{{VERSION}}";
const Files = {{FILES}};
const CacheName = "hatchverse-" + Version;
const Page = "./";
const Hashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll([Page, ...Files]))
    .then(() => self.skipWaiting()));
});

// The files of earlier builds are dropped once this one is in place.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith("hatchverse-") && name !== CacheName)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const kept = response.clone();
        caches.open(CacheName).then((cache) => cache.put(Page, kept));
      }
      return response;
    }).catch(() => caches.match(Page, { cacheName: CacheName })));
    return;
  }
  // A file not kept at install (a font only some languages need) is kept once it is fetched:
  // its name carries its hash, so what is kept never goes stale.
  event.respondWith(caches.match(request, { cacheName: CacheName, ignoreSearch: true })
    .then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && Hashed.test(new URL(request.url).pathname)) {
        const copy = response.clone();
        caches.open(CacheName).then((cache) => cache.put(request, copy));
      }
      return response;
    })));
});
