/*
 * Finds a player's number by turning the name round into the spelling of the player list, then
 * trying that list before the corrections. The corrections are searched for the turned name first
 * and for the name as given second. They have to be loaded before a lookup that should see them.
 */
#include "ssconv/member_numbers.h"

#include "core/formats.h"
#include "engine/comparison.h"
#include "ssconv/source_file.h"

#include <algorithm>
#include <ranges>

namespace kovelmar::ssconv {
namespace {

/// The way the player list writes a name: "Meier, Dr. Hans von".
QString search_name(const QString& name)
{
    QString bare = name;
    // "Dr. Hans von Meier" shrinks to "Hans Meier" here and is put together below as "Meier, Dr.
    // Hans von".
    for (const char* title : {"H. ", "Fr. ", "Dr. ", "von ", "Prof."})
        bare.remove(title);
    bare = bare.trimmed();
    if (!bare.contains(' '))
        return bare;
    return bare.section(' ', 1) + ", " + (name.contains("Prof.") ? "Prof. " : "") +
           (name.contains("Dr.") ? "Dr. " : "") + bare.section(' ', 0, 0) + (name.contains(" von ") ? " von" : "");
}

} // namespace

QString tidy_name(QString name)
{
    // "Dr. Hans" gets a second blank for a moment, which simplified() removes again.
    return name.replace("H.", "H. ").replace("Fr.", "Fr. ").replace("Dr.", "Dr. ").replace('/', '-').simplified();
}

void MemberNumbers::load_corrections(const QString& path)
{
    SourceFile file(path);
    while (file.has_more()) {
        const QStringList fields = file.take().split('\t');
        const std::optional<int> number = parse_integer(fields.value(1));
        if (!number)
            file.fail("Hier werden ein Name, ein Tabulator und eine Mitgliedsnummer erwartet.");
        corrections_.emplace_back(fields[0], *number);
    }
}

int MemberNumbers::of(const QString& name) const
{
    const QString sought = search_name(name);
    if (sought.isEmpty())
        return 0;
    const auto player =
        std::ranges::find_if(spieler_, [&](const SpielerRow& row) { return begins_with(row.name, sought); });
    if (player != spieler_.end())
        return player->dbv_nr;
    const int number = corrected(sought);
    // A correction of -1 is not 0, so it ends the search and comes out as 0.
    return std::max(number != 0 ? number : corrected(name), 0);
}

int MemberNumbers::corrected(const QString& name) const
{
    // Runs backwards so that a later line overrides an earlier one that also fits.
    for (const auto& [fragment, number] : corrections_ | std::views::reverse) {
        if (name.contains(fragment))
            return number;
    }
    return 0;
}

} // namespace kovelmar::ssconv
