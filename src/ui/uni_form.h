#pragma once

#include "ui/desk.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace kovelmar {

class Dialogs;

/// What a control or timer does. It runs inside the error boundary, and runs again after "Wiederholen".
using Action = std::function<void()>;

/// A German caption and, where it has one, its id in the language table: `"Fertig"` or `{"Import", 7}`.
struct Caption {
    Caption(const char* text = "", int id = 0) : german(text), nid(id) {}
    Caption(QString text, int id = 0) : german(std::move(text)), nid(id) {}

    QString german;
    int nid;
};

/// A control that holds typed text until it is left.
class Entry {
public:
    /// Hands over what was typed, if anything. False when it was refused and the director has to correct it.
    virtual bool finish_entry() = 0;

protected:
    ~Entry() = default;
};

/// The base of every window. Controls are plain members, and the constructor arranges them:
///
///     class Prompt : public uni_form {
///     public:
///         explicit Prompt(Desk& desk) : uni_form(desk, "prompt", "Kovelmar")
///         {
///             set_content(column({txtname_, row({stretch, cmbok_})}));
///             set_default_button(cmbok_);
///         }
///
///     private:
///         textfeld txtname_{*this, "txtname", Input::text(40)};
///         schaltflaeche cmbok_{*this, "cmbok", {"Fertig", 21}, [this] { close(); }};
///     };
///
/// Enter presses the default button, or without one moves on like Tab. Esc does nothing unless it is bound.
/// A modeless window lives in a `WindowSlot`, a modal one on the stack round `run_modal`.
class uni_form : public QWidget {
    Q_OBJECT

public:
    uni_form(Desk& desk, const QString& name, const QString& title);

    Desk& desk() const { return desk_; }
    Club& club() const { return desk_.club; }
    Navigator& navigator() const { return desk_.navigator; }
    Dialogs& dialogs() const;

    /// The scale that held when the window was opened.
    double ff() const { return ff_; }
    /// Design pixels at the window's scale.
    int px(int design_pixels) const { return qRound(design_pixels * ff_); }
    QString translated(const Caption& caption) const;

    /// Runs an action inside the error boundary. The hooks of all controls pass through here. May be empty.
    void act(const Action& action);

    /// Connects any other signal to an action, through the error boundary, until the window is closed.
    template <typename Sender, typename Signal>
    void on(const Sender& sender, Signal signal, Action action)
    {
        connect(&sender, signal, this, [this, action = std::move(action)] {
            if (!closed_)
                act(action);
        });
    }

    /// A hot key that holds while this window is the active one.
    void on_key(const QKeySequence& key, Action action);

    /// Has the control that is being typed into hand over its text. False when that was refused.
    bool finish_entry();
    /// Whether this loss of the focus ends an entry. A menu or another window that comes up does not.
    bool ends_entry(const QFocusEvent& event) const;
    bool is_cancelled_by(const QAbstractButton& button) const;

    /// Shows the window, or brings it to the front, and gives it the keyboard. A window that opens lies inside the
    /// screen's free area, with its frame: where it was put, or centred when nobody put it anywhere.
    void present();
    /// Where the window's inside lies, to open the next one of its kind there with `put_at`. Some systems learn the
    /// size of a window's frame only once it shows, so a frame's place handed on moves each new window by its frame.
    QPoint place() const { return geometry().topLeft(); }
    /// Keeps the window on the screen, which a larger font size may have made too small for the place.
    void put_at(QPoint place);
    /// The height of the inside at which the window, its frame included, reaches down to the bottom of the screen's
    /// free area from where its top stands.
    int height_to_free_bottom();
    /// Shows the window and returns when it has been closed. All other windows wait.
    void run_modal();
    /// Closes the window without asking `may_close`. `close()` does ask.
    void release();
    bool is_closed() const { return closed_; }

    /// With the NumLock automation on: switches NumLock on for a number, or back to what the window found.
    void want_num_lock(bool for_number) const;

signals:
    /// Each is sent once, before and after `unload`.
    void closing();
    void closed();

protected:
    /// Lays the window out and sets the tab order to the order of the layout.
    void set_content(QLayout* content);
    /// The size to open with, in design pixels. The window is never smaller than its content needs.
    void set_design_size(int width, int height);
    /// Takes the size that the content asks for, as far as the screen's free area allows, and stays inside it.
    void fit_content();
    void set_default_button(QAbstractButton& button);
    /// Esc presses this button, and what was being typed is dropped.
    void set_cancel_button(QAbstractButton& button);
    void close_on_escape() { closes_on_escape_ = true; }
    void stay_on_top() { setWindowFlag(Qt::WindowStaysOnTopHint); }
    /// Leaves only a close box in the title bar, as `run_modal` does.
    void remove_size_boxes();
    /// Leaves `release` as the only way to close the window.
    void remove_close_box();
    /// Changes the scale of the window. One that shows grows from where it stands and stays inside the free area.
    void rescale(double ff);

    /// Asked before the close box, Esc or `close()` closes the window.
    virtual bool may_close() { return closable_; }
    /// The closing steps, however the window is closed. Its timers have stopped.
    virtual void unload() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fit_into_free_area();
    void focus_first_control();
    void press_enter();

    Desk& desk_;
    double ff_;
    bool numlockonactivation_;
    QPointer<QAbstractButton> default_button_;
    QPointer<QAbstractButton> cancel_button_;
    bool closes_on_escape_ = false;
    bool closable_ = true;
    bool released_ = false;
    bool closed_ = false;
};

/// Whether a key is one of the two Enter keys.
constexpr bool is_enter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace kovelmar
