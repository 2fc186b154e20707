// The Setup panel: the station's settings in the panels the station describes, saved and
// applied at once. Only changed fields are sent; a change of password, user name or call
// sign asks for the current password; the station's refusal is shown beside its field.
import {$, el} from './dom.js';
import {api} from './api.js';
import {t} from './i18n.js';

// The form comes with the settings ("form": its panels and their fields, with each
// field's type, range, choices and whether changing it needs the current password), as
// the station's schema of settings describes them: the page keeps no list of keys.

function asFlag(value) {
  return value === true || String(value).toLowerCase() === 'true';
}

export class SetupPanel {
  constructor() {
    this.form = $('setup-form');
    this.loaded = {};
    this.inputs = new Map();
    this.fields = new Map(); // the form's fields by key, as the station described them
    this.errors = new Map();
    this.result = ''; // the last save's outcome, kept when the form is built again
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.save();
    });
  }

  open() {
    this.result = '';
    this.load();
  }

  async load() {
    this.form.replaceChildren(el('p', {className: 'muted', text: t('setup.loading')}));
    try {
      this.loaded = await api.settings();
      this.build();
    } catch (error) {
      this.form.replaceChildren(el('p', {className: 'error', role: 'alert', text: error.message}));
    }
  }

  field(setting) {
    const id = 'setup-' + setting.key;
    const value = this.loaded[setting.key];
    const error = el('p', {className: 'error field-error', id: id + '-error', role: 'alert'});
    this.errors.set(setting.key, error);
    let input;
    if (setting.type === 'bool') {
      input = el('input', {type: 'checkbox', id, 'aria-describedby': id + '-error'});
      input.checked = setting.on === undefined ? asFlag(value) : setting.on;
      this.inputs.set(setting.key, input);
      return el('div', {className: 'field flag'}, input, el('label', {for: id, text: setting.label}), error);
    }
    const hint = setting.hint ? el('p', {className: 'muted', id: id + '-hint', text: setting.hint}) : null;
    const described = [setting.type === 'secret' ? id + '-note' : null, hint ? id + '-hint' : null,
      id + '-error'].filter(Boolean).join(' ');
    if (setting.type === 'enum') {
      const choices = setting.choices.map((choice) => el('option', {value: choice.value, text: choice.label}));
      // A stored value that is none of the choices is shown, and refused at Save.
      if (value !== undefined && !setting.choices.some((choice) => choice.value === value))
        choices.push(el('option', {value, text: String(value)}));
      input = el('select', {id, 'aria-describedby': described}, ...choices);
      input.value = value === undefined ? setting.choices[0].value : String(value);
      input.addEventListener('change', () => this.showLinkPanel());
    } else if (setting.type === 'secret') {
      input = el('input', {type: 'password', id, autocomplete: 'new-password', 'aria-describedby': described});
    } else {
      const numeric = setting.type === 'port' || setting.type === 'number';
      const calls = ['callsign', 'call', 'calls'].includes(setting.type);
      input = el('input', {id, 'aria-describedby': described, spellcheck: 'false',
        autocomplete: 'off', inputmode: numeric ? 'numeric' : false,
        autocapitalize: calls ? 'characters' : 'none'});
      input.value = value === undefined || value === null ? '' : String(value);
    }
    input.addEventListener('input', () => this.showCurrentPassword());
    input.addEventListener('change', () => this.showCurrentPassword());
    this.inputs.set(setting.key, input);
    const note = setting.type === 'secret' ?
      el('p', {className: 'muted', id: id + '-note',
        text: t(this.loaded.passwordSet ? 'setup.passwordSet' : 'setup.noPassword')}) : null;
    return el('div', {className: 'field'}, el('label', {for: id, text: setting.label}), input, hint, note, error);
  }

  build() {
    this.inputs.clear();
    this.errors.clear();
    this.fields = new Map();
    const sections = [];
    for (const panel of this.loaded.form || []) {
      for (const setting of panel.fields) this.fields.set(setting.key, setting);
      sections.push(el('fieldset', {className: 'group',
        'data-links': panel.links.length > 0 ? panel.links.join(' ') : false},
      el('legend', {text: panel.title}), ...panel.fields.map((setting) => this.field(setting))));
    }
    const current = el('div', {className: 'field', id: 'setup-current'},
      el('label', {for: 'setup-current-password', text: t('setup.current')}),
      el('input', {type: 'password', id: 'setup-current-password', autocomplete: 'current-password',
        'aria-describedby': 'setup-current-error'}),
      el('p', {className: 'error field-error', id: 'setup-current-error', role: 'alert'}));
    current.hidden = true;
    // The certificate the page is served with, to compare with what the browser shows.
    const fingerprint = this.loaded.certificateFingerprint ?
      el('p', {className: 'muted fingerprint', id: 'setup-fingerprint',
        text: t('setup.fingerprint', {fingerprint: this.loaded.certificateFingerprint})}) : null;
    this.form.replaceChildren(...sections, fingerprint || '', current,
      el('div', {className: 'form-end'},
        el('button', {type: 'submit', text: t('setup.save')}),
        el('p', {className: 'muted', id: 'setup-result', role: 'status', text: this.result})));
    this.showLinkPanel();
  }

  // A link's panel shows while the link type chosen uses that link.
  showLinkPanel() {
    const type = this.inputs.get('COMMS_TYPE');
    for (const group of this.form.querySelectorAll('fieldset[data-links]'))
      group.hidden = !type || !group.dataset.links.split(' ').includes(type.value);
  }

  valueOf(key) {
    const input = this.inputs.get(key);
    if (input.type === 'checkbox') return input.checked ? 'true' : 'false';
    return input.value;
  }

  changes() {
    const changed = {};
    for (const [key, setting] of this.fields) {
      const value = this.valueOf(key);
      const loaded = String(this.loaded[key] ?? '');
      if (setting.type === 'secret') {
        if (value !== '') changed[key] = value;
      } else if (setting.type === 'bool') {
        if (this.inputs.get(key).checked !== (setting.on ?? asFlag(this.loaded[key])))
          changed[key] = value;
      } else if (setting.type === 'callsign' ?
        value.trim().toUpperCase() !== loaded.toUpperCase() : value !== loaded) {
        changed[key] = value;
      }
    }
    return changed;
  }

  needsPassword(key) {
    const setting = this.fields.get(key);
    return Boolean(setting && setting.needsPassword);
  }

  showCurrentPassword() {
    const needed = Object.keys(this.changes()).some((key) => this.needsPassword(key));
    const box = $('setup-current');
    if (box) box.hidden = !needed;
  }

  clearErrors() {
    for (const error of this.errors.values()) error.textContent = '';
    $('setup-current-error').textContent = '';
    this.showResult('');
  }

  showResult(text) {
    this.result = text;
    $('setup-result').textContent = text;
  }

  // The settings changed (here or in another face): shown anew when they differ from
  // what the form shows, unless the user is in the middle of changing them.
  async changedElsewhere() {
    if (this.inputs.size > 0 && Object.keys(this.changes()).length > 0) return;
    let fresh;
    try {
      fresh = await api.settings();
    } catch (error) {
      return;
    }
    if (JSON.stringify(fresh) === JSON.stringify(this.loaded)) return;
    if (this.inputs.size > 0 && Object.keys(this.changes()).length > 0) return;
    this.loaded = fresh;
    this.build();
  }

  async save() {
    this.clearErrors();
    const changed = this.changes();
    if (Object.keys(changed).length === 0) {
      this.showResult(t('setup.nothingChanged'));
      return;
    }
    const needsPassword = Object.keys(changed).some((key) => this.needsPassword(key));
    const current = $('setup-current-password').value;
    if (needsPassword && current === '') {
      $('setup-current').hidden = false;
      $('setup-current-error').textContent = t('setup.enterCurrent');
      $('setup-current-password').focus();
      return;
    }
    try {
      await api.saveSettings(changed, needsPassword ? current : undefined);
      $('setup-current-password').value = '';
      this.result = t('setup.saved');
      await this.load();
    } catch (failure) {
      const key = failure.body && failure.body.key;
      if (failure.status === 403) {
        $('setup-current').hidden = false;
        $('setup-current-error').textContent = failure.message;
        $('setup-current-password').focus();
      } else if (key && this.errors.has(key)) {
        this.errors.get(key).textContent = failure.message;
        const group = this.inputs.get(key).closest('fieldset');
        if (group) group.hidden = false;
        this.inputs.get(key).focus();
      } else {
        this.showResult(failure.message);
      }
    }
  }
}
