// Keeps the page working offline: every file of the site is cached when the
// worker installs, and each request goes to the network first, so a change
// on the server shows at once, falling back to the cache when the network
// fails, or when the server fails to answer a load of the page. A link with
// a request in its query string opens the cached page.
const CACHE = 'tavo-calculator';
const FILES = [
  './', 'index.html', 'style.css', 'app.js', 'core.js', 'fields.js', 'link.js', 'results.js', 'chart.js', 'band.js', 'course.js', 'profile.js', 'band.css', 'tavo_core.mjs', 'tavo_core.wasm',
  'team.html', 'team.js', 'team_worker.js', 'team.css',
  'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
];

// A page load is cached and answered by its page, whatever its query: the
// team view's, or the runner's.
const pageOf = (request) => (new URL(request.url).pathname.endsWith('/team.html') ? 'team.html' : './');

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The page itself, whatever its query string: its folder or index.html.
function isThePage(url) {
  const folder = new URL('./', self.registration.scope).pathname;
  return url.pathname === folder || url.pathname === folder + 'index.html';
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          const key = request.mode === 'navigate' ? pageOf(request) : request;
          caches.open(CACHE).then((cache) => cache.put(key, copy));
          return response;
        }
        // The page's load failed on the server (an address too long for
        // it, 431, or an error of its own): the page cached, which reads
        // its request from the address itself.
        if (request.mode !== 'navigate' || !isThePage(url)) return response;
        return caches.match('./').then((cached) => cached ?? response);
      })
      .catch(() => caches.match(request.mode === 'navigate' ? pageOf(request) : request, { ignoreSearch: request.mode === 'navigate' })
        .then((cached) => cached ?? Response.error())),
  );
});
