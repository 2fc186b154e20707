#include "transport/uiview32/uiview32_automation_factory.h"

std::unique_ptr<UiView32Automation> createUiView32Automation() {
    // The other program's automation server exists only on its own platform, and this
    // build carries no adapter for it: there is nothing to attach to.
    return nullptr;
}
