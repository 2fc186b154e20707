// The open conversation's digipeater path on the radio: UNPROTO (the station's), direct,
// or a path of its own typed in; the station keeps it across restarts.
import {$} from './dom.js';
import {api} from './api.js';
import {t} from './i18n.js';

export class PathChoice {
  // showNotice(text) tells a refusal; chosen(peer, path) remembers a change.
  constructor({showNotice, remember}) {
    this.peer = '';
    this.path = 'UNPROTO';
    this.showNotice = showNotice;
    this.remember = remember;
    $('path-select').addEventListener('change', () => this.chosen());
    $('once-box').addEventListener('change', () => this.onceChosen());
  }

  // Messages to the conversation go out once, unnumbered, no ack expected.
  async onceChosen() {
    const once = $('once-box').checked;
    try {
      await api.sendOnce(this.peer, once);
      this.remember(this.peer, this.path, once);
    } catch (failure) {
      this.showNotice(failure.message);
      $('once-box').checked = !once;
    }
  }

  // `path` and `once` are the conversation's entry's; a group's conversation has none.
  setConversation(peer, path, isGroup, once) {
    this.peer = peer;
    this.path = path || 'UNPROTO';
    const select = $('path-select');
    select.hidden = !peer || isGroup;
    $('once-label').hidden = select.hidden;
    if (once !== undefined) $('once-box').checked = !!once;
    const custom = this.path !== 'UNPROTO' && this.path !== 'DIRECT';
    const option = select.querySelector('option[value="CUSTOM"]');
    option.textContent = custom ? t('chat.pathOwn', {path: this.path}) : t('chat.pathCustom');
    select.value = custom ? 'CUSTOM' : this.path;
  }

  async chosen() {
    const select = $('path-select');
    let path = select.value;
    if (path === 'CUSTOM') {
      const typed = window.prompt(t('chat.pathPrompt'),
        this.path === 'UNPROTO' || this.path === 'DIRECT' ? '' : this.path);
      if (typed === null) {
        this.setConversation(this.peer, this.path, false);
        return;
      }
      path = typed.trim();
    }
    try {
      await api.path(this.peer, path);
      // Stored as the station stores it: upper case, without blanks.
      const stored = path.toUpperCase().replace(/\s/g, '');
      this.remember(this.peer, stored, $('once-box').checked);
      this.setConversation(this.peer, stored, false);
    } catch (failure) {
      this.showNotice(failure.message);
      this.setConversation(this.peer, this.path, false);
    }
  }
}

