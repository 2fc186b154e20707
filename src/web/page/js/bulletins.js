// The bulletin board panel: what is on the air, newest first, and a form to send one
// (our own carry a Cancel that stops their repeats).
import {$, el, isolated, shortTime, fullTime} from './dom.js';
import {api} from './api.js';
import {number, t} from './i18n.js';

export class BulletinPanel {
  constructor() {
    this.open = false;
    $('bulletin-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.send();
    });
  }

  setCounts(count, unread) {
    const badge = $('bulletins-unread');
    badge.hidden = !(unread > 0);
    badge.textContent = unread > 0 ? number(unread) : '';
    $('bulletins-button').setAttribute('aria-label',
      unread > 0 ? t('header.bulletinsUnread', {unread: number(unread), count: number(count || 0)}) :
        t('header.bulletinsCount', {count: number(count || 0)}));
    if (this.open && unread > 0) this.markRead();
  }

  async refresh() {
    if (!this.open) return;
    try {
      const answer = await api.bulletins();
      this.render(answer.bulletins || []);
    } catch (error) {
      $('bulletin-error').textContent = error.message;
    }
  }

  async markRead() {
    try {
      await api.readBulletins();
    } catch (error) {
      // Counted again at the next event.
    }
  }

  render(bulletins) {
    const sorted = [...bulletins].sort((a, b) => String(b.time).localeCompare(String(a.time)));
    const items = sorted.map((b) => {
      const item = el('li', {className: 'bulletin' + (b.own ? ' own' : '')},
        el('div', {className: 'meta'},
          el('span', {className: 'who', text: b.own ? t('bulletins.you') : b.sender}),
          el('span', {className: 'bln', text: 'BLN' + (b.id || '') }),
          el('time', {datetime: b.time || '', title: fullTime(b.time), text: shortTime(b.time)})),
        el('p', {className: 'text', text: isolated(b.text)}));
      if (b.own) {
        item.append(el('button', {type: 'button', className: 'small', text: t('bulletins.cancel'),
          onclick: () => this.cancel(b.id)}));
      }
      return item;
    });
    if (items.length === 0) items.push(el('li', {className: 'muted', text: t('bulletins.none')}));
    $('bulletin-list').replaceChildren(...items);
  }

  async send() {
    const id = $('bulletin-id').value.trim();
    const text = $('bulletin-text').value;
    const error = $('bulletin-error');
    error.textContent = '';
    if (!id || !text.trim()) {
      error.textContent = t('bulletins.missing');
      return;
    }
    try {
      await api.sendBulletin(id, text);
      $('bulletin-text').value = '';
      this.refresh();
    } catch (failure) {
      error.textContent = failure.message;
    }
  }

  async cancel(id) {
    try {
      await api.cancelBulletin(id);
      this.refresh();
    } catch (failure) {
      $('bulletin-error').textContent = failure.message;
    }
  }
}
