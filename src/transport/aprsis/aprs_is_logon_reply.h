#pragma once
// The server's answer to the log-on: "# logresp CALL verified, server NAME" (or
// "unverified"), a comment line like the keepalives around it.
#include "base/words.h"

#include <QByteArrayView>
#include <QString>

// The status line for a server comment: the log-on reply in words, with a plain warning
// when the server did not verify the log-on; empty for every other comment.
QString logonReplyStatus(QByteArrayView commentLine);
Words logonReplyWords(QByteArrayView commentLine);
// True for a log-on reply that says the log-on is unverified.
bool isUnverifiedLogonReply(QByteArrayView commentLine);
