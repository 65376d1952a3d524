#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kovelmar::platform {

/// A top-level window of some program.
enum class WindowHandle : quintptr {};

enum class WindowMessage : char { quit, restore, minimise };

/// The first visible top-level window whose caption and class name begin with these texts. On Linux only the
/// `FindableWindow`s of our own login session are seen.
std::optional<WindowHandle> getwinhandleapi(const QString& caption_prefix, const QString& class_prefix);

/// Queues a message for a window and returns at once. False when the window is gone.
bool post_message(WindowHandle window, WindowMessage message);

/// The other end, for a program that stands in for one we look for: while it lives, `getwinhandleapi` finds it.
/// The message `quit` ends the application's event loop. On Windows it is a real, minimised window.
class FindableWindow : public QObject {
    Q_OBJECT

public:
    FindableWindow(const QString& caption, const QString& class_name);
    ~FindableWindow() override;

signals:
    void restored();
    void minimised();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace kovelmar::platform
