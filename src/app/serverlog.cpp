/*
 * Shows log lines in a read-only window, each with its time in front.
 */
#include "app/serverlog.h"

#include "core/club.h"
#include "core/formats.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QBoxLayout>

namespace kovelmar {

serverlog::serverlog(Desk& desk) : uni_form(desk, "serverlog", "KV Log")
{
    log_.setReadOnly(true);
    set_content(column({grow(log_)}));
    set_design_size(520, 280);
    setWindowIcon(server_log_icon());
}

void serverlog::add(const QString& line)
{
    // Seconds since midnight: 01:00:01.250 becomes 3601.25, so the count starts again each day.
    const double seconds = club().clock().now().time().msecsSinceStartOfDay() / 1000.0;
    log_.appendPlainText(format_number(seconds, 3) + ' ' + line);
}

} // namespace kovelmar
