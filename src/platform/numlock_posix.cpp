#include "platform/numlock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace kovelmar::platform {

namespace {

Display* display()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool numlock()
{
    Display* const x11 = display();
    XkbStateRec state{};
    return x11 && XkbGetState(x11, XkbUseCoreKbd, &state) == Success &&
           (state.locked_mods & XkbKeysymToModifiers(x11, XK_Num_Lock)) != 0;
}

void set_numlock(bool on)
{
    if (Display* const x11 = display()) {
        const unsigned modifier = XkbKeysymToModifiers(x11, XK_Num_Lock);
        XkbLockModifiers(x11, XkbUseCoreKbd, modifier, on ? modifier : 0);
        XFlush(x11);
    }
}

} // namespace kovelmar::platform
