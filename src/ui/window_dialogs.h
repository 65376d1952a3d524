#pragma once

#include "core/dialogs.h"
#include "ui/window_slot.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace kovelmar {

class showtop;

/// `Dialogs` on the screen. Message boxes work from the start, so that start-up can report a failure; the windows of
/// the class library need a desk.
class WindowDialogs : public Dialogs {
public:
    WindowDialogs();

    /// The desk has to be taken away again, with null, before it ends.
    void use_desk(Desk* desk) { desk_ = desk; }

    Answer choose(const Question& question) override;
    void notice(const QString& text) override;
    void showtop(const QString& caption, const QString& text, bool add) override;
    /// Uses the tip box of the active window or, if that has none, of the window opened last.
    void showhint(Tip tip) override;
    QString prompt(const QString& title, const QString& question) override;
    std::optional<QString> choose_file_to_open(const FileRequest& request) override;
    std::optional<QString> choose_folder(const QString& title, const QString& start) override;
    void show_progress(const QString& text) override;

private:
    void show_message(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> ask_file_to_save(const FileRequest& request) override;
    QWidget* front_window() const;
    void show_banner(QLabel& banner, const QString& text, int line);

    Desk* desk_ = nullptr;
    mutable QPointer<QWidget> front_; ///< the window that the last box belonged to
    WindowSlot<kovelmar::showtop> oshowtop_;
    QLabel notice_;
    QLabel progress_;
    QTimer notice_timer_;
};

} // namespace kovelmar
