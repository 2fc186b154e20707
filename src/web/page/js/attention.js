// Telling the user something arrived: the tab title carries the unread count, a polite
// live region reads new messages to a screen reader, and while the page is hidden a
// notification pops up (when the user has allowed them).
import {$} from './dom.js';
import {number} from './i18n.js';

export function setUnreadTitle(unread) {
  document.title = unread > 0 ? `(${number(unread)}) Tarnby` : 'Tarnby';
}

export function announce(text) {
  const region = $('announce');
  // Emptied first so that the same words twice are read twice.
  region.textContent = '';
  setTimeout(() => {
    region.textContent = text;
  }, 50);
}

function notificationsAvailable() {
  return typeof Notification !== 'undefined' && window.isSecureContext !== false;
}

export function setUpNotifyButton() {
  const button = $('notify-button');
  const refresh = () => {
    button.hidden = !notificationsAvailable() || Notification.permission !== 'default';
  };
  button.addEventListener('click', async () => {
    try {
      await Notification.requestPermission();
    } catch (error) {
      // An old browser without the promise form: nothing to do.
    }
    refresh();
  });
  refresh();
}

// The service worker, once the browser has one for the page (only in a secure context:
// https, or http on this computer).
let worker = null;

// Registers the service worker; `openConversation(peer)` is called when the user clicks
// one of its notifications.
export function setUpServiceWorker(openConversation) {
  if (!('serviceWorker' in navigator) || window.isSecureContext === false) return;
  navigator.serviceWorker.addEventListener('message', (event) => {
    const message = event.data || {};
    if (message.type === 'openConversation') openConversation(String(message.peer || ''));
  });
  navigator.serviceWorker.register('/sw.js', {scope: '/'}).then(
    () => navigator.serviceWorker.ready.then((registration) => {
      worker = registration;
    }),
    () => {});
}

export function notify(title, body, onClick, peer = '') {
  if (!document.hidden || !notificationsAvailable() || Notification.permission !== 'granted')
    return;
  // Through the service worker where there is one: some phones show no other.
  if (worker) {
    worker.showNotification(title, {body, tag: 'tarnby-' + title, icon: 'icon-192.png',
      data: {peer}}).catch(() => {});
    return;
  }
  try {
    const note = new Notification(title, {body, tag: 'tarnby-' + title});
    note.addEventListener('click', () => {
      window.focus();
      onClick();
      note.close();
    });
  } catch (error) {
    // Some phones allow notifications only from a service worker: the title still counts.
  }
}
