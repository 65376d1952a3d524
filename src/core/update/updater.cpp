/*
 * Replaces the installed files in three stages that run at different times. launch_updater, in the
 * ending program, picks and starts the updater; install_downloads, in the updater, waits for the
 * data folder, verifies the downloads and exchanges the files; report_failed_installation, in a
 * later run of the program, shows what went wrong. The stages share only files: the copy list, the
 * download folder and the note about a failure.
 */
#include "core/update/updater.h"

#include "core/club.h"
#include "core/update/service.h"
#include "core/update/signed_hashes.h"
#include "platform/file.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/waiting.h"

#include <QDir>
#include <QOperatingSystemVersion>

#include <ranges>

namespace kovelmar::update {
namespace {

constexpr char failure_heading[] = "Kovelmar-Update meldet einen Fehler.\n";

QString failure_note(const Places& places)
{
    return places.datapath + "copyupdate.err";
}

QStringList names_to_copy(const Places& places)
{
    return filled_lines(platform::read_file(places.copy_list()));
}

bool has_signed_download_of_updater(const Places& places)
{
    try {
        // The constructor refuses too, for instance when the list of hashes or its signature is
        // missing. Each refusal means that the installed updater is used instead.
        SignedHashes(places).read_download(updater_name);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

/// Windows looks for a program's libraries beside it. Those that the update brings are there already.
void lend_libraries(const Places& places)
{
    const QStringList downloaded = names_to_copy(places);
    for (const QString& library : QDir(places.startpath).entryList({"*.dll"}, QDir::Files)) {
        // The comparison ignores case because a folder may say "Qt6Core.dll" where the copy list
        // says "qt6core.dll". Without the test the old library would overwrite the downloaded one.
        if (!downloaded.contains(library, Qt::CaseInsensitive))
            platform::write_file_atomically(places.downloads() + library,
                                            platform::read_file(places.startpath + library));
    }
}

/// An ordinary user may not write to the program folder.
void mark_to_run_as_administrator(const QString& program)
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        platform::set_registry_value(R"(Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Layers)",
                                     QDir::toNativeSeparators(program), "~ RUNASADMIN");
}

void noautostart(Dialogs& dialogs, const Places& places)
{
    dialogs.tell(QString(failure_heading) + "Bitte kopieren Sie die Datei " +
                 QDir::toNativeSeparators(places.downloads() + appname) + " nach " +
                 QDir::toNativeSeparators(places.startpath + appname));
}

/// The program holds its settings open to its end, and does not start while somebody else has them for himself.
std::unique_ptr<platform::File> take_data_folder(const Places& places, std::chrono::milliseconds patience)
{
    const QString basics = platform::path_ignoring_case(places.datapath + "turniere/basics.dbf");
    std::unique_ptr<platform::File> held;
    const auto try_to_take = [&] {
        try {
            // A call after a success keeps the file that is held. Opening it a second time would
            // collide with our own exclusive access.
            if (!held)
                held = std::make_unique<platform::File>(basics, platform::Access::exclusive);
        } catch (const platform::FileError& error) {
            // Only a file in use is worth waiting for; any other error would not pass with time
            // and goes to the caller.
            if (error.reason() != platform::FileError::Reason::in_use)
                throw;
        }
        return held != nullptr;
    };
    // The first try costs no waiting when the program has ended already.
    if (!try_to_take() && !platform::wait_until(try_to_take, patience))
        throw Refusal("Kovelmar wurde nicht beendet.");
    // The caller must keep the result as long as nobody else may use the data.
    return held;
}

/// Exchanges files by renaming, and takes every step back unless it is committed.
class Exchange {
public:
    // Has to be spelled out, since declaring the copy constructor suppresses the implicit one.
    // Copies are forbidden because each of them would take the same renames back.
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange()
    {
        // The last rename is undone first. For a.dll the steps were a.dll to a.dll.old, then
        // a.dll.new to a.dll; going back, a.dll must be free again before a.dll.old can return to
        // it.
        for (const auto& [from, to] : renamed_ | std::views::reverse)
            QDir().rename(to, from);
        // After the undoing, the new files bear their ".new" names again and are removed here.
        // After a commit there are none left, and the removal does nothing.
        for (const QString& target : targets_)
            QFile::remove(successor(target));
    }

    /// Lays the new content beside its target, from where a rename can move it.
    void prepare(const QString& target, const QString& name, const QByteArray& content)
    {
        // Noted before the writing, so that the destructor also clears up after a write that
        // fails.
        targets_ << target;
        write_release_file(successor(target), name, content);
    }

    void commit()
    {
        for (const QString& target : targets_) {
            // A file that is new in this release has no predecessor to set aside.
            if (QFile::exists(target)) {
                // A leftover from an earlier run would make the rename fail, as QDir does not
                // overwrite.
                QFile::remove(predecessor(target));
                rename(target, predecessor(target));
            }
            rename(successor(target), target);
        }
        // From here on nothing is taken back. The list has to be empty before the predecessors go,
        // because undoing would need them.
        renamed_.clear();
        for (const QString& target : targets_)
            QFile::remove(predecessor(target));
    }

private:
    static QString successor(const QString& target) { return target + ".new"; }
    static QString predecessor(const QString& target) { return target + ".old"; }

    void rename(const QString& from, const QString& to)
    {
        if (!QDir().rename(from, to))
            throw Refusal("Die Datei " + QDir::toNativeSeparators(from) + " lässt sich nicht austauschen.");
        // Noted only after success, so a step that failed is not undone.
        renamed_.emplace_back(from, to);
    }

    QStringList targets_;
    std::vector<std::pair<QString, QString>> renamed_;
};

void install(const Places& places)
{
    // Throws before a file is touched if the signature does not hold.
    const SignedHashes hashes(places);
    Exchange exchange;
    for (const QString& name : names_to_copy(places)) {
        // Must come before local_copy and read_download, which build paths from the name.
        if (!is_safe_name(name))
            throw Refusal("Die Kopierliste enthält einen unzulässigen Namen: " + name);
        // The local copy of the updater is its own download, so an exchange would only replace the
        // file by itself.
        if (name != updater_name)
            exchange.prepare(places.local_copy(name), name, hashes.read_download(name));
    }
    // Reached only when all files have been checked and laid ready. A Refusal in the loop destroys
    // the exchange, which removes the ".new" files and leaves the installed ones as they were.
    exchange.commit();
}

} // namespace

void launch_updater(Club& club)
{
    // A copy, not a reference: the Service is a temporary and is gone after this line.
    const Places places = Service(club).places();
    const bool is_downloaded = has_signed_download_of_updater(places);
    if (is_downloaded)
        lend_libraries(places);

    // The updater runs in the folder it comes from, where it finds its libraries.
    const QString folder = is_downloaded ? places.downloads() : places.startpath;
    const QString parameter = QDir::toNativeSeparators(places.startpath + "kovelmar");
    const auto updater = platform::find_program(folder, updater_name);
    if (updater)
        mark_to_run_as_administrator(*updater);
    // The Windows parameters are one text, so the path is quoted there; a blank as in "Program
    // Files" would split it otherwise.
    if (!updater || !platform::launch({.program = *updater,
                                       .arguments = {parameter},
                                       .folder = folder,
                                       .show = platform::ShowMode::normal,
                                       .windows_parameters = '"' + parameter + '"'}))
        noautostart(club.dialogs(), places);
}

std::optional<QString> install_downloads(const Places& places, std::chrono::milliseconds patience)
{
    try {
        // Not used again, but it has to live until install is done: it keeps the program from
        // starting in the middle of the exchange.
        const auto held = take_data_folder(places, patience);
        install(places);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // The note outlasts this process and is what the program reads later. If it cannot be
        // written, the caller still gets the reason.
        if (QFile note(failure_note(places)); note.open(QIODevice::WriteOnly))
            note.write(error.what());
        return error.what();
    }
}

void report_failed_installation(Club& club)
{
    QFile note(failure_note(Service(club).places()));
    // No note means that no failure is waiting to be told.
    if (!note.open(QIODevice::ReadOnly))
        return;
    const QString reason = note.readAll();
    // Removed before the message, so that the same failure is not told again at the next start.
    note.remove();
    club.dialogs().tell(failure_heading + reason + "\nDie bisherige Version bleibt in Gebrauch.", Icon::warning);
}

} // namespace kovelmar::update
