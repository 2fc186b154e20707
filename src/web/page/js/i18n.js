// The page's words in its reader's language. Each language has one catalogue,
// i18n/<language>.json: stable keys to texts with {name} placeholders, a count's text as
// an object of plural categories ("one", "other", ... as Intl.PluralRules names them).
// A key the chosen catalogue lacks is said in English. The language is the reader's own
// pick in this browser, else the station's LANGUAGE setting, else the browser's
// preference, else English.

// Each language by its own name.
export const languages = [
  ['en', 'English'], ['de', 'Deutsch'], ['ja', '日本語'], ['es', 'Español'],
  ['it', 'Italiano'], ['pt_BR', 'Português (Brasil)'], ['fr', 'Français'],
];
const codes = languages.map(([code]) => code);
const pickKey = 'tarnby.language';

let current = 'en';
let english = {};
let words = {};

export function language() {
  return current;
}

// The language as a BCP 47 tag, for <html lang> and Intl ("pt_BR" is "pt-BR").
export function languageTag() {
  return current.replace('_', '-');
}

// One of ours, or ''. A tag names its language first and its region after ("de-AT" is
// German); Portuguese of any region is Brazilian Portuguese, the only Portuguese offered.
export function offered(tag) {
  const parts = String(tag || '').replace('_', '-').split('-');
  const base = parts[0].toLowerCase();
  if (base === 'pt') return 'pt_BR';
  return codes.includes(base) ? base : '';
}

// The first of the browser's preferred languages that the page offers, or ''.
export function browserLanguage(preferred = navigator.languages || [navigator.language]) {
  for (const tag of preferred) {
    const found = offered(tag);
    if (found) return found;
  }
  return '';
}

export function picked() {
  try {
    return offered(localStorage.getItem(pickKey));
  } catch (error) {
    return ''; // storage refused (a private window): no pick kept
  }
}

// Keeps the reader's pick in this browser ('' forgets it).
export function pick(code) {
  try {
    if (offered(code)) localStorage.setItem(pickKey, offered(code));
    else localStorage.removeItem(pickKey);
  } catch (error) {
    // Not kept: the pick holds for this page only.
  }
}

// The language to speak: the pick, else the station's, else the browser's, else English.
export function chosen(stationLanguage = '') {
  return picked() || offered(stationLanguage) || browserLanguage() || 'en';
}

async function catalogue(code) {
  try {
    const response = await fetch(`i18n/${code}.json`);
    if (!response.ok) return {};
    const read = await response.json();
    return read && typeof read === 'object' ? read : {};
  } catch (error) {
    return {}; // English then, key by key
  }
}

// Loads the language's catalogue (and English beneath it) and words the page's own texts.
export async function use(code) {
  const wanted = offered(code) || 'en';
  if (Object.keys(english).length === 0) english = await catalogue('en');
  words = wanted === 'en' ? english : await catalogue(wanted);
  current = wanted;
  document.documentElement.lang = languageTag();
  translatePage();
}

function fill(text, params) {
  return text.replace(/\{(\w+)\}/g, (whole, name) =>
    (params && Object.hasOwn(params, name) ? String(params[name]) : whole));
}

function entry(key) {
  const found = words[key];
  return found === undefined ? english[key] : found;
}

// The text of `key` with its {name} placeholders filled from `params`.
export function t(key, params = {}) {
  const text = entry(key);
  if (typeof text === 'string') return fill(text, params);
  if (text && typeof text.other === 'string') return fill(text.other, params);
  return key;
}

// The text of a count: the language's plural category of `n` picks the form, {n} is the
// count written the language's way.
export function plural(key, n, params = {}) {
  const forms = entry(key);
  const filled = {...params, n: number(n)};
  if (typeof forms === 'string') return fill(forms, filled);
  if (!forms || typeof forms !== 'object') return key;
  const category = new Intl.PluralRules(languageTag()).select(n);
  const form = forms[category] ?? forms.other ?? (english[key] || {}).other;
  return typeof form === 'string' ? fill(form, filled) : key;
}

export function number(n) {
  return new Intl.NumberFormat(languageTag()).format(n);
}

// Whether the catalogue has a text for `key` (in the language or in English).
export function has(key) {
  return entry(key) !== undefined;
}

// The static texts of the page: data-i18n words an element's text, data-i18n-placeholder,
// -title and -aria-label its attributes.
export function translatePage(root = document) {
  for (const node of root.querySelectorAll('[data-i18n]')) node.textContent = t(node.dataset.i18n);
  for (const [data, attribute] of [['i18nPlaceholder', 'placeholder'], ['i18nTitle', 'title'],
    ['i18nAriaLabel', 'aria-label']]) {
    const selector = '[data-' + data.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase()) + ']';
    for (const node of root.querySelectorAll(selector))
      node.setAttribute(attribute, t(node.dataset[data]));
  }
}

// A language menu: each language by its own name, the one spoken chosen; a choice is kept
// as the reader's pick and `changed(code)` is called.
export function setUpLanguageMenu(select, changed) {
  select.replaceChildren(...languages.map(([code, name]) => {
    const option = document.createElement('option');
    option.value = code;
    option.textContent = name;
    option.lang = code.replace('_', '-');
    return option;
  }));
  select.value = current;
  select.addEventListener('change', () => {
    pick(select.value);
    changed(select.value);
  });
}
