#include "core/error_boundary.h"

#include "core/club.h"
#include "core/error_report.h"
#include "core/masking.h"
#include "core/tables/senterror.h"
#include "engine/comparison.h"
#include "xbase/error.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <utility>

namespace kovelmar {
namespace {

/// The number of an error that has none of its own.
constexpr int general_error = 1098;

/// The part of a source file's path that is the same wherever the program was built.
QString source_name(const std::source_location& where)
{
    const QString path = QDir::fromNativeSeparators(where.file_name());
    const qsizetype root = path.lastIndexOf("src/");
    return root < 0 ? path : path.sliced(root + 4);
}

ErrorCase error_at(const std::source_location& where, int number, const QString& text, const QString& file = {})
{
    return {.number = number,
            .text = text,
            .file = file,
            .f_prog = source_name(where),
            .f_zeile = static_cast<int>(where.line()),
            .routine = where.function_name()};
}

/// The exception in flight. One that knows no place of its own gets that of the action.
ErrorCase current_error(const std::source_location& action)
{
    try {
        throw;
    } catch (const xbase::Error& error) {
        return error_at(error.where(), error.number(), error.what(), error.file());
    } catch (const platform::FileError& error) {
        const bool denied = error.reason() == platform::FileError::Reason::access_denied;
        const int number = denied ? static_cast<int>(xbase::ErrorCode::access_denied) : general_error;
        return error_at(action, number, error.what(), error.path());
    } catch (const Failure& error) {
        return error_at(error.where(), general_error, error.what());
    } catch (const std::exception& error) {
        return error_at(action, general_error, error.what());
    } catch (...) {
        return error_at(action, general_error, "Unbekannter Fehler");
    }
}

bool is_about_write_protection(const ErrorCase& error)
{
    const xbase::ErrorCode code{error.number};
    return code == xbase::ErrorCode::read_only || code == xbase::ErrorCode::access_denied;
}

QString write_protection_message(const ErrorCase& error, const DataFolder& data)
{
    return "Kovelmar muss im Ordner " + QDir::toNativeSeparators(data.datapath()) +
           " lesen und schreiben dürfen.\nMindestens eine Datei (" + QFileInfo(error.file).fileName() +
           ") ist dort jedoch schreibgeschützt.\n" + error.meldung();
}

ErrorChoice ask_plainly(Dialogs& dialogs, const ErrorCase& error)
{
    const Answer answer =
        dialogs.choose({.text = "Im Programm Kovelmar ist ein Fehler aufgetreten.\n" + error.meldung(),
                        .buttons = {Answer::retry, Answer::ignore, Answer::abort},
                        .preselected = Answer::retry,
                        .icon = Icon::stop});
    if (answer == Answer::abort)
        return ErrorChoice::abort;
    return answer == Answer::retry ? ErrorChoice::retry : ErrorChoice::ignore;
}

/// For the steps of the handler itself, whose failure must not hide the error that is being handled.
void ignoring_errors(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
    } catch (const FatalStop&) {
    }
}

} // namespace

QString ErrorCase::meldung() const
{
    return QString("Fehler Nr.%1 in %2 Zeile %3\n").arg(number).arg(f_prog).arg(f_zeile) + text;
}

bool ErrorBoundary::attempt(const std::function<void()>& action, std::source_location where)
{
    running_.push_back(where);
    const auto leave = qScopeGuard([this] { running_.pop_back(); });
    // Once the action has run to its end its writes are made, and only their sync is repeated: a second run would
    // append its rows twice.
    bool has_run = false;
    while (!ended_) {
        ErrorCase error;
        try {
            if (!has_run) {
                action();
                has_run = true;
            }
            club_.data().sync();
            return !ended_;
        } catch (const FatalStop& stop) {
            end_program(stop.message);
            return false;
        } catch (...) {
            error = current_error(where);
        }
        const ErrorChoice choice = fehlerproc(std::move(error));
        if (choice == ErrorChoice::abort)
            end_program({});
        if (choice != ErrorChoice::retry)
            break;
    }
    return false;
}

void ErrorBoundary::remember_sent(const ErrorCase& error)
{
    DataFolder& data = club_.data();
    const auto senterror = data.open_or_create<SentErrorRow>(data.datapath(), "senterror");
    senterror->append({.programm = error.f_prog, .zeile = error.f_zeile});
    senterror->sync();
}

ErrorChoice ErrorBoundary::fehlerproc(ErrorCase error)
{
    error.text = with_secrets_masked(error.text, club_.settings().secrets());
    // A second dialog would replace the report that the first is about to send.
    if (handling_) {
        club_.dialogs().notice(error.meldung());
        return ErrorChoice::ignore;
    }
    const QScopedValueRollback handling(handling_, true);
    const BusyGuard busy(club_);

    ignoring_errors([&] { club_.data().sync(); });
    if (noreadonly && is_about_write_protection(error))
        club_.dialogs().tell(write_protection_message(error, club_.data()), Icon::stop);
    emit failed();
    ignoring_errors([&] { error.dosend = !was_sent(error); });

    ErrorCircumstances circumstances{.actions = running_, .last_key = last_key};
    if (describe_state)
        ignoring_errors([&] { circumstances.state = describe_state(); });
    if (current_object)
        ignoring_errors([&] { circumstances.current_object = current_object(); });
    ignoring_errors([&] {
        fehl_report(club_, error, circumstances);
        error.report = club_.data().datapath() + error_report_name;
    });

    ErrorChoice choice = ErrorChoice::ignore;
    ignoring_errors([&] { choice = senderror ? senderror(error) : ask_plainly(club_.dialogs(), error); });
    return choice;
}

bool ErrorBoundary::was_sent(const ErrorCase& error)
{
    // Not through the repair, which could ask questions or end the program.
    const QString path = club_.data().datapath() + "senterror.dbf";
    if (!DataFolder::has_table(club_.data().datapath(), "senterror"))
        return false;
    const auto is_this_place = [&](const SentErrorRow& row) {
        return row.zeile == error.f_zeile &&
               (begins_with(error.f_prog, row.programm) || begins_with(row.programm, error.f_prog));
    };
    return xbase::Table<SentErrorRow>::open(path).find(is_this_place).has_value();
}

void ErrorBoundary::end_program(const QString& message)
{
    if (std::exchange(ended_, true))
        return;
    ignoring_errors([&] { club_.data().sync(); });
    if (!message.isEmpty())
        club_.dialogs().tell(message, Icon::stop);
    emit ended();
}

} // namespace kovelmar
