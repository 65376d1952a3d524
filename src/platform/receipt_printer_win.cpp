/*
 * Writes the bytes to the printer's port in one blocking call, with the port open only that long.
 */
#include "platform/api_win.h"
#include "platform/receipt_printer.h"

namespace kovelmar::platform {

QString receipt_printer()
{
    return qEnvironmentVariable("KOVELMAR_RECEIPT_PRINTER", "LPT2:");
}

bool send_to_receipt_printer(const QByteArray& bytes)
{
    // Share mode 0 lets no one else open the device meanwhile, and the call fails if it is already
    // held.
    const OwnedHandle device =
        own(CreateFileW(wide(receipt_printer()), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD count = 0;
    return device && WriteFile(device.get(), bytes.constData(), bytes.size(), &count, nullptr) && count == bytes.size();
}

} // namespace kovelmar::platform
