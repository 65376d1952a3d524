#pragma once

#include <chrono>
#include <functional>

namespace kovelmar::platform {

/// Asks `done` every `interval` until it says yes or `limit` is over, and returns its last answer. Meanwhile timers
/// fire, windows are painted and ports are read; keys and clicks are held back until afterwards.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit,
                std::chrono::milliseconds interval = std::chrono::milliseconds(10));

} // namespace kovelmar::platform
