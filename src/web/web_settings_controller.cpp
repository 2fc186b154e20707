/*
 * Serves the page's two settings calls: settings() answers the whole form worded in the caller's
 * language, and save() checks a posted change and stores it. save() reads the body, applies each
 * sent key to a copy of the stored settings and runs the schema's checks on the keys sent. Only
 * when a password-needing value really changes does it ask remote access to confirm the current
 * password before saving. A check that must wait is answered later by a call that renews the
 * session and runs save() again from the start with the Waited budget.
 */
#include "web/web_settings_controller.h"

#include "station/settings_checks.h"
#include "station/source_address.h"
#include "station/station.h"
#include "web/web_json.h"
#include "web/web_sessions.h"

namespace {
// A 400 reply that names the refused key beside the sentence; read errors, unknown keys and failed
// checks all use it.
WebReply refusedKey(const QString& sentence, const QString& key) {
    return webanswer::json(400,
                           {{QStringLiteral("error"), sentence}, {QStringLiteral("key"), key}});
}
} // namespace

WebReply WebSettingsController::settings(const WebCall& call) {
    const QString language = webanswer::languageOf(call);
    // The caption callback holds a reference to the local language, so it may only be called while
    // this statement runs.
    return webanswer::json(200, webjson::settings(station, [this, &language](const char* source) {
                               return words.caption(source, language);
                           }));
}

WebReply WebSettingsController::save(const WebCall& call, const QJsonObject& body,
                                     RemoteAccess::Budget budget) {
    const webrequest::SettingsChange change = webrequest::readSettings(body);
    if (!change.error.isEmpty())
        return change.key.isEmpty() ? webanswer::error(400, change.error)
                                    : refusedKey(change.error, change.key);
    // The keys the page's form offers, each stored and checked by the schema's rules.
    Settings wanted = station.settings();
    // wanted starts as the stored settings, so keys not sent keep their values; sent holds only
    // the posted keys, which are all the checks below look at.
    QList<const settingschema::SettingKey*> sent;
    bool guarded = false;
    for (const auto& [name, typed] : change.values) {
        const settingschema::SettingKey* key = settingschema::find(name);
        // An unknown key, or one the page does not offer, refuses the whole change before anything
        // is saved.
        if (!key || !(key->faces & settingschema::Page))
            return refusedKey(QStringLiteral("%1 is not a setting of the page.").arg(name), name);
        const QString value = settingschecks::normalized(*key, typed);
        // Set only when a password-needing value differs: posting the same call sign again asks
        // for no password.
        guarded = guarded || (key->needsPassword && wanted.*key->field != value);
        wanted.*key->field = value;
        sent.append(key);
    }
    const QList<settingschecks::Refusal> refused =
        settingschecks::refusals(wanted, sent, settingschecks::Naming::ByKey);
    // Only the first refusal is answered, worded in the caller's language.
    if (!refused.isEmpty())
        return refusedKey(words.word(refused.first().sentence, webanswer::languageOf(call)),
                          QString(refused.first().key->name()));
    if (guarded) {
        // The current password asked again counts with the log-ons: a taken session
        // cannot guess it faster than the log-on page.
        using Outcome = RemoteAccess::Verdict::Outcome;
        const RemoteAccess::Verdict verdict = station.remoteAccess().confirmPassword(
            sourceOf(call.remote), change.currentPassword, budget);
        if (verdict.outcome == Outcome::SourceWaits)
            return webanswer::tooManyFailures(verdict.wait);
        // The later call fails as not logged on when the session ended meanwhile; otherwise every
        // check runs again on the settings of that moment.
        if (verdict.outcome == Outcome::CheckLater) {
            WebReply reply;
            reply.hold = verdict.wait;
            reply.later = [this, call, body] {
                if (!sessions.use(webanswer::tokenOf(call)))
                    return webanswer::notLoggedOn();
                return save(call, body, RemoteAccess::Budget::Waited);
            };
            return reply;
        }
        // A wrong password is refused with 403, and the reply is held back by the verdict's wait.
        if (verdict.outcome == Outcome::Failed) {
            WebReply reply =
                webanswer::error(403, QStringLiteral("Changing the password, the user name or "
                                                     "the call sign needs the current password."));
            reply.hold = verdict.wait;
            return reply;
        }
    }
    station.saveSettings(wanted);
    return webanswer::ok();
}
