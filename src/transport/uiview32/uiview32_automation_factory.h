#pragma once
#include "transport/uiview32/uiview32_automation.h"

#include <memory>

// A new automation object of the other program, or nothing where this system has no
// automation server to create it from.
std::unique_ptr<UiView32Automation> createUiView32Automation();
