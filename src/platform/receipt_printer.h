#pragma once

#include <QByteArray>
#include <QString>

namespace kovelmar::platform {

/// The device of the receipt printer: "LPT2:" on Windows, "/dev/usb/lp0" on Linux, or `KOVELMAR_RECEIPT_PRINTER`.
QString receipt_printer();

/// Hands the bytes to that device, which must exist. False when it did not take them all.
bool send_to_receipt_printer(const QByteArray& bytes);

} // namespace kovelmar::platform
