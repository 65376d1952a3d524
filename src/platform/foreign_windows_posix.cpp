#include "platform/foreign_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

// A "window" is a named pipe in the session's runtime folder, called "<id>,<class>,<caption>", and a message is one
// byte. A pipe that nobody reads cannot be opened for writing, so the window of a killed program is gone at once.

namespace kovelmar::platform {

namespace {

QDir windows_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kovelmar-windows";
}

QStringList pipe_names()
{
    return windows_folder().entryList(QDir::System);
}

QByteArray pipe_path(const QString& name)
{
    return QFile::encodeName(windows_folder().filePath(name));
}

WindowHandle handle_of(const QString& pipe_name)
{
    return WindowHandle{qHash(pipe_name)};
}

QString encoded(const QString& text)
{
    return text.toUtf8().toPercentEncoding(" ");
}

/// False when nobody reads the pipe.
bool send(const QString& pipe_name, QByteArrayView bytes)
{
    const int pipe = open(pipe_path(pipe_name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        return false;
    // With a reader of our own, a program that ends just now cannot raise SIGPIPE here.
    const int reader = open(pipe_path(pipe_name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool sent = reader >= 0 && write(pipe, bytes.data(), bytes.size()) == bytes.size();
    close(reader);
    close(pipe);
    return sent;
}

} // namespace

std::optional<WindowHandle> getwinhandleapi(const QString& caption_prefix, const QString& class_prefix)
{
    for (const QString& name : pipe_names()) {
        if (name.section(',', 1, 1).startsWith(encoded(class_prefix)) &&
            name.section(',', 2).startsWith(encoded(caption_prefix)) && send(name, ""))
            return handle_of(name);
    }
    return std::nullopt;
}

bool post_message(WindowHandle window, WindowMessage message)
{
    for (const QString& name : pipe_names()) {
        if (handle_of(name) == window)
            return send(name, QByteArray(1, static_cast<char>(message)));
    }
    return false;
}

struct FindableWindow::Native {
    QByteArray path;
    int pipe = -1;
    QSocketNotifier notifier{QSocketNotifier::Read};
};

FindableWindow::FindableWindow(const QString& caption, const QString& class_name) : native_(std::make_unique<Native>())
{
    windows_folder().mkpath(".");
    native_->path =
        pipe_path(QUuid::createUuid().toString(QUuid::Id128) + ',' + encoded(class_name) + ',' + encoded(caption));
    // Opened for writing too, or the pipe would report its end after each sender.
    if (mkfifo(native_->path.constData(), S_IRUSR | S_IWUSR) == 0)
        native_->pipe = open(native_->path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (native_->pipe < 0)
        throw std::system_error(errno, std::generic_category(), native_->path.toStdString());

    native_->notifier.setSocket(native_->pipe);
    native_->notifier.setEnabled(true);
    connect(&native_->notifier, &QSocketNotifier::activated, this, [this] {
        WindowMessage message{};
        if (read(native_->pipe, &message, sizeof message) != sizeof message)
            return;
        switch (message) {
        case WindowMessage::quit:
            return QCoreApplication::quit();
        case WindowMessage::restore:
            return emit restored();
        case WindowMessage::minimise:
            return emit minimised();
        }
    });
}

FindableWindow::~FindableWindow()
{
    native_->notifier.setEnabled(false);
    unlink(native_->path.constData());
    close(native_->pipe);
}

} // namespace kovelmar::platform
