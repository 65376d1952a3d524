/*
 * Builds the parts of a result page as text and hands results to the clipboard or the browser. The
 * page's start ends with the heading while `html_page_end` begins by closing a table, so the
 * caller has to open that table in between.
 */
#include "results/common/html.h"

#include "core/dialogs.h"
#include "platform/processes.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace kovelmar::results {

QStringList html_page_start(const QString& heading, const QString& style)
{
    QStringList lines{R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"><html><head>)",
                      R"(<meta http-equiv="content-type" content="text/html; charset=windows-1252">)"};
    // The style goes in as it is, unlike the heading, which is escaped. The empty line added last
    // is the one that the end of the head is then appended to; without a style that is the line
    // with the charset.
    if (!style.isEmpty())
        lines << "<style>" << style << "</style>" << QString();
    lines.back() += "</head><body>";
    return lines << "<H2>" + heading.toHtmlEscaped() + "</H2>";
}

QString html_cell(const QString& text)
{
    return "<td>" + text.toHtmlEscaped() + "</td>";
}

QString html_cells(const QStringList& texts)
{
    QString cells;
    for (const QString& text : texts)
        cells += html_cell(text);
    return cells;
}

void put_on_clipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void open_in_browser(Dialogs& dialogs, const QString& path)
{
    if (!platform::open_with_default_application(QUrl::fromLocalFile(path)))
        dialogs.tell("Der Browser lässt sich nicht starten. Die Liste liegt unter " + QDir::toNativeSeparators(path));
}

} // namespace kovelmar::results
