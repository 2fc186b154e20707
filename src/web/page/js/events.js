// The station's live events over one WebSocket. A dropped socket is opened again after
// a growing wait (1 s doubling to 30 s); before each new try the session is checked, so
// that an ended session sends the page back to the log-on form instead of knocking on.
// The socket's URL names the page's language (lang), in which the station words its events.
import {language} from './i18n.js';

const firstWaitMs = 1000;
const longestWaitMs = 30000;

export class EventStream {
  // onEvent(object), onOpen() after every (re)connection, checkSession() resolves true
  // while the session holds.
  constructor({onEvent, onOpen, onDown, checkSession}) {
    this.onEvent = onEvent;
    this.onOpen = onOpen;
    this.onDown = onDown;
    this.checkSession = checkSession;
    this.socket = null;
    this.waitMs = firstWaitMs;
    this.timer = 0;
    this.stopped = true;
  }

  start() {
    this.stopped = false;
    this.waitMs = firstWaitMs;
    this.open();
  }

  stop() {
    this.stopped = true;
    clearTimeout(this.timer);
    if (this.socket) {
      const socket = this.socket;
      this.socket = null;
      socket.close();
    }
  }

  open() {
    const scheme = location.protocol === 'https:' ? 'wss:' : 'ws:';
    const lang = encodeURIComponent(language());
    const socket = new WebSocket(`${scheme}//${location.host}/ws?lang=${lang}`);
    this.socket = socket;
    socket.addEventListener('open', () => {
      this.waitMs = firstWaitMs;
      this.onOpen();
    });
    socket.addEventListener('message', (event) => {
      if (typeof event.data !== 'string') return;
      let message;
      try {
        message = JSON.parse(event.data);
      } catch (error) {
        return;
      }
      if (message && typeof message.type === 'string') this.onEvent(message);
    });
    socket.addEventListener('close', () => {
      if (this.socket !== socket) return;
      this.socket = null;
      if (this.stopped) return;
      this.onDown();
      this.retryLater();
    });
  }

  retryLater() {
    clearTimeout(this.timer);
    this.timer = setTimeout(async () => {
      if (this.stopped) return;
      if (!(await this.checkSession())) return;
      if (!this.stopped) this.open();
    }, this.waitMs);
    this.waitMs = Math.min(this.waitMs * 2, longestWaitMs);
  }
}
