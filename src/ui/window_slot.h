#pragma once

#include "ui/uni_form.h"

#include <QPointer>

namespace kovelmar {

/// Owns at most one modeless window. It is empty again as soon as the window is closed, by whomever.
/// `Window` has to be complete only where the window is opened or reached.
template <typename Window = uni_form>
class WindowSlot {
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete window_.data(); }

    /// Closes the window that is open, then makes a new one from the arguments and shows it.
    template <typename Kind = Window, typename... Arguments>
    Kind& open(Arguments&&... arguments)
    {
        close();
        auto* window = new Kind(std::forward<Arguments>(arguments)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window_ = window;
        window->present();
        return *window;
    }

    /// Brings the open window to the front, or else opens one.
    template <typename Kind = Window, typename... Arguments>
    Window& show(Arguments&&... arguments)
    {
        if (!is_open())
            return open<Kind>(std::forward<Arguments>(arguments)...);
        window_->present();
        return *get();
    }

    void close()
    {
        if (is_open())
            window_->release();
    }

    bool is_open() const { return window_ && !window_->is_closed(); }
    Window* get() const { return is_open() ? static_cast<Window*>(window_.data()) : nullptr; }
    Window* operator->() const { return get(); }

private:
    QPointer<uni_form> window_;
};

} // namespace kovelmar
