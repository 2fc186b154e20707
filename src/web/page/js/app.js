// The page's start: log on, then one page over the station, kept in step by its events.
import {$, setText, setTimeFormat} from './dom.js';
import {api, whenLoggedOut} from './api.js';
import {EventStream} from './events.js';
import {LogonForm} from './logon.js';
import {renderConversations, renderContacts} from './conversation_list.js';
import {MessageView} from './message_view.js';
import {BulletinPanel} from './bulletins.js';
import {SetupPanel} from './setup.js';
import {Nets} from './nets.js';
import {PathChoice} from './path_choice.js';
import {Compose} from './compose_box.js';
import {announce, notify, setUnreadTitle, setUpNotifyButton, setUpServiceWorker} from
  './attention.js';
import {setUpPanels, closePanels} from './panels.js';
import {showLinks, logEvent, clearLog} from './link_status.js';
import {chosen, picked, offered, language, plural, setUpLanguageMenu, t, use} from
  './i18n.js';

// The page speaks its reader's language from the start: the log-on form is shown before
// the station's LANGUAGE is known, so it goes by the reader's pick or the browser's.
await use(chosen());

const page = {
  callsign: '',
  conversations: [], // {peer, unread, last, contact, path}, most recent first
  paths: {}, // paths chosen for conversations not in the list yet
  contacts: [],
  unreadTotal: 0,
  current: '', // the open conversation's peer; '' for All
  firstRow: null,
  firstAt: undefined, // where the oldest line shown begins in the archive
  inArchive: false, // the station's memory is used up: earlier lines come from the archive
  loggedOn: false,
};

const messages = new MessageView({
  onCancel: (id) => act(() => api.cancel(id)),
  onResend: (id) => act(() => api.resend(id)),
  onReply: (peer) => openConversation(peer),
});
const bulletins = new BulletinPanel();
const setup = new SetupPanel();
const logon = new LogonForm(() => enter());
const events = new EventStream({
  onEvent: (event) => handleEvent(event),
  onOpen: () => refreshAll(),
  onDown: () => logEvent(t('app.connectionLost')),
  checkSession: async () => {
    try {
      await api.state();
      return true;
    } catch (error) {
      return error.status !== 401;
    }
  },
});
const compose = new Compose();
const nets = new Nets({
  openConversation: (peer) => openConversation(peer),
  announce: (text) => announce(text),
  showNotice: (text) => showNotice(text),
});
const pathChoice = new PathChoice({
  showNotice: (text) => showNotice(text),
  remember: (peer, path, once) => {
    const entry = page.conversations.find((c) => c.peer === peer);
    if (entry) Object.assign(entry, {path, once});
    page.paths[peer] = {path, once};
  },
});

// The conversation's path and whether it sends once, as last known.
function pathOf(peer) {
  const entry = page.conversations.find((c) => c.peer === peer);
  return entry && entry.path ? entry : page.paths[peer] || {path: 'UNPROTO'};
}

async function act(doing) {
  try {
    await doing();
  } catch (error) {
    showNotice(error.message);
  }
}

function showNotice(text) {
  const notice = $('notice');
  notice.textContent = text;
  notice.hidden = !text;
}

// Whether digipeaters and iGates carry the station: its own small line.
function showHeard(text) {
  setText('heard', text || '');
  $('heard').hidden = !text;
}

function showPending(count) {
  setText('pending', count > 0 ? plural('app.pending', count) : '');
}

function showConversations() {
  renderConversations(page.conversations, page.current, page.unreadTotal, openConversation);
  setUnreadTitle(page.unreadTotal);
}

function applyState(state) {
  setTimeFormat(state.timeFormat);
  page.callsign = state.callsign || '';
  setText('own-call', page.callsign);
  const banner = $('setup-banner');
  banner.textContent = state.setupNeeded || '';
  banner.hidden = !state.setupNeeded;
  showLinks(state.links, state.canSend);
  if (state.link) logEvent(state.link.status);
  showPending(state.pending || 0);
  showHeard(state.heard);
  page.conversations = Array.isArray(state.conversations) ? state.conversations : [];
  page.unreadTotal = state.unreadTotal || 0;
  page.contacts = Array.isArray(state.contacts) ? state.contacts : [];
  showConversations();
  renderContacts(page.contacts, openConversation);
  const b = state.bulletins || {};
  bulletins.setCounts(b.count || 0, b.unread || 0);
}

