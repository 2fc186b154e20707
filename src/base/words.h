#pragma once
// A sentence the program says to its user, kept as its English source and its arguments
// so that each face words it in its reader's language: the console, the logs and the
// settings file stay in English (scripts and the console's users read them), the window
// speaks the user's language and the page its reader's.
//
// A source is written once, where the sentence is made, and marked for the translation
// tools: Words::say(QT_TRANSLATE_NOOP("Words", "Not sent to %1: %2"), {call, reason}).
// A sentence with a count marks it with QT_TRANSLATE_N_NOOP("Words", "%n message(s)"),
// and English writes "(s)" as the plural. Arguments are sentences of their own (a reason
// inside a notice) or plain texts that are never translated (a call sign, a path, a host,
// the system's own words).
#include <QString>
#include <functional>
#include <vector>

class Words {
public:
    Words() = default;
    // A plain text, shown as it is in every language.
    static Words plain(const QString& text);
    // A sentence of the program's, with its %1…%9 filled from `args`.
    static Words say(const char* source, std::vector<Words> args = {});
    // A sentence with a count: %n is the count, %1…%9 the arguments.
    static Words counted(const char* source, int count, std::vector<Words> args = {});

    // The translation context every marked source lives in.
    static constexpr const char* context = "Words";

    // One language's translation of a source (with `count` for a counted one, else -1):
    // the translated text with its %n still in it, or an empty text when there is none
    // (the English source is used then).
    using Lookup = std::function<QString(const char* source, int count)>;

    QString english() const;
    QString in(const Lookup& lookup) const;
    // In the language of the translators installed in the application.
    QString translated() const;

    bool isEmpty() const { return source == nullptr && text.isEmpty(); }
    // The marked source, or null for a plain text.
    const char* sourceText() const { return source; }
    bool operator==(const Words& other) const;

private:
    const char* source = nullptr;
    QString text; // a plain text
    int count = -1;
    std::vector<Words> args;
};
