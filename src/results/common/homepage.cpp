/*
 * Sends a group's results to the club's server, asks for their deletion, or saves them for later.
 * All of these go through one upload file in the data folder, and `post_upload_file` posts
 * whatever it holds, so each call must write the file first. The hooks supply the export and show
 * the notice while an upload runs.
 */
#include "results/common/homepage.h"

#include "core/club.h"
#include "platform/file.h"
#include "results/common/upload_file.h"
#include "tournament/row_completion.h"
#include "tournament/tournament.h"
#include "tournament/transfer/transfer.h"

#include <QDir>
#include <QScopeGuard>

namespace kovelmar::results {

bool Homepage::send()
{
    const bool of_teams = group_.form() == Form::teams;
    // The account is checked first, so without one no export is written. False tells the caller
    // that nothing was posted.
    if (!has_account(of_teams ? "" : ")") || !hooks_.makeexport())
        return false;

    const UploadAnswer answer = post_upload_file();
    club().dialogs().tell(answer.succeeded ? "Ergebnisse dieses Turniers erfolgreich zum Server gesendet."
                                           : "Fehler beim Senden der Ergebnisse:\n" + answer.postresult);
    // This follows even when the results were refused. The server's id goes along if it gave one;
    // at 0 the id of the group's tournament stands in, but not for teams: with id 57, pairs send
    // 57 and teams 0.
    if (club().basics().sendtdata)
        send_tournament_data(answer.servertid != 0 || of_teams ? answer.servertid : group_.turnierid());
    return true;
}

void Homepage::save_upload_file()
{
    if (!hooks_.makeexport())
        return;
    const QString proposal = club().data().datapath() + QString("export_%1.sql").arg(group_.turnierid());
    const auto copy = club().dialogs().choose_file_to_save({"Dateiname:", proposal, "Homepage-Dateien (*.sql)"});
    // Closing the dialog without a choice ends the call without a message.
    if (!copy)
        return;
    try {
        platform::write_file_atomically(*copy, platform::read_file(upload_path()));
    } catch (const platform::FileError&) {
        club().dialogs().tell("Kann Datei nicht erstellen:\n" + QDir::toNativeSeparators(*copy), Icon::warning);
    }
}

void Homepage::withdraw(const QString& linie)
{
    // The request takes the place of the results in the upload file. A later `send` or
    // `save_upload_file` is not affected, as both export anew.
    if (!has_account("") || !write_upload_file(club(), delete_request(UploadSubject(group_.row(), linie))))
        return;
    const UploadAnswer answer = post_upload_file();
    club().dialogs().tell(answer.succeeded ? "Ergebnisse dieses Turniers vom Server gelöscht"
                                           : "Fehler, Debugmeldung:\n" + answer.postresult);
}

Club& Homepage::club() const
{
    return group_.club();
}

WebAccount Homepage::account() const
{
    // The fields are trimmed, so that one of blanks alone counts as empty in `has_account`.
    const BasicsRow& basics = club().basics();
    return {basics.domain.trimmed(), basics.uploadname.trimmed(), basics.uploadpw.trimmed()};
}

// Tells the director about one gap at a time, the domain before name and password.
bool Homepage::has_account(const QString& end_of_example) const
{
    const auto [domain, name, password] = account();
    if (domain.isEmpty()) {
        club().dialogs().tell("Sie müssen in den Grundeinstellungen den Namen Ihrer Domain angeben. "
                              "(z.B. www.bridgeclub.example" +
                              end_of_example);
        return false;
    }
    if (name.isEmpty() || password.isEmpty()) {
        club().dialogs().tell("Sie müssen in den Grundeinstellungen Ihren Namen und Ihr Passwort für den Server "
                              "angeben. (ist gleich dem Mitgliederzugang)");
        return false;
    }
    return true;
}

QString Homepage::upload_path() const
{
    return club().data().datapath() + upload_file_name;
}

UploadAnswer Homepage::upload(const std::function<UploadAnswer()>& post) const
{
    hooks_.show_upload(true);
    // The guard also hides the notice when `post` throws.
    const auto hide = qScopeGuard([this] { hooks_.show_upload(false); });
    return post();
}

UploadAnswer Homepage::post_upload_file() const
{
    // The account is read at the time of posting, so changed settings take effect with the next
    // upload.
    return upload([this] { return Uploader{}.send_results(account(), upload_path(), group_.turnierid()); });
}

void Homepage::send_tournament_data(int servertid) const
{
    // The server may have written while the director read how the upload went; the data leave as they would count.
    bring_rows_whole(group_.tournament());
    const ExportResult file = turnierexport(
        club(), {.zumturnier = group_.tournament().zumturnier(), .silent = true, .dana = "aktexport.dat"});
    // Without a file nothing is posted; the reason then travels in an answer of its own, so that
    // the messages below cover both a failed export and a failed upload.
    const UploadAnswer answer =
        file.path ? upload([&] { return Uploader{}.send_tournament_data(account(), *file.path, servertid); })
                  : UploadAnswer{file.failure};
    if (answer.succeeded)
        club().dialogs().tell("Turnierdaten zum Server gesendet.");
    else
        club().dialogs().tell("Fehler beim Senden der Turnierdaten:\n" + answer.postresult.trimmed());
}

} // namespace kovelmar::results
