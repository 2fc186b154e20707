// The left column: "All", the conversations (most recent first, with unread counts and
// the last time) and the contacts with their presence.
import {$, el, shortTime} from './dom.js';
import {number, plural, t} from './i18n.js';

function unreadBadge(count) {
  return count > 0 ? el('span', {className: 'badge', text: number(count),
    'aria-label': plural('list.unread', count)}) : null;
}

export function renderConversations(conversations, current, unreadTotal, onOpen) {
  const list = $('conversation-list');
  const items = [];
  const row = (peer, label, unread, last, extraClass) => {
    const selected = peer === current;
    const button = el('button', {type: 'button', className: 'conversation' + extraClass,
      'aria-current': selected ? 'true' : false, 'data-peer': peer,
      onclick: () => onOpen(peer)},
    el('span', {className: 'peer', text: label}),
    el('span', {className: 'when', text: shortTime(last)}),
    unreadBadge(unread));
    items.push(el('li', {}, button));
  };
  row('', t('list.all'), unreadTotal, null, ' all');
  for (const c of conversations) row(c.peer, c.peer, c.unread, c.last, c.unread > 0 ? ' unread' : '');
  list.replaceChildren(...items);
}

export function renderContacts(contacts, onOpen) {
  const items = contacts.map((contact) => el('li', {},
    el('button', {type: 'button', className: 'contact', 'data-call': contact.callsign,
      onclick: () => onOpen(contact.callsign)},
    el('span', {className: 'dot' + (contact.present ? ' on' : ''), 'aria-hidden': 'true'}),
    el('span', {className: 'peer', text: contact.callsign}),
    el('span', {className: 'name', text: contact.name || ''}),
    el('span', {className: 'visually-hidden', text: t(contact.present ? 'list.heardRecently' : 'list.notHeardLately')}))));
  if (items.length === 0) items.push(el('li', {className: 'muted', text: t('list.noContacts')}));
  $('contact-list').replaceChildren(...items);
}
