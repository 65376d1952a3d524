/*
 * Lists the serial ports from the registry, adds their names from the device database, and runs an
 * open port with overlapped reads and writes. A timer drives the open line: each tick first sends
 * on what is queued, then fetches what the driver holds and passes it to `take`, or calls `lose`
 * when either step fails. `SerialPort::write` starts a transfer or queues behind the running one,
 * and later ticks carry on from there.
 */
#include "platform/api_win.h"
#include "platform/serial_port.h"

#include <QTimer>

// The GUIDs of the headers after this one are defined here, not merely declared.
#include <initguid.h>

// Devices and their properties.
#include <devguid.h>
#include <devpkey.h>
#include <setupapi.h>

namespace kovelmar::platform {

namespace {

// Asked for in each direction. At 9600 baud, some 960 bytes a second, it holds about 17 seconds of
// input should the event loop be held up.
constexpr DWORD driver_buffer_size = 16384;
constexpr std::chrono::milliseconds poll_interval(10);

QString device_property(HDEVINFO devices, SP_DEVINFO_DATA& device, const DEVPROPKEY& key)
{
    wchar_t text[256] = {};
    DEVPROPTYPE type = 0;
    // The size leaves out the last of the 256 characters, which stays zero and ends the text in
    // any case. A property that is not a plain string gives an empty result.
    SetupDiGetDevicePropertyW(devices, &device, &key, &type, reinterpret_cast<BYTE*>(text), sizeof text - sizeof *text,
                              nullptr, 0);
    return type == DEVPROP_TYPE_STRING ? QString::fromWCharArray(text) : QString();
}

/// Fills in the names of the device whose friendly name ends with the port's.
void describe(SerialPortInfo& port)
{
    const HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA device{.cbSize = sizeof device};
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const QString friendly_name = device_property(devices, device, DEVPKEY_Device_FriendlyName);
        // Both brackets belong to the match, so `COM1` does not pick up a device named `(COM11)`.
        if (friendly_name.endsWith('(' + port.name + ')')) {
            port.friendly_name = friendly_name;
            port.product = device_property(devices, device, DEVPKEY_Device_BusReportedDeviceDesc);
        }
    }
    SetupDiDestroyDeviceInfoList(devices);
}

bool configure(HANDLE port, const SerialPort::Settings& settings)
{
    SetupComm(port, driver_buffer_size, driver_buffer_size);
    DCB state{.DCBlength = sizeof state};
    // Starts from the driver's present state, so that fields not set below keep their values.
    if (!GetCommState(port, &state))
        return false;
    state.BaudRate = settings.baud;
    state.ByteSize = 8;
    state.Parity = NOPARITY;
    state.StopBits = ONESTOPBIT;
    state.fBinary = true;
    state.fParity = state.fOutxCtsFlow = state.fOutxDsrFlow = state.fDsrSensitivity = false;
    // No byte has a special meaning: XON, XOFF and zero bytes arrive as data. With `fAbortOnError`
    // set, a line error would stop all transfers until it is cleared.
    state.fOutX = state.fInX = state.fNull = state.fErrorChar = state.fAbortOnError = false;
    state.fDtrControl = settings.raise_rts_and_dtr ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
    state.fRtsControl = settings.raise_rts_and_dtr ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE;
    // A read returns at once with what is there.
    COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD};
    return SetCommState(port, &state) && SetCommTimeouts(port, &timeouts);
}

} // namespace

std::vector<SerialPortInfo> system_serial_ports()
{
    HKEY map = nullptr;
    // In this key a value's name is the driver's device and its data is the port's name. Without
    // the key the list is empty.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(HARDWARE\DEVICEMAP\SERIALCOMM)", 0, KEY_READ, &map) != ERROR_SUCCESS)
        return {};
    std::vector<SerialPortInfo> ports;
    for (DWORD index = 0;; ++index) {
        wchar_t device[MAX_PATH] = {};
        wchar_t name[MAX_PATH] = {};
        // Counted in characters, the next one in bytes. Both are set anew for each value because
        // the call overwrites them. The name keeps one character back so that it ends in a null.
        DWORD device_length = MAX_PATH;
        DWORD name_size = sizeof name - sizeof *name;
        if (RegEnumValueW(map, index, device, &device_length, nullptr, nullptr, reinterpret_cast<BYTE*>(name),
                          &name_size) != ERROR_SUCCESS)
            break;
        ports.push_back(
            {.name = QString::fromWCharArray(name),
             .usb_serial_class = QString::fromWCharArray(device).startsWith(R"(\Device\USBSER)", Qt::CaseInsensitive)});
        describe(ports.back());
    }
    RegCloseKey(map);
    return ports;
}

/// Reads by polling. Writes overlap with our work, since a tournament's description takes seconds on the wire.
class SerialPort::Line {
public:
    explicit Line(OwnedHandle port) : port_(std::move(port)) { timer_.start(poll_interval); }

