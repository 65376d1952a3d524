/*
 * Runs one update, from the server's file list to the list of files that remain to be copied.
 * `run` collects the names worth taking, asks the director, downloads and checks the files, merges
 * the movement libraries and writes the rest to the copy list. The steps share `taken_`, the names
 * chosen so far. A step that cannot go on throws a `Refusal`, which `myupdate` turns into a
 * message and a failed outcome.
 */
#include "core/update/myupdate.h"

#include "core/club.h"
#include "core/update/library_step.h"
#include "core/update/service.h"
#include "core/update/signed_hashes.h"
#include "engine/comparison.h"
#include "platform/file.h"
#include "xbase/codepage.h"

#include <QDir>

#include <algorithm>

namespace kovelmar::update {
namespace {

constexpr int most_files = 100;
constexpr std::chrono::seconds patience_for_program{2};

struct ErrorAnswer {
    const char* beginning;
    int nid;
    const char* german;
};

// Has a name of its own because it also stands for an empty list and for a line that cannot be
// parsed.
constexpr ErrorAnswer unusable_answer{"Error8", 475, "Fehler beim Abruf der Daten"};
// Searched from the front by beginning, so the bare "Error" has to stay last: it would match
// "Error5" as well.
constexpr std::array error_answers{
    ErrorAnswer{"Error5", 472, "Falsches Passwort"},
    ErrorAnswer{"Error6", 473, "Aktuell ist der Zugang zur Datenbank gestört"},
    ErrorAnswer{"Error7", 474, "Datenbank fehlt"},
    unusable_answer,
    ErrorAnswer{"Error", 471, "Es fehlt ein Parameter beim Aufruf der Updatefunktion"},
};

/// One update. Its steps throw a `Refusal` to end it.
class UpdateRun {
public:
    // The feedback is kept by reference and has to outlive the run.
    UpdateRun(Club& club, const GiveFeedback& feedback) : club_(club), service_(club), feedback_(feedback) {}

    Outcome run()
    {
        for (const QString& line : fetch_list())
            consider(line);
        if (taken_.isEmpty()) {
            club_.dialogs().tell(text(467, "Alle Dateien von %1 sind auf dem neuesten Stand.", "kovelmar"));
            return Outcome::current;
        }
        // Emptied before the question, so that a run which is declined or fails later leaves no
        // names from an earlier one.
        write_copy_list({});
        if (!director_agrees())
            return Outcome::declined;

        // The hashes come first, because `download_all` checks a file against them before storing
        // it.
        const SignedHashes hashes = fetch_hashes();
        download_all(hashes);
        // Needs the library names still in `taken_`. They are removed right after, since their
        // content has been merged and the files must not be copied over the club's.
        kovelmarextra(club_, taken_, hashes);
        taken_.removeIf(belongs_to_library);
        // Written last, when the files have been downloaded and checked. It is empty if only
        // libraries were taken, and the outcome is still `ready`.
        write_copy_list(taken_);
        return Outcome::ready;
    }

private:
    const Places& places() const { return service_.places(); }

    QString text(int nid, QString german, const QString& insertion = {}) const
    {
        // `intText` returns its fallback unfilled, so the German text gets its insertion here.
        return club_.texts().intText(nid, german.replace("%1", insertion), {insertion});
    }

    QString text(const ErrorAnswer& answer) const { return text(answer.nid, answer.german); }

    QStringList fetch_list() const
    {
        if (!service_.has_address())
            throw Refusal("Auf Seite 3 der Grundeinstellungen ist kein Server für Updates eingetragen.");
        const auto lines = service_.getfilelist(Service::Scope::all_files);
        // No list at all means that the server gave no answer; an empty list is an answer, but a
        // useless one.
        if (!lines)
            throw Refusal(text(120, "Der Server ist nicht erreichbar.\nBitte prüfen Sie Ihre Internetverbindung oder "
                                    "versuchen Sie es später noch einmal."));
        if (lines->isEmpty())
            throw Refusal(text(unusable_answer));
        // Only the first line is compared with the known errors; an error further down is caught
        // in `consider`.
        for (const ErrorAnswer& answer : error_answers) {
            if (begins_with(lines->front(), answer.beginning))
                throw Refusal(text(answer));
        }
        return *lines;
    }

    // Adds the file of one line to `taken_` if it is newer than the club's. A line that makes no
    // sense ends the whole update and is not skipped.
    void consider(const QString& line)
    {
        constexpr int longest_quote = 200;
        const auto file = parse_listed_file(line);
        if (!file || begins_with(line, "error"))
            throw Refusal(text(unusable_answer) + ":\n" + line.left(longest_quote));
        // Comes before any other use of the name, which later becomes part of a path that is
        // written to.
        if (!is_safe_name(file->name))
            throw Refusal("Die Dateiliste enthält einen unzulässigen Namen: " + file->name);
        // A library's index is ours to write.
        const bool is_needless = belongs_to_library(file->name) && !file->name.endsWith(".dbf");
        // A name listed twice is taken once. When 100 names have been taken, further lines are
        // passed over without a message.
        if (is_needless || taken_.size() >= most_files || taken_.contains(file->name) || !places().is_newer(*file))
            return;

        taken_ << file->name;
        if (file->name == appname)
            filesize_ = file->size;
        // The two files of a layout only work together.
        const QString layout = QString(file->name).replace(".frt", ".frx");
        // For a name without ".frt" the replacement changes nothing, so `layout` is the name just
        // added and is not added again. For "list.frt" it is "list.frx", which comes along even if
        // it is not newer itself.
        if (!taken_.contains(layout) && !places().is_protected(layout))
            taken_ << layout;
    }

