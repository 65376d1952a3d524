#include "platform/api_win.h"
#include "platform/foreign_windows.h"

#include <system_error>

namespace kovelmar::platform {

namespace {

QString window_text(decltype(&GetWindowTextW) read, HWND window)
{
    wchar_t text[250];
    return QString::fromWCharArray(text, read(window, text, std::size(text)));
}

LRESULT CALLBACK answer(HWND window, UINT message, WPARAM command, LPARAM detail)
{
    auto* owner = reinterpret_cast<FindableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner && message == WM_SYSCOMMAND && command == SC_RESTORE)
        emit owner->restored();
    else if (owner && message == WM_SYSCOMMAND && command == SC_MINIMIZE)
        emit owner->minimised();
    else if (message == WM_CLOSE)
        PostQuitMessage(0);
    else
        return DefWindowProcW(window, message, command, detail);
    return 0;
}

} // namespace

std::optional<WindowHandle> getwinhandleapi(const QString& caption_prefix, const QString& class_prefix)
{
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) && window_text(GetClassNameW, window).startsWith(class_prefix) &&
            window_text(GetWindowTextW, window).startsWith(caption_prefix))
            return WindowHandle{reinterpret_cast<quintptr>(window)};
    }
    return std::nullopt;
}

bool post_message(WindowHandle window, WindowMessage message)
{
    const auto target = reinterpret_cast<HWND>(window);
    if (message == WindowMessage::quit)
        return PostMessageW(target, WM_QUIT, 0, 0);
    return PostMessageW(target, WM_SYSCOMMAND, message == WindowMessage::restore ? SC_RESTORE : SC_MINIMIZE, 0);
}

struct FindableWindow::Native {
    HWND window;
};

// Qt's event loop itself takes WM_QUIT for the end of the application.
FindableWindow::FindableWindow(const QString& caption, const QString& class_name) : native_(std::make_unique<Native>())
{
    const WNDCLASSW window_class{
        .lpfnWndProc = answer, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = wide(class_name)};
    RegisterClassW(&window_class);
    native_->window = CreateWindowW(wide(class_name), wide(caption), WS_OVERLAPPEDWINDOW | WS_MINIMIZE | WS_VISIBLE, 0,
                                    0, 0, 0, nullptr, nullptr, window_class.hInstance, nullptr);
    if (!native_->window)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindow");
    SetWindowLongPtrW(native_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FindableWindow::~FindableWindow()
{
    DestroyWindow(native_->window);
}

} // namespace kovelmar::platform
