// What the compose box shows under the text: its UTF-8 byte count and how many messages
// it leaves in. The cutting follows the station's own: the text is cleaned as it will go
// out, a text of at most 67 bytes is one message, a longer one is cut at the last blank
// that leaves at most 67 bytes, else after the last whole character that fits.
import {number, plural, t} from './i18n.js';

export const longestMessageText = 67;

const forbidden = new Set(['{', '|', '~']);

function isControl(code) {
  return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

export function utf8Length(text) {
  let bytes = 0;
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit < 0x80) bytes += 1;
    else if (unit < 0x800 || (unit >= 0xd800 && unit <= 0xdfff)) bytes += 2;
    else bytes += 3;
  }
  return bytes;
}

// Carriage returns gone, line feeds and tabs made blanks, other controls, "{", "|", "~"
// and lone surrogate halves removed.
export function cleanTypedText(typed) {
  let clean = '';
  for (let i = 0; i < typed.length; ++i) {
    const unit = typed.charCodeAt(i);
    if (unit >= 0xd800 && unit <= 0xdbff && i + 1 < typed.length) {
      const next = typed.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) {
        clean += typed[i] + typed[i + 1];
        ++i;
        continue;
      }
    }
    const c = typed[i];
    if ((unit >= 0xd800 && unit <= 0xdfff) || c === '\r' || forbidden.has(c)) continue;
    if (c === '\n' || c === '\t') clean += ' ';
    else if (!isControl(unit)) clean += c;
  }
  return clean;
}

function trimBlanks(text) {
  let begin = 0;
  let end = text.length;
  while (begin < end && text[begin] === ' ') ++begin;
  while (end > begin && text[end - 1] === ' ') --end;
  return text.slice(begin, end);
}

const graphemes = typeof Intl !== 'undefined' && Intl.Segmenter ?
  new Intl.Segmenter(undefined, {granularity: 'grapheme'}) : null;

function characterEnds(text) {
  if (graphemes) return Array.from(graphemes.segment(text), (s) => s.index + s.segment.length);
  const ends = [];
  let i = 0;
  for (const c of text) ends.push((i += c.length));
  return ends;
}

// Where the next piece of `text` ends and where the rest begins.
function cutPoint(text) {
  let fits = 0;
  let bytes = 0;
  let lastBlank = -1;
  for (const next of characterEnds(text)) {
    const width = utf8Length(text.slice(fits, next));
    if (bytes + width > longestMessageText) break;
    bytes += width;
    if (text[fits] === ' ') lastBlank = fits;
    fits = next;
  }
  if (lastBlank > 0) return [lastBlank, lastBlank + 1];
  if (fits === 0) {
    // One character longer than a whole message: cut between its code points.
    bytes = 0;
    for (const c of text) {
      const width = c.length === 2 ? 4 : utf8Length(c);
      if (bytes + width > longestMessageText) break;
      bytes += width;
      fits += c.length;
    }
  }
  return [fits, fits];
}

export function splitForSending(typed) {
  let text = cleanTypedText(typed);
  if (text === '') return [];
  if (utf8Length(text) <= longestMessageText) return [text];
  const pieces = [];
  text = trimBlanks(text);
  while (text !== '') {
    if (utf8Length(text) <= longestMessageText) {
      pieces.push(text);
      break;
    }
    const [pieceEnd, restBegin] = cutPoint(text);
    const piece = trimBlanks(text.slice(0, pieceEnd));
    if (piece !== '') pieces.push(piece);
    text = trimBlanks(text.slice(restBegin));
  }
  return pieces;
}

// "12 / 67 bytes", "140 bytes: 3 messages".
export function countText(typed) {
  const bytes = number(utf8Length(cleanTypedText(typed)));
  const pieces = splitForSending(typed).length;
  if (pieces <= 1) return t('compose.bytes', {bytes, limit: number(longestMessageText)});
  return plural('compose.pieces', pieces, {bytes});
}
