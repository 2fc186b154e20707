// The log-on form. A refused log-on says "Logon Failed" and clears the password; while the
// station makes this address wait, the button stays off and counts down, and the password
// typed stays.
import {$} from './dom.js';
import {api} from './api.js';
import {number, t} from './i18n.js';

export class LogonForm {
  constructor(onLoggedOn) {
    this.onLoggedOn = onLoggedOn;
    this.countdown = 0;
    $('logon-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.submit();
    });
  }

  show(message = '') {
    $('app-view').hidden = true;
    $('logon-view').hidden = false;
    $('logon-error').textContent = message;
    $('logon-password').value = '';
    const user = $('logon-user');
    (user.value ? $('logon-password') : user).focus();
  }

  wait(ms) {
    clearInterval(this.countdown);
    const button = $('logon-button');
    const until = Date.now() + ms;
    const tick = () => {
      const left = Math.ceil((until - Date.now()) / 1000);
      if (left <= 0) {
        clearInterval(this.countdown);
        button.disabled = false;
        $('logon-error').textContent = t('logon.tryAgain');
        return;
      }
      button.disabled = true;
      $('logon-error').textContent = t('logon.wait', {seconds: number(left)});
    };
    tick();
    this.countdown = setInterval(tick, 1000);
  }

  async submit() {
    const error = $('logon-error');
    error.textContent = '';
    try {
      await api.logon($('logon-user').value, $('logon-password').value);
      $('logon-password').value = '';
      $('logon-view').hidden = true;
      this.onLoggedOn();
    } catch (failure) {
      // Only a refused password is cleared: a throttled or lost answer keeps what was
      // typed for the next try.
      if (failure.status === 401) $('logon-password').value = '';
      if (failure.status === 429) this.wait(Number(failure.body.retryAfterMs) || 1000);
      else error.textContent = failure.status === 401 ? t('logon.failed') : failure.message;
      $('logon-password').focus();
    }
  }
}
