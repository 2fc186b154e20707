// The compose box: live byte and message count, Enter sends, Shift+Enter a new line. A
// refused send keeps the text and shows the station's reason under the box.
import {$} from './dom.js';
import {api} from './api.js';
import {countText} from './compose_count.js';
import {has, t} from './i18n.js';

// A touch screen without a mouse (a phone): no keyboard shortcuts to tell of.
function touchOnly() {
  return window.matchMedia('(hover: none) and (pointer: coarse)').matches;
}

// A refused send in the page's words where the station names a refusal the page knows,
// else in the station's.
function refusalText(failure, to) {
  const code = failure.body && failure.body.refusal;
  const key = `refusal.${code}`;
  return typeof code === 'string' && has(key) ? t(key, {to}) : failure.message;
}

export class Compose {
  constructor() {
    this.peer = '';
    // The station decides what a text for a peer is (a message, a bulletin, a net's post).
    this.sendTo = (peer, text) => api.send(peer, text);
    this.text = $('compose-text');
    this.text.addEventListener('input', () => this.count());
    this.text.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.shiftKey && !event.isComposing) {
        event.preventDefault();
        this.send();
      }
    });
    $('compose-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.send();
    });
    this.setPeer('');
  }

  setPeer(peer) {
    this.peer = peer;
    const off = peer === '';
    this.text.disabled = off;
    $('send-button').disabled = off;
    this.text.placeholder = off ? t('compose.choose') :
      t(touchOnly() ? 'compose.to' : 'compose.toWithKeys', {call: peer});
    $('compose-error').textContent = '';
    this.count();
  }

  count() {
    $('compose-count').textContent = this.text.value ? countText(this.text.value) : '';
  }

  focus() {
    if (!this.text.disabled && window.matchMedia('(pointer: fine)').matches) this.text.focus();
  }

  async send() {
    const text = this.text.value;
    const error = $('compose-error');
    error.textContent = '';
    if (!this.peer || text.trim() === '') return;
    const button = $('send-button');
    button.disabled = true;
    try {
      await this.sendTo(this.peer, text);
      if (this.text.value === text) this.text.value = '';
      this.count();
    } catch (failure) {
      error.textContent = refusalText(failure, this.peer);
    } finally {
      button.disabled = this.peer === '';
    }
  }
}
