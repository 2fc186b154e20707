#pragma once
// For start-up benchmarks: waits for the first frame of the first window, then prints
// on standard output the moment it was drawn (CLOCK_MONOTONIC, in nanoseconds, so that
// the caller can subtract the moment it started the process) and the resident memory
// at that moment, and quits the application.
//   first-frame-ns=<ns> resident-kib=<KiB>
#include <QObject>

class FirstFrameProbe : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    explicit FirstFrameProbe(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    bool painted = false;
};
