#pragma once
// The popup that announces a message: the sender as caption, the text below it. One
// window serves every announcement; it closes itself after a while, or when the user
// closes it.
#include <QWidget>

class QLabel;
class QTimer;

class MessagePopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int closeAfterMs = 30000;

    explicit MessagePopup(QWidget* parent = nullptr);

    // Shows the window without taking the focus from the user's typing, with new texts;
    // the time until it closes starts again.
    void announce(const QString& sender, const QString& text);
    void Timer1_Timer() { close(); }

private:
    QLabel* messageText = nullptr;
    QTimer* autoClose = nullptr;
};
