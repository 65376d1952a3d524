#include "platform/numlock.h"

#include <windows.h>

#include <iterator>

namespace kovelmar::platform {

namespace {

bool is_press_pending()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && message.wParam == VK_NUMLOCK;
}

} // namespace

bool numlock()
{
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

void set_numlock(bool on)
{
    if (numlock() == on)
        return;
    // The light and the other programs follow only a real press of the key.
    INPUT press[] = {
        {.type = INPUT_KEYBOARD, .ki = {.wVk = VK_NUMLOCK, .dwFlags = KEYEVENTF_EXTENDEDKEY}},
        {.type = INPUT_KEYBOARD, .ki = {.wVk = VK_NUMLOCK, .dwFlags = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP}},
    };
    SendInput(std::size(press), press, sizeof(INPUT));
    // Our thread's view of the keyboard changes only as it takes the press from its queue. Leaving one field and
    // entering the next sets NumLock twice before the event loop would get to that.
    MSG message;
    while (is_press_pending())
        PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
}

} // namespace kovelmar::platform