// A conversation's lines come first from the station's memory, a page at a time; once
// that is used up, "Show earlier messages" reads on back through the archive.
const pageLines = 200;

async function loadMessages() {
  const peer = page.current;
  const answer = await api.messages(peer);
  if (peer !== page.current) return;
  const lines = answer.messages || [];
  page.firstRow = lines.length ? lines[0].row : null;
  page.firstAt = lines.length ? lines[0].at : undefined;
  page.inArchive = lines.length < pageLines;
  messages.show(lines, peer === '');
  showEarlierButton();
  markRead();
}

// Hidden once the archive's start is reached, or where the lines shown have no place in it.
function showEarlierButton() {
  $('earlier-button').hidden = page.inArchive && (page.firstAt === null || page.firstAt === 0);
}

async function loadEarlier() {
  const peer = page.current;
  if (!page.inArchive) {
    const answer = await api.messages(peer, page.firstRow);
    if (peer !== page.current) return;
    const lines = answer.messages || [];
    if (lines.length) {
      page.firstRow = lines[0].row;
      page.firstAt = lines[0].at;
    }
    messages.prepend(lines, peer === '');
    page.inArchive = lines.length < pageLines;
    if (lines.length || !page.inArchive) {
      showEarlierButton();
      return;
    }
  }
  const answer = await api.earlier(peer, page.firstAt);
  if (peer !== page.current) return;
  messages.prepend(answer.messages || [], peer === '');
  page.firstAt = answer.next;
  showEarlierButton();
}

// Read once the user can see the conversation: the page is visible and, on a phone, the
// conversation (not the list) is on screen.
function markRead() {
  if (document.hidden || !page.loggedOn) return;
  if (window.matchMedia('(max-width: 699px)').matches && $('app-view').dataset.view !== 'chat')
    return;
  const unread = page.current === '' ? page.unreadTotal :
    (page.conversations.find((c) => c.peer === page.current) || {}).unread;
  if (unread > 0) act(() => api.read(page.current));
}

function openConversation(peer) {
  page.current = peer;
  setText('chat-title', peer === '' ? t('list.all') : peer);
  compose.setPeer(peer);
  nets.setConversation(peer);
  const way = pathOf(peer);
  pathChoice.setConversation(peer, way.path, nets.isGroup(peer), !!way.once);
  $('app-view').dataset.view = 'chat';
  showConversations();
  act(loadMessages);
  compose.focus();
}

// The station's LANGUAGE, when the reader has picked none: the page's texts worded anew.
async function followStation(stationLanguage) {
  const wanted = offered(stationLanguage);
  if (picked() || !wanted || wanted === language()) return;
  await use(wanted);
  $('chat-title').textContent = page.current === '' ? t('list.all') : page.current;
  compose.setPeer(page.current);
  nets.render();
  nets.setConversation(page.current);
  pathChoice.setConversation(page.current, pathOf(page.current).path, nets.isGroup(page.current));
  $('logon-language').value = language();
  $('setup-language').value = language();
}

async function refreshAll() {
  try {
    const state = await api.state();
    await followStation(state.language);
    applyState(state);
    await loadMessages();
    bulletins.refresh();
    await nets.refresh();
    showNotice('');
  } catch (error) {
    if (error.status !== 401) showNotice(error.message);
  }
}

function updateConversation(event) {
  const existing = page.conversations.find((c) => c.peer === event.peer);
  const entry = existing || {peer: event.peer, contact: false};
  entry.unread = event.unread || 0;
  entry.last = event.last;
  if (event.path) Object.assign(entry, {path: event.path, once: event.once});
  page.conversations = page.conversations.filter((c) => c !== existing);
  page.conversations.push(entry);
  page.conversations.sort((a, b) => String(b.last || '').localeCompare(String(a.last || '')));
  if (typeof event.unreadTotal === 'number') page.unreadTotal = event.unreadTotal;
  showConversations();
  if (entry.unread > 0 && (page.current === entry.peer || page.current === '')) markRead();
}

