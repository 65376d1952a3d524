/*
 * Writes raw bytes to the printer's device file, opened anew for each call.
 */
#include "platform/receipt_printer.h"

#include <QFile>

namespace kovelmar::platform {

QString receipt_printer()
{
    return qEnvironmentVariable("KOVELMAR_RECEIPT_PRINTER", "/dev/usb/lp0");
}

bool send_to_receipt_printer(const QByteArray& bytes)
{
    QFile device(receipt_printer());
    // `ExistingOnly` keeps a missing device from becoming an ordinary file. The flush counts too,
    // as `write` may only have filled Qt's buffer.
    return device.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) && device.write(bytes) == bytes.size() &&
           device.flush();
}

} // namespace kovelmar::platform