    // The driver uses `writing_` and `in_flight_` until the write is over, so it is cancelled and
    // waited for before they are destroyed. Bytes still queued are dropped.
    ~Line()
    {
        DWORD count = 0;
        if (!in_flight_.isEmpty() && CancelIo(port_.get()))
            GetOverlappedResult(port_.get(), &writing_, &count, true);
    }

    const QTimer& timer() const { return timer_; }

    /// Nothing when the device has gone.
    std::optional<QByteArray> read()
    {
        DWORD errors = 0;
        COMSTAT status{};
        // Also tells how many bytes are waiting. The read below asks for just that many, so it
        // does not wait for more to arrive.
        if (!ClearCommError(port_.get(), &errors, &status))
            return std::nullopt;
        QByteArray bytes(status.cbInQue, '\0');
        if (bytes.isEmpty())
            return bytes;
        // Reads have an event of their own, since a write may be under way on the same handle and
        // its end must not be taken for the read's.
        OVERLAPPED reading{.hEvent = read_done_.get()};
        DWORD count = 0;
        if (!started(ReadFile(port_.get(), bytes.data(), status.cbInQue, nullptr, &reading)) ||
            !GetOverlappedResult(port_.get(), &reading, &count, true))
            return std::nullopt;
        return bytes.first(count);
    }

    /// Queues `bytes` and sends on as far as the driver is ready. False when the device has gone.
    bool write(const QByteArray& bytes = {})
    {
        // New bytes join the queue and not `in_flight_`, whose memory must stay put while the
        // driver reads from it.
        queued_ += bytes;
        if (!in_flight_.isEmpty()) {
            DWORD count = 0;
            // Asks without waiting. A write that is still running is no failure; the queue waits
            // for a later call.
            if (!GetOverlappedResult(port_.get(), &writing_, &count, false))
                return GetLastError() == ERROR_IO_INCOMPLETE;
            // What the driver did not take goes ahead of newer bytes: with 60 of 100 sent, the
            // other 40 come first in the next write.
            queued_.prepend(std::exchange(in_flight_, {}).sliced(count));
        }
        if (queued_.isEmpty())
            return true;
        in_flight_ = std::exchange(queued_, {});
        writing_ = {.hEvent = write_done_.get()};
        if (started(WriteFile(port_.get(), in_flight_.constData(), in_flight_.size(), nullptr, &writing_)))
            return true;
        // Nothing was started, so the destructor must not wait for it.
        in_flight_.clear();
        return false;
    }

private:
    // An overlapped call that goes on in the background returns false with ERROR_IO_PENDING. This
    // has to be checked directly after the call, before another one changes the error.
    static bool started(BOOL finished) { return finished || GetLastError() == ERROR_IO_PENDING; }
    // Reset by hand, as GetOverlappedResult expects; an event that reset itself could leave it
    // waiting for good.
    static OwnedHandle make_event() { return own(CreateEventW(nullptr, true, false, nullptr)); }

    OwnedHandle port_;
    OwnedHandle read_done_ = make_event();
    OwnedHandle write_done_ = make_event();
    OVERLAPPED writing_{};
    // Not empty as long as `writing_` belongs to a write whose result has not been collected.
    QByteArray in_flight_;
    QByteArray queued_;
    QTimer timer_;
};

void SerialPort::CloseLine::operator()(Line* line) const
{
    delete line;
}

SerialPort::Opening SerialPort::open(const QString& name, const Settings& settings)
{
    close();
    // The prefix is needed from COM10 on, where the bare name no longer opens: `COM12` becomes
    // `\\.\COM12`.
    const QString device = R"(\\.\)" + name;
    OwnedHandle port = own(CreateFileW(wide(device), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OVERLAPPED, nullptr));
    if (!port) {
        // A port that another program holds usually reports that access is denied.
        const DWORD error = GetLastError();
        return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? Opening::busy : Opening::failed;
    }
    if (!configure(port.get(), settings))
        return Opening::failed;

    line_.reset(new Line(std::move(port)));
    // Queued, so that a receiver may wait for further bytes: a timer does not fire from within its own signal.
    connect(
        &line_->timer(), &QTimer::timeout, this,
        [this] {
            // A tick that was already queued can still arrive after the port was closed.
            if (!line_)
                return;
            // When sending fails, the read is skipped and the line counts as lost.
            const std::optional<QByteArray> bytes = line_->write() ? line_->read() : std::nullopt;
            if (bytes)
                take(*bytes);
            else
                lose();
        },
        Qt::QueuedConnection);
    return Opening::opened;
}

bool SerialPort::write(const QByteArray& bytes)
{
    // A failure is only reported here; closing the port and sending `lost` is left to the tick.
    return line_ && line_->write(bytes);
}

} // namespace kovelmar::platform
