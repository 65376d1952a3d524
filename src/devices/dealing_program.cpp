/*
 * Finds the separate dealing program below the start folder, reads one of its settings and
 * launches it for a tournament. The setting is read from a table in that program's own data
 * folder, whose path is derived from ours.
 */
#include "devices/dealing_program.h"

#include "core/data_folder.h"
#include "core/dialogs.h"
#include "platform/processes.h"
#include "xbase/error.h"
#include "xbase/files.h"

#include <QDir>

namespace kovelmar {
namespace {

constexpr char program_name[] = "vantomix.exe";

} // namespace

DealingProgram::DealingProgram(const DataFolder& data) : DealingProgram(data.startpath(), data.datapath()) {}

// Both paths must end in a separator, since folder and file names are appended directly.
DealingProgram::DealingProgram(const QString& startpath, const QString& datapath)
    : folder_(startpath + "vantomix/"), datapath_(datapath)
{
}

bool DealingProgram::is_installed() const
{
    return platform::find_program(folder_, program_name).has_value();
}

bool DealingProgram::is_running()
{
    // The search goes by file name alone, so a copy started from another folder counts too.
    return platform::progruns(program_name) != 0;
}

std::optional<int> DealingProgram::uniqueboar() const
{
    // Works on a copy, as `replace` changes the string in place: "C:/Kovelmar/data/" leads to
    // "C:/vantomix/data/vxbasics.dbf".
    const QString settings = QString(datapath_).replace("kovelmar", "vantomix", Qt::CaseInsensitive) + "vxbasics.dbf";
    if (!xbase::table_exists(settings))
        return std::nullopt;
    try {
        const auto vxbasics = xbase::TableFile::open(settings, xbase::Access::shared);
        // An empty table gives 0, which callers can tell from a missing or unreadable one.
        return vxbasics->record_count() > 0 ? vxbasics->value(1, "uniqueboar").toInt() : 0;
    } catch (const xbase::Error&) {
        return std::nullopt; // another program's trouble must not keep our window closed
    }
}

bool DealingProgram::launch(int turnierid, Start start, Dialogs& dialogs) const
{
    const std::optional<QString> program = platform::find_program(folder_, program_name);
    if (!program) {
        dialogs.tell("File " + QDir::toNativeSeparators(folder_ + program_name) + " not found.");
        return false;
    }

    // After the folder: the number of boards, whether to duplicate, a PBN file, whether to begin at once.
    QStringList arguments{QString::number(turnierid), QDir::toNativeSeparators(datapath_), "0", "1"};
    // Arguments are told apart by position, so the place of the PBN file has to be filled before
    // the last one can be given.
    if (start == Start::dealing_at_once)
        arguments << "leer"
                  << "1";
    QStringList parameters = arguments;
    // In the joined string a folder with blanks would fall apart into several parameters without
    // quotes; the list keeps it whole as it is.
    parameters[1] = '"' + parameters[1] + '"';

    const bool launched =
        platform::launch({*program, arguments, folder_, platform::ShowMode::normal, parameters.join(' ')});
    if (!launched)
        dialogs.tell(QDir::toNativeSeparators(*program) + " lässt sich nicht starten.", Icon::warning);
    return launched;
}

} // namespace kovelmar
