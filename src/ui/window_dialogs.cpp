#include "ui/window_dialogs.h"

#include "ui/hints.h"
#include "ui/look.h"
#include "ui/message_windows.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace kovelmar {
namespace {

constexpr std::chrono::seconds notice_duration{4};

QMessageBox::StandardButton button_for(Answer answer)
{
    constexpr std::array buttons{QMessageBox::Ok,    QMessageBox::Cancel, QMessageBox::Yes,   QMessageBox::No,
                                 QMessageBox::Abort, QMessageBox::Retry,  QMessageBox::Ignore};
    return buttons.at(static_cast<std::size_t>(answer));
}

QMessageBox::Icon sign_for(Icon icon)
{
    constexpr std::array signs{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                               QMessageBox::Warning, QMessageBox::Critical};
    return signs.at(static_cast<std::size_t>(icon));
}

QString with_line_feeds(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

std::optional<QString> unless_empty(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

void make_banner(QLabel& banner, const QString& name)
{
    banner.setObjectName(name);
    banner.setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    banner.setAttribute(Qt::WA_ShowWithoutActivating);
    banner.setTextFormat(Qt::PlainText);
    banner.setMargin(10);
    set_background(banner, colour::ink);
    set_text_colour(banner, colour::paper);
}

hints* tip_box_of(QWidget* window)
{
    return window && window->isVisible() ? window->findChild<hints*>({}, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

WindowDialogs::WindowDialogs()
{
    make_banner(notice_, "notice");
    make_banner(progress_, "progress");
    notice_timer_.setSingleShot(true);
    QObject::connect(&notice_timer_, &QTimer::timeout, &notice_, &QLabel::hide);
}

Answer WindowDialogs::choose(const Question& question)
{
    QMessageBox box(sign_for(question.icon), question.title.isEmpty() ? "Kovelmar" : question.title,
                    with_line_feeds(question.text), QMessageBox::NoButton, front_window());
    box.setObjectName("messagebox");
    box.setTextFormat(Qt::PlainText);
    box.setFont(window_font(desk_ ? desk_->ff : 1));
    for (const Answer answer : question.buttons)
        box.addButton(button_for(answer));
    box.setDefaultButton(button_for(question.preselected));

    const int pressed = box.exec();
    const auto chosen = std::ranges::find(question.buttons, pressed, button_for);
    return chosen != question.buttons.end() ? *chosen : question.buttons.back(); // the box was ended from outside
}

void WindowDialogs::show_message(const QString& text, Icon icon, const QString& title)
{
    choose({text, {Answer::ok}, Answer::ok, icon, title});
}

void WindowDialogs::notice(const QString& text)
{
    show_banner(notice_, text, 1);
    notice_timer_.start(notice_duration);
}

void WindowDialogs::show_progress(const QString& text)
{
    show_banner(progress_, text, 0);
}

void WindowDialogs::showtop(const QString& caption, const QString& text, bool add)
{
    if (oshowtop_.is_open())
        oshowtop_->show_text(with_line_feeds(text), add);
    else
        oshowtop_.open(*desk_, caption, with_line_feeds(text));
}

void WindowDialogs::showhint(Tip tip)
{
    hints* box = tip_box_of(QApplication::activeWindow());
    if (!box && desk_ && desk_->main_window) {
        box = tip_box_of(desk_->main_window);
        for (uni_form* window : desk_->main_window->findChildren<uni_form*>()) {
            if (hints* later = tip_box_of(window))
                box = later;
        }
    }
    if (box)
        box->showhint(tip);
}

QString WindowDialogs::prompt(const QString& title, const QString& question)
{
    return kovelmar::prompt(*desk_, title, with_line_feeds(question)).ask();
}

std::optional<QString> WindowDialogs::choose_file_to_open(const FileRequest& request)
{
    QFileDialog dialog(front_window(), request.title, request.proposal, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.label.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.label);
    if (!request.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.button);
    return unless_empty(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

std::optional<QString> WindowDialogs::ask_file_to_save(const FileRequest& request)
{
    // The dialog adds the extension itself, so that it asks before it replaces the file that is then meant.
    QFileDialog dialog(front_window(), request.title, request.proposal, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(first_extension(request.filter));
    return unless_empty(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

std::optional<QString> WindowDialogs::choose_folder(const QString& title, const QString& start)
{
    return unless_empty(QFileDialog::getExistingDirectory(front_window(), title, start));
}

QWidget* WindowDialogs::front_window() const
{
    // A window that may be deleted while the box is up would take the box with it.
    QWidget* active = QApplication::activeWindow();
    if (active && !active->testAttribute(Qt::WA_DeleteOnClose))
        return front_ = active;
    // Right after a box has closed no window is active until the window manager says so. A box given to the main
    // window then would raise it over the window in use, so it goes where the last one went.
    if (!active && front_ && front_->isVisible())
        return front_;
    return desk_ ? desk_->main_window : nullptr;
}

void WindowDialogs::show_banner(QLabel& banner, const QString& text, int line)
{
    if (text.isEmpty())
        return banner.hide();
    banner.setFont(window_font(desk_ ? desk_->ff : 1));
    banner.setText(with_line_feeds(text));
    banner.adjustSize();
    const QWidget* active = QApplication::activeWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect area = active ? active->geometry() : screen;
    const int x = area.center().x() - banner.width() / 2;
    int y = area.top() + 8 + line * 3 * banner.fontMetrics().height();
    if (active && active->isModal()) {
        // A banner over a box that waits for an answer would hide its buttons and, on some systems, take their
        // clicks. It goes above the box, or below it where the screen has no room above.
        constexpr int gap = 4;
        const QRect box = active->frameGeometry();
        const int step = banner.height() + gap;
        const int above = box.top() - (line + 1) * step;
        const int below = box.bottom() + gap + line * step;
        if (above >= screen.top())
            y = above;
        else if (below + banner.height() <= screen.bottom())
            y = below;
    }
    banner.move(x, y);
    banner.show();
    banner.repaint(); // the work that it announces may not turn the event loop
}

} // namespace kovelmar
