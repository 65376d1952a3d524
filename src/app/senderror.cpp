/*
 * Shows the error dialog and carries out what the director chooses in it. `ask` blocks in
 * `run_modal`; the retry, ignore and abort buttons all lead to `decide`, which stores the choice,
 * sends the report if that box is ticked, and then releases the window so that `ask` can return.
 * The server address from the basics decides whether sending is offered.
 */
#include "app/senderror.h"

#include "core/club.h"
#include "core/http/upload.h"
#include "ui/layout.h"
#include "ui/message_windows.h"
#include "xbase/codepage.h"

#include <QBoxLayout>
#include <QFile>
#include <QGroupBox>

namespace kovelmar {

senderror::senderror(Desk& desk, ErrorCase error, TournamentExport export_tournament)
    : uni_form(desk, "senderror", "Kovelmar - Fehler"), error_(std::move(error)),
      export_tournament_(std::move(export_tournament))
{
    const QString server = club().basics().errorhost;
    chksend_.setText(server.isEmpty() ? "Fehler senden: Es ist keine Adresse des Herstellers eingestellt."
                                      : "Fehler an " + server + " senden.");
    chksend_.setEnabled(!server.isEmpty());
    // Both boxes need an address; this one starts ticked only if the error case also asks for
    // sending.
    chksend_.setChecked(!server.isEmpty() && error_.dosend);
    chksendturnier_.setEnabled(!server.isEmpty() && export_tournament_);
    chksendturnier_.setChecked(chksendturnier_.isEnabled());
    lblfehler_.setText(error_.meldung());
    lblfehler_.setMinimumWidth(px(440));
    abort_.setToolTip("Beendet das Programm.");

    remove_close_box();
    set_content(column({
        label(*this, "Im Programm Kovelmar ist ein Fehler aufgetreten.", schrift::Look::strong),
        framed({}, column({lblfehler_})),
        label(*this,
              "Sie können helfen das Programm zu verbessern, wenn Sie diesen Fehler an den Hersteller übermitteln.",
              schrift::Look::wrapped),
        chksend_,
        chksendturnier_,
        meinelinie(),
        row({report_, stretch, retry_, ignore_, abort_}),
    }));
    retry_.setFocus(); // the director may be typing: a stray Enter must neither end the program nor drop the action
}

ErrorChoice senderror::ask()
{
    run_modal();
    // Still `ignore` if the dialog ends without `decide`.
    return ausw_;
}

void senderror::show_report()
{
    // A report that cannot be opened shows as an empty text.
    QFile report(error_.report);
    const QByteArray content = report.open(QIODevice::ReadOnly) ? report.readAll() : QByteArray();
    TextWindow window(desk(), "kovelmar.err", xbase::from_windows_1252(content));
    window.run_modal();
}

void senderror::decide(ErrorChoice choice)
{
    ausw_ = choice;
    if (chksend_.isChecked())
        act([this] { senddata(); }); // a failure there must not keep the dialog open
    release();
}

void senderror::senddata()
{
    const QString server = club().basics().errorhost;
    // The box can be ticked only when an export function was given, so an empty one is never
    // called.
    const auto transfer_file = chksendturnier_.isChecked() ? export_tournament_() : std::nullopt;
    const UploadAnswer answer = Uploader().send_error_report(server, error_.report, transfer_file);
    if (!answer.succeeded)
        return dialogs().tell("Die Übermittlung ist fehlgeschlagen.\n" + answer.postresult);
    dialogs().tell("Die Fehlermeldung wurde erfolgreich an " + server + " gesendet.");
    // Reached only after a successful transfer, so a failed one is not remembered as sent.
    club().errors().remember_sent(error_);
}

} // namespace kovelmar