    bool director_agrees() const
    {
        const QString heading = text(468, "Die folgenden Dateien werden automatisch auf den neuesten Stand gebracht:");
        return club_.dialogs().choose({.text = heading + '\n' + taken_.join('\n') + '\n',
                                       .buttons = {Answer::ok, Answer::cancel},
                                       .preselected = Answer::ok,
                                       .icon = Icon::warning}) == Answer::ok;
    }

    // One name per line, each line ended by "\r\n"; no names give an empty file.
    void write_copy_list(const QStringList& names) const
    {
        QByteArray list;
        for (const QString& name : names)
            list += xbase::to_windows_1252(name) + "\r\n";
        platform::write_file_atomically(places().copy_list(), list);
    }

    // Returns the content without storing it; `destination` only serves the message.
    QByteArray fetch(const QUrl& url, const QString& destination) const
    {
        const http::Reply reply = http::get({url});
        if (!reply.ok())
            throw Refusal("Donwload Error: " + text(469, "Fehler beim Herunterladen der Datei %1\nAbbruch!",
                                                    url.toString() + " to " + QDir::toNativeSeparators(destination)));
        return reply.body;
    }

    SignedHashes fetch_hashes() const
    {
        // Both files have to be on the disk before `SignedHashes` is made, since it is given the
        // places and not the contents.
        for (const char* name : {hashes_name, signature_name}) {
            const QString path = places().datapath + name;
            platform::write_file_atomically(path, fetch(service_.url(name), path));
        }
        return SignedHashes(places());
    }

    // Downloads the program file, with progress for the director and a way to cancel.
    QByteArray httpgetfile() const
    {
        const auto progress = [this](qint64 bytesred) {
            // 500 of 2000 bytes give 0.25. The share is capped at 1, as more bytes may arrive than
            // were listed, and stays 0 while no size is known.
            return feedback_(filesize_ > 0 ? std::min(1.0, static_cast<double>(bytesred) / filesize_) : 0);
        };
        const http::Download request{service_.download_url(appname), patience_for_program, progress};
        // The feedback is asked once before the request; if it says no, nothing is sent. A lost
        // connection gets a single second try, and the checks below judge the last reply.
        http::Reply reply = progress(0) ? http::get(request) : http::Reply{http::Outcome::cancelled};
        if (reply.outcome == http::Outcome::no_connection)
            reply = http::get(request);

        if (reply.outcome == http::Outcome::cancelled)
            throw Refusal("Abbruch");
        if (reply.outcome == http::Outcome::no_connection)
            throw Refusal("Keine Internetverbindung.");
        if (reply.outcome == http::Outcome::complete && !reply.ok())
            throw Refusal("Fehler: Datei nicht gefunden.");
        // The size has to match the list exactly: 1999 bytes of a listed 2000 are refused.
        if (!reply.ok() || reply.body.size() != filesize_)
            throw Refusal(text(121, "%1 wurde nicht vollständig heruntergeladen.", appname));
        return reply.body;
    }

    void download_all(const SignedHashes& hashes) const
    {
        // Checked before it is stored, since the updater is run from where it is downloaded to.
        const auto store = [&](const QString& name, const QByteArray& content) {
            hashes.check(name, content);
            write_release_file(places().download_path(name), name, content);
        };
        for (const QString& name : taken_) {
            if (name != appname)
                store(name, fetch(service_.download_url(name), places().download_path(name)));
        }
        // The program file comes last. A cancel at this point leaves the other files downloaded,
        // but the copy list is still empty.
        if (taken_.contains(appname))
            store(appname, httpgetfile());

        // Files of one name from two folders have overwritten each other.
        for (const QString& name : taken_)
            hashes.read_download(name);
    }

    Club& club_;
    Service service_;
    const GiveFeedback& feedback_;
    // Filled by `consider` in the order of the list; what remains after the library step becomes
    // the copy list.
    QStringList taken_;
    qint64 filesize_ = 0; ///< of the program file, as listed
};

} // namespace

// A `Refusal` or a file error ends here with a message; other exceptions go on to the caller.
Outcome myupdate(Club& club, const GiveFeedback& feedback)
{
    try {
        return UpdateRun(club, feedback).run();
    } catch (const Refusal& refusal) {
        club.dialogs().tell(refusal.what(), Icon::warning);
    } catch (const platform::FileError& error) {
        // Worked out anew, since the run and its places are gone once the error is caught. Paths
        // are compared by their beginning, so a longer path that starts with the file's own also
        // counts.
        const Places places = Service(club).places();
        if (error.path().startsWith(places.file_list()))
            club.dialogs().notice("nofp");
        if (error.path().startsWith(places.copy_list()))
            club.dialogs().notice("nofpcopy");
        club.dialogs().tell(QString("Das Update konnte nicht gespeichert werden.\n") + error.what(), Icon::warning);
    }
    return Outcome::failed;
}

} // namespace kovelmar::update
