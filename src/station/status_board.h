#pragma once
// The station's status line and connection light. Every part of the station tells its
// events here; the faces draw them. A notice is an event the user should hear about
// wherever they are (a message given up, a send that could not leave, a file that could
// not be written): it goes on the status line and to the remote faces.
#include <QObject>
#include <QString>

class StatusBoard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString status() const { return statusText; }
    void setStatus(const QString& text);
    // The status line and the remote faces.
    void tell(const QString& notice);
    // A notice told before no longer holds (the link it spoke of is back): a face that
    // still shows it takes it away.
    void withdraw(const QString& notice);

    bool indicator() const { return indicatorGreen; }
    void setIndicator(bool green);

Q_SIGNALS:
    void statusChanged(const QString& text);
    void indicatorChanged(bool green);
    void notice(const QString& text);
    void noticeWithdrawn(const QString& text);

private:
    QString statusText;
    bool indicatorGreen = false;
};
