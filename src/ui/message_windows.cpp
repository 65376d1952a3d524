/*
 * Builds the windows that show a message, ask for a line of text or display a long one, and the
 * scrolling frame that keeps a growing message within bounds. A message is brought up by
 * `show_text` and does not block, whereas a question blocks in `ask` until its window closes. The
 * frame reports a capped height, and the message window is fitted to it again after each change of
 * text.
 */
#include "ui/message_windows.h"

#include "ui/layout.h"

#include <QBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int message_width = 340;

} // namespace

GrowingText::GrowingText(QWidget& text, int most_lines) : most_lines_(most_lines)
{
    setWidget(&text);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus); // Enter goes on to the window
    QScrollBar& bar = *verticalScrollBar();
    // The range changes only once the longer text has been laid out, so the jump to the end hangs
    // on that signal; done when the text is set, it would still use the old end.
    connect(&bar, &QScrollBar::rangeChanged, &bar, [&bar](int, int end) { bar.setValue(end); });
}

QSize GrowingText::sizeHint() const
{
    // The scroll area would keep the size of the first text.
    const int width = std::max(viewport()->width(), minimumWidth());
    const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
    // With `most_lines` 24 and a line spacing of 16, the cap is 384: a text 160 high gets 160, one
    // 640 high gets 384 and scrolls.
    return {minimumWidth(), std::min(height, most_lines_ * fontMetrics().lineSpacing())};
}

showtop::showtop(Desk& desk, const QString& caption, const QString& text)
    : uni_form(desk, "showtop", caption.isEmpty() ? "Fehler" : caption)
{
    remove_size_boxes();
    remove_close_box();
    stay_on_top();
    label_.setText(text);
    label_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_.setMinimumWidth(px(message_width));
    set_content(column({grow(text_), row({stretch, ok_, stretch})}));
    set_default_button(ok_);
}

void showtop::show_text(const QString& text, bool add)
{
    label_.setText(add ? label_.text() + '\n' + text : text);
    // Layouts cache size hints, so the frame has to announce its new one before `fit_content`
    // measures the window.
    text_.updateGeometry();
    fit_content();
    present();
}

prompt::prompt(Desk& desk, const QString& title, const QString& question)
    : uni_form(desk, "prompt", title), label_(*this, "Label1", question, schrift::Look::wrapped)
{
    text_.setMinimumWidth(px(message_width));
    set_content(column({label_, text_, row({stretch, cancel_, done_})}));
    set_default_button(done_);
    set_cancel_button(cancel_);
}

QString prompt::ask()
{
    // Only `accept` writes `answer_`, so closing the window in another way leaves it as it was, at
    // first empty.
    run_modal();
    return answer_;
}

void prompt::accept()
{
    answer_ = text_.text().trimmed();
    close();
}

TextWindow::TextWindow(Desk& desk, const QString& title, const QString& text) : uni_form(desk, "textwindow", title)
{
    text_.setReadOnly(true);
    text_.setLineWrapMode(QPlainTextEdit::NoWrap);
    text_.setPlainText(text);
    set_content(column({text_, row({stretch, close_})}));
    set_design_size(720, 480);
    set_cancel_button(close_);
}

} // namespace kovelmar
