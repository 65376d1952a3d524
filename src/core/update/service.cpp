/*
 * Talks to the update service: builds its addresses, fetches the file list and, at start-up, tells
 * the director of a newer program. A request describes the club and its tournaments in the query,
 * and the reply is stored on disk before its lines are handed on. The start-up check asks for the
 * program's line alone and treats each failure it expects as "nothing newer", so that it stays
 * silent.
 */
#include "core/update/service.h"

#include "core/club.h"
#include "core/encoders.h"
#include "core/tables/turnier.h"
#include "platform/file.h"
#include "xbase/codepage.h"

#include <algorithm>

namespace kovelmar::update {
namespace {

/// At start-up the director has not asked for anything, and must not be kept waiting.
constexpr std::chrono::seconds patience_at_start{3};

QString encoded(const QString& text)
{
    return URLencode(xbase::to_windows_1252(text.trimmed()));
}

QString description_of(const Club& club)
{
    const auto rows = club.data().turnier().rows();
    // The maximum of an empty table would be its end, which must not be read, hence the 0. Rows
    // with the ids 3, 7 and 5 give "mtid=7&turz=3".
    const int mtid = rows.empty() ? 0 : std::ranges::max_element(rows, {}, &TurnierRow::id)->id;
    return "c=" + encoded(club.basics().club) + "&v=" + encoded(kvversion) +
           QString("&mtid=%1&turz=%2").arg(mtid).arg(rows.size());
}

bool offers_newer_program(const Service& service)
{
    try {
        // A server out of reach gives an empty list, whose value(0) is an empty text; that does
        // not parse, and the answer is false.
        const QStringList lines = service.getfilelist(Service::Scope::program_only).value_or(QStringList());
        const auto program = parse_listed_file(lines.value(0));
        // The order matters: the name is checked before is_newer makes a path of it.
        return program && program->name.startsWith("kovelmar") && is_safe_name(program->name) &&
               service.places().is_newer(*program);
    } catch (const platform::FileError&) {
        // The list could not be stored. At start-up that is no reason for a message.
        return false;
    }
}

} // namespace

// Address and folders are read once, so a Service made before a change of the settings keeps the
// old ones.
Service::Service(Club& club)
    : club_(club), host_(club.basics().updatehost.trimmed()), places_{club.data().datapath(), club.data().startpath()}
{
}

QUrl Service::url(const QString& path) const
{
    return http::url_on(host_, "/kovelmar/" + path);
}

QUrl Service::download_url(const QString& name) const
{
    // Backslashes are encoded as well, so a name with a folder stays one segment of the path:
    // "daten\x.dbf" becomes "daten%5Cx.dbf".
    return url("downloads/" + name.toUtf8().toPercentEncoding());
}

std::optional<QStringList> Service::getfilelist(Scope scope) const
{
    const QString selection = scope == Scope::program_only ? "justexe=1&" : "";
    http::Download request{url("getfiledate.php?" + selection + description_of(club_))};
    if (scope == Scope::program_only)
        request.patience = patience_at_start;
    const http::Reply reply = http::get(request);
    if (!reply.ok())
        return std::nullopt;
    // Both scopes write to the same file, so a check for the program alone replaces a full list
    // stored earlier.
    platform::write_file_atomically(places_.file_list(), reply.body);
    return filled_lines(reply.body);
}

void check_for_newer_version(Club& club)
{
    const Service service(club);
    // The cheap tests stand first, so no request goes out when the check is switched off or no
    // address is set.
    if (!club.basics().autoupdate || !service.has_address() || !offers_newer_program(service))
        return;
    QStringList lines{"Es gibt eine neuere Version von Kovelmar.",
                      "Klicken Sie unter 'Grundeinstellungen' auf 'Update', um diese zu installieren."};
    if (const QString changes = club.basics().changesurl.trimmed(); !changes.isEmpty())
        lines << "Schauen Sie auf " + changes + " was geändert wurde.";
    lines << "Unter Grundeinstellungen können Sie den Test auf neue Versionen abschalten.";
    club.dialogs().tell(lines.join('\n'));
}

} // namespace kovelmar::update
