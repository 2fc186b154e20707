// The page's service worker: it keeps the page's own files so that the page opens
// without the station (and then says "The station cannot be reached." in the reader's
// language: every catalogue is kept), and it shows
// the notifications a phone allows only from a service worker. The server puts the
// program's version in the cache's name: a new Tarnby makes a new worker, which fills
// its own cache and deletes the old ones. The API and the event socket never pass
// through the cache.
const version = '@TARNBY_VERSION@';
const cacheName = `tarnby-${version}`;
const shell = [
  '/', 'style.css', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
  'icon-maskable-512.png', 'js/api.js', 'js/app.js', 'js/attention.js', 'js/bulletins.js',
  'js/compose_box.js', 'js/compose_count.js', 'js/conversation_list.js', 'js/dom.js',
  'js/events.js', 'js/i18n.js', 'js/link_status.js', 'js/logon.js', 'js/message_view.js',
  'js/nets.js', 'js/panels.js', 'js/path_choice.js', 'js/setup.js', 'i18n/en.json',
  'i18n/de.json', 'i18n/ja.json', 'i18n/es.json', 'i18n/it.json', 'i18n/pt_BR.json',
  'i18n/fr.json',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(shell))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The station first, so that what it serves now is what shows; its copy kept when the
// station cannot be reached.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin ||
      url.pathname.startsWith('/api/') || url.pathname === '/ws')
    return;
  event.respondWith(fetch(request).catch(async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request, {ignoreSearch: true}) ||
      (request.mode === 'navigate' ? await cache.match('/') : undefined);
    return kept || Response.error();
  }));
});

// A notification's click brings the page forward and opens the conversation it spoke of.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  const peer = (event.notification.data || {}).peer || '';
  event.waitUntil(self.clients.matchAll({type: 'window', includeUncontrolled: true})
    .then((windows) => {
      const open = windows[0];
      if (!open) return self.clients.openWindow('/');
      open.postMessage({type: 'openConversation', peer});
      return open.focus();
    }));
});
