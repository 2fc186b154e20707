// The conversation in the middle: its lines with delivery marks on what we sent, and
// Cancel / Send again beside a message that is still waiting or was given up.
import {$, el, isolated, shortTime, fullTime} from './dom.js';
import {linksRunning} from './link_status.js';
import {plural, t} from './i18n.js';

function deliveryText(delivery) {
  if (!delivery) return '';
  switch (delivery.state) {
  case 'waiting':
    if (delivery.tries === 1) return t('delivery.sentOnce');
    return delivery.tries > 1 ? plural('delivery.tries', delivery.tries) : t('delivery.waiting');
  case 'delivered':
    return delivery.when ? t('delivery.deliveredAt', {time: shortTime(delivery.when)}) :
      t('delivery.delivered');
  case 'notDelivered':
    return t('delivery.notDelivered');
  case 'cancelled':
    return t('delivery.cancelled');
  case 'sent':
    return t('delivery.sent');
  case 'rejected':
    return t('delivery.rejected');
  default:
    return '';
  }
}

export class MessageView {
  constructor({onCancel, onResend, onReply}) {
    this.list = $('message-list');
    this.onCancel = onCancel;
    this.onResend = onResend;
    this.onReply = onReply;
    this.ownCall = '';
  }

  deliveryNode(delivery) {
    const mark = el('span', {className: 'mark ' + (delivery ? delivery.state : ''),
      text: deliveryText(delivery) + (delivery && delivery.via ? t('chat.via', {via: delivery.via}) : '')});
    const box = el('div', {className: 'delivery'}, mark);
    if (!delivery) return box;
    if (delivery.state === 'waiting') {
      box.append(el('button', {type: 'button', className: 'small', text: t('chat.cancel'),
        onclick: () => this.onCancel(delivery.id)}));
    } else if (delivery.state === 'notDelivered' || delivery.state === 'cancelled' ||
        delivery.state === 'rejected') {
      box.append(el('button', {type: 'button', className: 'small', text: t('chat.sendAgain'),
        onclick: () => this.onResend(delivery.id)}));
    }
    return box;
  }

  lineNode(line, showPeer) {
    // A group server's word about a net is a status line of the conversation, not chat.
    if (line.notice) {
      return el('li', {className: 'line notice', 'data-row': String(line.row)},
        el('p', {className: 'text', text: `${isolated(line.text)} (${line.sender})`}));
    }
    const who = showPeer ?
      (line.own ? t('chat.to', {call: line.addressee || line.peer}) : line.sender) :
      (line.own ? t('chat.you') : line.sender);
    const item = el('li', {className: 'line ' + (line.own ? 'own' : 'theirs'),
      'data-row': String(line.row)},
    el('div', {className: 'meta'},
      el('span', {className: 'who', text: who}),
      // With the radio and APRS-IS both running, the link a message came by.
      line.via && linksRunning() > 1 ? el('span', {className: 'via', text: line.via}) : null,
      el('time', {datetime: line.time || '', title: fullTime(line.time), text: shortTime(line.time)})),
    el('p', {className: 'text', text: isolated(line.text)}));
    if (line.own) item.append(this.deliveryNode(line.delivery));
    // A member's post in a net is answered to the poster, as the station says.
    else if (line.replyTo && line.replyTo !== line.peer) {
      item.append(el('button', {type: 'button', className: 'small reply',
        text: t('chat.replyTo', {call: line.replyTo}), onclick: () => this.onReply(line.replyTo)}));
    }
    return item;
  }

  show(lines, showPeer) {
    this.list.replaceChildren(...lines.map((line) => this.lineNode(line, showPeer)));
    this.scrollToEnd();
  }

  prepend(lines, showPeer) {
    const before = this.list.scrollHeight;
    this.list.prepend(...lines.map((line) => this.lineNode(line, showPeer)));
    this.list.scrollTop += this.list.scrollHeight - before;
  }

  append(line, showPeer) {
    if (this.list.querySelector(`li[data-row="${CSS.escape(String(line.row))}"]`)) return;
    const atEnd = this.list.scrollHeight - this.list.scrollTop - this.list.clientHeight < 40;
    this.list.append(this.lineNode(line, showPeer));
    if (atEnd || line.own) this.scrollToEnd();
  }

  updateDelivery(row, delivery) {
    const item = this.list.querySelector(`li[data-row="${CSS.escape(String(row))}"]`);
    if (!item) return;
    const old = item.querySelector('.delivery');
    const fresh = this.deliveryNode(delivery);
    if (old) old.replaceWith(fresh);
    else item.append(fresh);
  }

  scrollToEnd() {
    this.list.scrollTop = this.list.scrollHeight;
  }
}
