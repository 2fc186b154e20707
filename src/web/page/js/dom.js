// Small helpers for building the page. Text always goes in as text (textContent), never
// as markup: what came over the air may look like HTML and must be shown as typed.
import {languageTag} from './i18n.js';

export function $(id) {
  return document.getElementById(id);
}

// An element with attributes and children; strings among the children become text nodes.
export function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === false || value === null || value === undefined) continue;
    if (name === 'text') node.textContent = value;
    else if (name === 'className') node.className = value;
    else if (name.startsWith('on')) node.addEventListener(name.slice(2), value);
    else node.setAttribute(name, value === true ? '' : String(value));
  }
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    node.append(typeof child === 'string' ? document.createTextNode(child) : child);
  }
  return node;
}

// Directional formatting characters (embeddings and overrides U+202A-U+202E, isolates
// U+2066-U+2069) in text from another station are kept from acting outside it: such a text
// is put between U+2068 and U+2069, whatever it opens is closed before the end, and an
// isolate end that closes nothing of its own is left out. A text without them is unchanged.
export function isolated(text) {
  const value = String(text ?? '');
  if (!/[\u202A-\u202E\u2066-\u2069]/.test(value)) return value;
  const PDF = '\u202C';
  const PDI = '\u2069';
  const opensIsolate = (c) => c >= '\u2066' && c <= '\u2068';
  const opensEmbedding = (c) => c >= '\u202A' && c <= '\u202E' && c !== PDF;
  const open = [];
  let shown = '\u2068';
  for (const c of value) {
    if (opensIsolate(c) || opensEmbedding(c)) {
      open.push(c);
    } else if (c === PDF) {
      if (open.length && opensEmbedding(open[open.length - 1])) open.pop();
    } else if (c === PDI) {
      const at = open.findLastIndex(opensIsolate);
      if (at < 0) continue; // it would close the isolate around the text
      open.length = at;
    }
    shown += c;
  }
  while (open.length) shown += opensIsolate(open.pop()) ? PDI : PDF;
  return shown + PDI;
}

export function setText(id, text) {
  $(id).textContent = text;
}

// The station's TIME_FORMAT: the time of day in 24 hours (the default) or 12.
let hour12 = false;

export function setTimeFormat(format) {
  hour12 = format === '12h';
}

// Dates in the page's language, the time of day in the station's 12 or 24 hours.
function format(when, fields) {
  return new Intl.DateTimeFormat(languageTag(), {...fields, hour12}).format(when);
}

// "15:04" today, "Mon 15:04" within a week, else "12 Dec 15:04" (local time), each in the
// page's language.
export function shortTime(iso) {
  if (!iso) return '';
  const when = new Date(iso);
  if (Number.isNaN(when.getTime())) return '';
  const now = new Date();
  const clock = {hour: '2-digit', minute: '2-digit'};
  if (when.toDateString() === now.toDateString()) return format(when, clock);
  if (now - when < 6 * 24 * 3600 * 1000 && now >= when)
    return format(when, {weekday: 'short', ...clock});
  return format(when, {day: 'numeric', month: 'short', ...clock});
}

export function fullTime(iso) {
  const when = new Date(iso);
  return Number.isNaN(when.getTime()) ? '' : format(when, {dateStyle: 'medium', timeStyle: 'medium'});
}
