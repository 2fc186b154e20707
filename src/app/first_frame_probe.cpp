#include "app/first_frame_probe.h"

#include "base/resident_memory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {
// The monotonic clock (CLOCK_MONOTONIC on Linux, the clock the start-up bench reads).
qint64 monotonicNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

FirstFrameProbe::FirstFrameProbe(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->isVisible()) {
        painted = true;
        // The paint events of one frame are all delivered, and the frame handed to the
        // display, before the event loop runs this.
        QTimer::singleShot(0, this, &FirstFrameProbe::report);
    }
    return false;
}

void FirstFrameProbe::report() {
    std::printf("first-frame-ns=%lld resident-kib=%lld\n", static_cast<long long>(monotonicNs()),
                static_cast<long long>(residentKiB()));
    std::fflush(stdout);
    QCoreApplication::quit();
}
