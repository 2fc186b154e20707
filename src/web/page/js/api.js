// The station's JSON interface. Every call carries the session cookie (same origin); a
// 401 anywhere means the session is gone, and the page goes back to the log-on form. Every
// call names the page's language, in which the station words what it answers.
import {language, t} from './i18n.js';

let onLoggedOut = () => {};

export function whenLoggedOut(handler) {
  onLoggedOut = handler;
}

export class ApiError extends Error {
  constructor(status, body) {
    super((body && body.error) || t('api.answered', {status}));
    this.status = status;
    this.body = body || {};
  }
}

async function request(method, path, body) {
  const options = {method, credentials: 'same-origin', headers: {'X-Tarnby-Language': language()}};
  if (body !== undefined) {
    options.headers['Content-Type'] = 'application/json';
    options.body = JSON.stringify(body);
  }
  let response;
  try {
    response = await fetch(path, options);
  } catch (error) {
    throw new ApiError(0, {error: t('api.unreachable')});
  }
  let answer = null;
  if (response.status !== 204) {
    try {
      answer = await response.json();
    } catch (error) {
      answer = null;
    }
  }
  if (response.ok) return answer;
  if (response.status === 401 && path !== '/api/logon') onLoggedOut();
  throw new ApiError(response.status, answer);
}

export const api = {
  logon: (username, password) => request('POST', '/api/logon', {username, password}),
  logoff: () => request('POST', '/api/logoff', {}),
  state: () => request('GET', '/api/state'),
  messages(peer, before) {
    const query = new URLSearchParams();
    if (peer) query.set('peer', peer);
    if (before !== undefined) query.set('before', String(before));
    query.set('limit', '200');
    return request('GET', '/api/messages?' + query);
  },
  // Older lines read back from the archive, before the place `before` a line gives (`at`).
  earlier(peer, before) {
    const query = new URLSearchParams();
    if (peer) query.set('peer', peer);
    if (before !== undefined && before !== null) query.set('before', String(before));
    query.set('limit', '200');
    return request('GET', '/api/messages/earlier?' + query);
  },
  send: (to, text) => request('POST', '/api/send', {to, text}),
  cancel: (id) => request('POST', '/api/cancel', {id}),
  resend: (id) => request('POST', '/api/resend', {id}),
  read: (peer) => request('POST', '/api/read', {peer: peer || ''}),
  path: (peer, path) => request('POST', '/api/path', {peer, path}),
  sendOnce: (peer, once) => request('POST', '/api/path', {peer, once}),
  bulletins: () => request('GET', '/api/bulletins'),
  sendBulletin: (id, text) => request('POST', '/api/bulletins', {id, text}),
  cancelBulletin: (id) => request('POST', '/api/bulletins/cancel', {id}),
  readBulletins: () => request('POST', '/api/bulletins/read', {}),
  services: () => request('GET', '/api/services'),
  nets: () => request('GET', '/api/nets'),
  tactical: (call, join) => request('POST', '/api/nets/tactical', {call, join}),
  net(group, action, text) {
    return request('POST', '/api/nets/net', text === undefined ? {group, action} :
      {group, action, text});
  },
  ignore: (call, ignore) => request('POST', '/api/ignore', {call, ignore}),
  settings: () => request('GET', '/api/settings'),
  saveSettings: (settings, currentPassword) =>
    request('POST', '/api/settings', {settings, currentPassword}),
};
