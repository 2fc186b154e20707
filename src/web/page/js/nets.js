// The groups of the station: the Nets panel (tactical chats, nets of the group server
// with the check-in suggestion, ignored stations), the well-known services offered in the
// "Write to call sign" field, and the Ignore button of a one-to-one conversation.
import {$, el} from './dom.js';
import {api} from './api.js';
import {plural, t} from './i18n.js';

export class Nets {
  // openConversation(peer) shows a group's conversation; announce(text) speaks;
  // showNotice(text) tells a refusal while the panel is closed.
  constructor({openConversation, announce, showNotice}) {
    this.openConversation = openConversation;
    this.announce = announce;
    this.showNotice = showNotice;
    this.state = {tactical: [], nets: [], ignored: [], ignoredCount: 0, groupServer: ''};
    this.services = [];
    this.current = '';
    $('tactical-form').addEventListener('submit', (event) => {
      event.preventDefault();
      const call = $('tactical-call').value.trim().toUpperCase();
      if (call) this.act(() => api.tactical(call, true), () => {
        $('tactical-call').value = '';
        this.openConversation(call);
      });
    });
    $('net-form').addEventListener('submit', (event) => {
      event.preventDefault();
      const group = $('net-group').value.trim().toUpperCase();
      if (group) this.act(() => api.net(group, 'join'), () => ($('net-group').value = ''));
    });
    $('net-suggestion-button').addEventListener('click', () => {
      const group = this.state.suggestion && this.state.suggestion.group;
      if (group) this.act(() => api.net(group, 'join'));
    });
    $('ignore-button').addEventListener('click', () => {
      const call = this.current;
      const ignored = this.isIgnored(call);
      if (call) this.act(() => api.ignore(call, !ignored),
        () => this.announce(t(ignored ? 'chat.notIgnoring' : 'chat.ignoring', {call})));
    });
    $('new-peer').addEventListener('input', () => this.describeService());
  }

  isGroup(peer) {
    return this.state.tactical.includes(peer) || this.state.nets.includes(peer);
  }

  isIgnored(peer) {
    return this.state.ignored.includes(peer);
  }

  // Runs a request; its refusal shows in the panel (and is spoken), success runs `done`.
  async act(doing, done = () => {}) {
    $('nets-error').textContent = '';
    try {
      await doing();
      done();
    } catch (failure) {
      if ($('nets-panel').hidden) this.showNotice(failure.message);
      else $('nets-error').textContent = failure.message;
    }
  }

  async refresh() {
    try {
      this.apply(await api.nets());
      if (this.services.length === 0) this.showServices((await api.services()).services);
    } catch (failure) {
      $('nets-error').textContent = failure.message;
    }
  }

  apply(state) {
    const list = (value) => (Array.isArray(value) ? value.map(String) : []);
    this.state = {tactical: list(state.tactical), nets: list(state.nets),
      ignored: list(state.ignored), ignoredCount: Number(state.ignoredCount) || 0,
      groupServer: String(state.groupServer || ''),
      suggestion: state.suggestion && typeof state.suggestion === 'object' ? state.suggestion : null};
    this.render();
    this.setConversation(this.current);
  }

  showServices(services) {
    this.services = Array.isArray(services) ? services : [];
    $('service-list').replaceChildren(...this.services.map((service) =>
      el('option', {value: service.call, label: `${service.call} - ${service.what}`})));
    this.describeService();
  }

  describeService() {
    const typed = $('new-peer').value.trim().toUpperCase();
    const service = this.services.find((s) => s.call === typed);
    $('new-peer-service').textContent = service ?
      t('list.service', service) : '';
  }

  row(call, ...children) {
    return el('li', {}, el('span', {className: 'peer', text: call}), ...children);
  }

  render() {
    const s = this.state;
    const empty = (text) => el('li', {className: 'muted', text});
    const tactical = s.tactical.map((call) => this.row(call,
      el('button', {type: 'button', className: 'small', text: t('nets.open'),
        'aria-label': t('nets.openCall', {call}), onclick: () => this.openConversation(call)}),
      el('button', {type: 'button', className: 'small', text: t('nets.leave'),
        'aria-label': t('nets.leaveCall', {call}),
        onclick: () => this.act(() => api.tactical(call, false))})));
    $('tactical-list').replaceChildren(...(tactical.length ? tactical :
      [empty(t('nets.noTactical'))]));

    $('group-server').textContent = s.groupServer;
    const suggestion = s.suggestion;
    $('net-suggestion').hidden = !suggestion;
    $('net-suggestion-text').textContent = suggestion ? String(suggestion.text || '') : '';
    $('net-suggestion-button').textContent =
      suggestion ? t('nets.joinGroup', {group: suggestion.group}) : '';
    $('net-list').replaceChildren(...s.nets.map((group) => this.netRow(group)));

    $('ignored-count').textContent = s.ignoredCount > 0 ?
      plural('nets.ignoredCount', s.ignoredCount) : '';
    const ignored = s.ignored.map((call) => this.row(call,
      el('button', {type: 'button', className: 'small', text: t('chat.stopIgnoring'),
        'aria-label': t('chat.stopIgnoringCall', {call}),
        onclick: () => this.act(() => api.ignore(call, false))})));
    $('ignored-list').replaceChildren(...(ignored.length ? ignored :
      [empty(t('nets.noIgnored'))]));
  }

  netRow(group) {
    const input = el('input', {'aria-label': t('nets.postTo', {group}), maxlength: '60',
      placeholder: t('nets.postTo', {group})});
    const form = el('form', {onsubmit: (event) => {
      event.preventDefault();
      const text = input.value;
      if (text.trim()) this.act(() => api.net(group, 'post', text), () => (input.value = ''));
    }}, input, el('button', {type: 'submit', className: 'small', text: t('nets.post')}));
    return this.row(group,
      el('button', {type: 'button', className: 'small', text: t('nets.open'),
        'aria-label': t('nets.openCall', {call: group}), onclick: () => this.openConversation(group)}),
      el('button', {type: 'button', className: 'small', text: t('nets.leave'),
        'aria-label': t('nets.leaveCall', {call: group}),
        onclick: () => this.act(() => api.net(group, 'leave'))}),
      form);
  }

  // The open conversation: a one-to-one one offers Ignore (or Stop ignoring).
  setConversation(peer) {
    this.current = peer;
    const button = $('ignore-button');
    button.hidden = !peer || this.isGroup(peer);
    const ignored = this.isIgnored(peer);
    button.textContent = t(ignored ? 'chat.stopIgnoring' : 'chat.ignore');
    button.setAttribute('aria-label', t(ignored ? 'chat.stopIgnoringCall' : 'chat.ignoreCall',
      {call: peer}));
  }
}
