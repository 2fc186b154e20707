#pragma once
// What the faces of a station see, recorded for tests: every message shown as
// {sender, text, own}, and every line the console sends its logged-on sessions.
#include "console/remote_console.h"
#include "station/station.h"

#include <QList>
#include <QSignalSpy>
#include <QVariantList>
#include <memory>

class ShownSpy : public QList<QVariantList> {
public:
    explicit ShownSpy(Station* station) {
        QObject::connect(&station->messages(), &MessageDesk::conversationMessage, &context,
                         [this](const ConversationEntry& entry) {
                             append({entry.sender, entry.text, entry.own});
                         });
    }
    explicit ShownSpy(Station& station) : ShownSpy(&station) {}

private:
    QObject context;
};

// A console over the station (not listening) and a spy on what it broadcasts.
class ConsoleSpy : public QSignalSpy {
public:
    explicit ConsoleSpy(Station* station) : ConsoleSpy(std::make_unique<RemoteConsole>(*station)) {}
    explicit ConsoleSpy(Station& station) : ConsoleSpy(&station) {}

private:
    explicit ConsoleSpy(std::unique_ptr<RemoteConsole> made)
        : QSignalSpy(made.get(), &RemoteConsole::broadcast), console(std::move(made)) {}
    std::unique_ptr<RemoteConsole> console;
};
