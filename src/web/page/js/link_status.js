// The links in the header: each link's name and state (up, connecting, or down with what
// it said last: why, and when it tries again), and a banner while none can carry a
// message. What the station says besides goes to the log the Log button opens, never to
// the header.
import {$, el, shortTime} from './dom.js';
import {t} from './i18n.js';

const states = ['up', 'connecting', 'down'];
const logLength = 200;

let linkCount = 0;
let lastLogged = '';

// How many links the station runs: a message's link is worth showing with two or more.
export function linksRunning() {
  return linkCount;
}

export function showLinks(links, canSend) {
  const list = Array.isArray(links) ? links : [];
  linkCount = list.length;
  const chips = list.map((link) => {
    const state = states.includes(link.state) ? link.state : 'down';
    const words = {name: link.name, state: t(`link.${state}`), detail: link.detail};
    return el('span', {className: `link ${state}`, title: link.detail || ''},
      el('span', {className: 'dot', 'aria-hidden': 'true'}),
      t(state === 'down' && link.detail ? 'link.chipDetail' : 'link.chip', words));
  });
  $('links').replaceChildren(...chips);
  // Without a link at all the setup banner says what is missing.
  $('link-banner').hidden = canSend !== false || list.length === 0;
}

export function logEvent(text) {
  // The same words again (the state read anew after a reconnection) add nothing.
  if (!text || text === lastLogged) return;
  lastLogged = text;
  const log = $('event-log');
  const time = new Date().toISOString();
  log.prepend(el('li', {}, el('time', {datetime: time, text: shortTime(time)}), ' ', text));
  while (log.children.length > logLength) log.lastElementChild.remove();
}

export function clearLog() {
  lastLogged = '';
  $('event-log').replaceChildren();
}