function arrived(line) {
  const shown = page.current === '' || page.current === line.peer;
  if (shown) messages.append(line, page.current === '');
  if (line.own) return;
  announce(t('app.messageFrom', {sender: line.sender, text: line.text}));
  notify(`Tarnby: ${line.sender}`, line.text, () => openConversation(line.peer), line.peer);
}

function handleEvent(event) {
  switch (event.type) {
  case 'line':
    if (event.line) arrived(event.line);
    break;
  case 'delivery':
    messages.updateDelivery(event.row, event.delivery);
    break;
  case 'conversation':
    updateConversation(event);
    break;
  case 'status':
    logEvent(event.status);
    break;
  case 'links':
    showLinks(event.links, event.canSend);
    break;
  case 'pending':
    showPending(event.count);
    break;
  case 'heard':
    showHeard(event.text);
    break;
  case 'contacts':
    page.contacts = Array.isArray(event.contacts) ? event.contacts : [];
    renderContacts(page.contacts, openConversation);
    break;
  case 'bulletins':
    bulletins.setCounts(event.count, event.unread);
    bulletins.refresh();
    if (event.unread > 0) announce(t('app.newBulletin'));
    break;
  case 'nets':
    nets.apply(event);
    break;
  case 'notice':
    logEvent(event.text);
    showNotice(event.text);
    announce(event.text);
    break;
  case 'noticeWithdrawn':
    if ($('notice').textContent === event.text) showNotice('');
    break;
  case 'settings':
    refreshAll();
    if (!$('setup-panel').hidden) setup.changedElsewhere();
    break;
  case 'loggedOff':
    leave(t('app.loggedOff'));
    break;
  default:
    break;
  }
}

function leave(message) {
  if (!page.loggedOn) return;
  page.loggedOn = false;
  events.stop();
  closePanels();
  // Nothing of the station stays in the page for the next person at this browser.
  for (const id of ['message-list', 'conversation-list', 'contact-list', 'bulletin-list',
    'setup-form', 'tactical-list', 'net-list', 'ignored-list', 'links'])
    $(id).replaceChildren();
  $('compose-text').value = '';
  clearLog();
  showNotice('');
  setUnreadTitle(0);
  logon.show(message);
}

// The state and the open conversation are loaded at once, and again each time the event
// socket opens, so nothing that happened while it was down is missed.
function enter() {
  page.loggedOn = true;
  $('app-view').hidden = false;
  $('logon-view').hidden = true;
  refreshAll();
  events.start();
}

whenLoggedOut(() => leave(t('app.sessionEnded')));

$('back-button').addEventListener('click', () => {
  $('app-view').dataset.view = 'list';
  const selected = document.querySelector('.conversation[aria-current="true"]');
  (selected || $('new-peer')).focus();
});
$('earlier-button').addEventListener('click', () => act(loadEarlier));
$('logoff-button').addEventListener('click', async () => {
  try {
    await api.logoff();
  } catch (error) {
    // Logged off already.
  }
  leave(t('app.loggedOff'));
});
$('new-form').addEventListener('submit', (event) => {
  event.preventDefault();
  const peer = $('new-peer').value.trim().toUpperCase();
  if (!peer) return;
  $('new-peer').value = '';
  nets.describeService();
  openConversation(peer);
});
document.addEventListener('visibilitychange', () => {
  if (!document.hidden) markRead();
});
setUpPanels({
  'bulletins-panel': {
    opened: () => {
      bulletins.open = true;
      bulletins.refresh();
      bulletins.markRead();
    },
    closed: () => {
      bulletins.open = false;
    },
  },
  'nets-panel': {opened: () => nets.refresh(), closed: () => {}},
  'setup-panel': {opened: () => setup.open(), closed: () => {}},
  'log-panel': {opened: () => {}, closed: () => {}},
});
// A language picked is kept in this browser; the page starts again in it.
for (const id of ['logon-language', 'setup-language'])
  setUpLanguageMenu($(id), () => location.reload());
setUpNotifyButton();
setUpServiceWorker((peer) => {
  if (page.loggedOn) openConversation(peer);
});

(async () => {
  try {
    await api.state();
    enter();
  } catch (error) {
    logon.show(error.status === 401 ? '' : error.message);
  }
})();
