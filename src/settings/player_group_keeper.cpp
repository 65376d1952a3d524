/*
 * Manages the club's player groups, which are tables of their own in the data folder. Apart from
 * `create`, which asks for a name, the public methods work on the group named in
 * `basics.spielertab`, read afresh through `chosen`. They put their checks before the confirming
 * question, and a check that fails has already told the director why, so the caller just returns.
 * Deleting or emptying a group also drops the partnerships recorded under its name.
 */
#include "settings/player_group_keeper.h"

#include "core/club.h"
#include "core/encoders.h"
#include "core/player_groups.h"
#include "core/tables/paarung.h"
#include "engine/comparison.h"
#include "platform/file.h"
#include "settings/member_list.h"
#include "xbase/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringTokenizer>

#include <unordered_set>

namespace kovelmar::settings {
namespace {

constexpr QLatin1StringView forbidden_characters(R"(*/|\:"<>?)");

/// Keeps the windows painted while it reads a long list.
std::vector<SpielerRow> read_member_list(const QString& path)
{
    constexpr int lines_between_events = 1000;
    // Turns every style of line end into '\n': "A\r\nB" becomes "A\n\nB", and the empty part
    // between is skipped below.
    const QString text = decode_text(platform::read_file(path)).replace('\r', '\n');
    std::vector<SpielerRow> members;
    // A null character means that this is no text file. The empty result makes `import_members`
    // report a wrong file.
    if (text.contains(QChar::Null))
        return members;
    for (int count = 0; const QStringView line : qTokenize(text, u'\n', Qt::SkipEmptyParts)) {
        if (auto member = parse_member(line))
            members.push_back(std::move(*member));
        // User input stays shut out, so the director cannot start another action in the middle of
        // the import.
        if (++count % lines_between_events == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return members;
}

/// Returns how many were new.
std::size_t add_new_members(xbase::Table<SpielerRow>& spieler, std::vector<SpielerRow> members)
{
    std::unordered_set<int> known;
    for (const SpielerRow& player : spieler.rows())
        known.insert(player.dbv_nr);
    // `insert` fails for a number already in `known`, which also catches repeats within the list
    // itself. With 10 in the group and 10, 20, 20 in the file, one member is added.
    std::erase_if(members, [&](const SpielerRow& member) { return !known.insert(member.dbv_nr).second; });
    spieler.append_all(members);
    spieler.sync();
    return members.size();
}

} // namespace

PlayerGroupKeeper::PlayerGroupKeeper(Club& club, GroupInUse group_in_use)
    : club_(club), group_in_use_(std::move(group_in_use))
{
    // Applies to the standard group alone; another chosen group whose table is missing is left for
    // `is_chosen_and_there` to report.
    if (same_text(chosen(), QString(standard_player_group)) && !has_player_group(club_.data(), chosen()))
        open_player_group(club_.data(), chosen());
}

// The new group is not chosen by this: `basics.spielertab` stays as it was.
void PlayerGroupKeeper::create()
{
    const QString name =
        club_.dialogs().prompt("Neue Spielergruppe", "Bitte geben Sie den Namen der neuen Gruppe ein.");
    if (name.isEmpty() || !is_usable_name(name))
        return;
    DataFolder& data = club_.data();
    // The limit is the width of `spielertab`, the field that must hold the name once the group is
    // chosen.
    if (const int longest = data.global.basics->width_of("spielertab"); name.size() > longest)
        club_.dialogs().tell(QString("Der Name einer Gruppe darf höchstens %1 Zeichen haben.").arg(longest));
    else if (has_player_group(data, name))
        club_.dialogs().tell("Diese Gruppe existiert schon");
    else
        data.open_or_create<SpielerRow>(data.datapath(), player_table_name(name));
}

void PlayerGroupKeeper::remove()
{
    // The name becomes part of a file path, so it is checked before anything is deleted.
    if (chosen().isEmpty() || !is_usable_name(chosen()) || !is_free() ||
        !club_.dialogs().ask("Die Spielergruppe " + chosen() + " wirklich löschen?"))
        return;
    xbase::delete_table(club_.data().datapath() + player_table_name(chosen()) + ".dbf");
    // Must come before `spielertab` is cleared, since it finds the partnerships by the name that
    // `chosen` reads there.
    forget_partnerships();
    club_.change_basics([](BasicsRow& basics) { basics.spielertab.clear(); });
}

void PlayerGroupKeeper::empty()
{
    if (!is_chosen_and_there("Wählen Sie bitte zuerst eine Spielertabelle, aus der die Namen gelöscht werden sollen",
                             "Die Spielertabelle, in welcher die Namen gelöscht werden sollen, existiert nicht.") ||
        !is_free() || !club_.dialogs().ask("Wirklich alle Spieler aus dieser Gruppe löschen?"))
        return;
    // The table and its choice as default group remain; just the rows go.
    open_player_group(club_.data(), chosen())->replace_all({});
    forget_partnerships();
}

void PlayerGroupKeeper::import_members()
{
    // Does not ask `is_free`, unlike `remove` and `empty`, because an import adds players and
    // takes none away.
    if (!is_chosen_and_there(
            "Wählen Sie bitte zuerst eine Spielertabelle, in welche die Namen eingelesen werden sollen",
            "Die Spielertabelle, in welche die Namen importiert werden sollen, existiert nicht."))
        return;
    Dialogs& dialogs = club_.dialogs();
    const auto path = dialogs.choose_file_to_open({.title = "DBV-Liste", .filter = "DBV-Liste (*.csv)"});
    if (!path || !path->endsWith(".csv", Qt::CaseInsensitive))
        return;

    std::optional<ProgressNotice> progress(std::in_place, dialogs, "Die Mitgliederliste wird eingelesen ...");
    std::vector<SpielerRow> members = read_member_list(*path);
    // Noted before `members` is moved from. It tells a wrong file apart from a list that holds
    // nobody new; the latter ends without a message.
    const bool is_member_list = !members.empty();
    const std::size_t added =
        is_member_list ? add_new_members(*open_player_group(club_.data(), chosen()), std::move(members)) : 0;
    // Takes the progress notice away before a result is shown.
    progress.reset();

    if (!is_member_list)
        dialogs.tell("Die Datei " + QDir::toNativeSeparators(*path) + " ist keine DBV-Mitgliederliste.", Icon::warning);
    else if (added > 0)
        dialogs.tell(QString("Es wurden %1 Mitglieder in die Spielerliste eingefügt.").arg(added));
}

QString PlayerGroupKeeper::chosen() const
{
    return club_.basics().spielertab.trimmed();
}

bool PlayerGroupKeeper::is_usable_name(const QString& name) const
{
    // This test alone decides; what follows picks the explanation. "A:B" gets the message about
    // characters, "A..B" the one about dots.
    if (is_safe_file_name_part(name))
        return true;
    if (std::ranges::any_of(name, [](QChar c) { return forbidden_characters.contains(c); }))
        club_.dialogs().tell("Die folgenden Zeichen dürfen Sie in Dateinamen nicht verwenden: " + forbidden_characters);
    else
        club_.dialogs().tell("Der Name einer Gruppe darf nicht mit einem Punkt enden und weder zwei Punkte "
                             "hintereinander noch Steuerzeichen enthalten.");
    return false;
}

bool PlayerGroupKeeper::is_chosen_and_there(const QString& if_none, const QString& if_missing) const
{
    if (has_player_group(club_.data(), chosen()))
        return true;
    if (chosen().isEmpty())
        club_.dialogs().tell(if_none);
    else if (is_usable_name(chosen()))
        club_.dialogs().tell(if_missing);
    return false;
}

bool PlayerGroupKeeper::is_free() const
{
    // With no tournament open `group_in_use_` gives the empty text, which differs from a chosen
    // name.
    if (!same_text(group_in_use_(), chosen()))
        return true;
    club_.dialogs().tell("Die Spielergruppe " + chosen() +
                         " wird vom geöffneten Turnier benutzt. Schließen Sie bitte zuerst das Teilnehmerfenster.");
    return false;
}

void PlayerGroupKeeper::forget_partnerships()
{
    // Names that differ in case alone name the same table.
    open_paarung(club_.data())->remove_where([this](const PaarungRow& pair) {
        return same_text(pair.spielertab, chosen());
    });
}

} // namespace kovelmar::settings
