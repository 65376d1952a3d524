#pragma once

#include "platform/serial_port.h"

#include <chrono>

namespace kovelmar::bridgemate {

/// Whether the terminals' server is plugged in. Only ports that call themselves "Bridgemate" are asked, up to three
/// times with this `patience`. One that another program holds counts, since that will be the control program.
bool probe_server(const std::vector<platform::SerialPortInfo>& ports,
                  std::chrono::milliseconds patience = std::chrono::seconds(1));

} // namespace kovelmar::bridgemate
