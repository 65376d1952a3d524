/*
 * Moves a tournament's deals between the store and PBN or ACL files, and deletes them. Each
 * operation puts its questions and failures to the director through `Dialogs` and returns false
 * when nothing came of it. An import first turns the whole file into either deals or a message,
 * and only deals reach the store.
 */
#include "tournament/deals/deal_transfer.h"

#include "core/dialogs.h"
#include "engine/deals/deal_file.h"
#include "platform/file.h"
#include "tournament/deals/deal_store.h"
#include "xbase/codepage.h"

#include <QFileInfo>

namespace kovelmar {
namespace {

/// The file's deals, or the message that says why it has none.
using Reading = std::variant<std::vector<BoardDeal>, QString>;

// The ending of the path alone picks the parser, whatever its case. A read error, a fault found by
// the parser and a file without deals all come back as text for the director, so the caller has
// one kind of failure to show.
Reading read_deal_file(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = platform::read_file(path);
    } catch (const platform::FileError&) {
        return QString("Die Datei %1 kann nicht geöffnet werden.").arg(path);
    }

    DealFileContent content;
    if (path.endsWith("pbn", Qt::CaseInsensitive)) {
        content = import_pbn(bytes);
        if (const auto* fault = std::get_if<DealFileFault>(&content))
            return QString("Ungültige Zeile: %1").arg(fault->position);
    } else if (path.endsWith("acl", Qt::CaseInsensitive)) {
        content = import_acl(bytes);
        if (std::holds_alternative<DealFileFault>(content))
            return QString("Ungültiges Format in der ACL-Datei");
    }

    const auto& deals = std::get<std::vector<BoardDeal>>(content);
    if (deals.empty())
        return QString("In der Datei %1 wurden keine Teilungen gefunden.").arg(path);
    return deals;
}

} // namespace

bool import_deals(DealStore& store, Dialogs& dialogs)
{
    // Asked before the file is chosen, and only if something would be lost. Incomplete and emptied
    // deals count too, since `empty` looks at all that is stored.
    if (!store.empty() && !dialogs.ask("Achtung: Es wurden schon Teilungen zu diesem Turnier gefunden. Überschreiben?"))
        return false;
    const std::optional<QString> path = dialogs.choose_file_to_open({.title = "Teilung öffnen",
                                                                     .filter = "PBN- und ACL-Dateien (*.pbn *.acl)",
                                                                     .label = "Datei",
                                                                     .button = "Einlesen"});
    if (!path)
        return false;

    const Reading reading = read_deal_file(*path);
    if (const auto* message = std::get_if<QString>(&reading)) {
        dialogs.tell(*message, Icon::warning);
        return false;
    }
    store.replace_all(std::get<std::vector<BoardDeal>>(reading));
    return true;
}

bool export_deals(const DealStore& store, Dialogs& dialogs)
{
    const std::optional<QString> path =
        dialogs.choose_file_to_save({.title = "Teilung", .filter = "PBN-Dateien (*.pbn)"});
    if (!path)
        return false;
    const QFileInfo file(*path);
    // `suffix` is what follows the last dot: "club.final.PBN" passes, while a name without an
    // ending is refused, not completed.
    if (file.suffix().toLower() != "pbn") {
        dialogs.tell("Format not supported", Icon::warning);
        return false;
    }

    // Incomplete deals are handed over as well. The text is finished before the disk is touched.
    const QString text = save_pbn(store.deals(), file.fileName());
    try {
        platform::write_file_atomically(*path, xbase::to_windows_1252(text));
    } catch (const platform::FileError&) {
        dialogs.notice("File Error");
        return false;
    }
    return true;
}

bool delete_deals(DealStore& store, Dialogs& dialogs)
{
    if (!dialogs.ask("Wollen Sie wirklich die zu diesem gespeicherten Teilungen löschen?"))
        return false;
    store.remove_all();
    return true;
}

} // namespace kovelmar
