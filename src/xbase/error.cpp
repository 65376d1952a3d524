#include "xbase/error.h"

#include <QDir>

namespace kovelmar::xbase {
namespace {

QString description(ErrorCode code)
{
    switch (code) {
    case ErrorCode::file_missing:
        return "Die Datei existiert nicht";
    case ErrorCode::file_in_use:
        return "Die Datei wird bereits benutzt";
    case ErrorCode::no_such_record:
        return "Der Datensatz existiert nicht";
    case ErrorCode::type_mismatch:
        return "Der Wert passt nicht zum Typ des Feldes";
    case ErrorCode::no_such_field:
        return "Das Feld existiert nicht";
    case ErrorCode::not_a_table:
        return "Die Datei ist keine Tabelle";
    case ErrorCode::bad_index_expression:
        return "Der Indexausdruck ist ungültig";
    case ErrorCode::numeric_overflow:
        return "Die Zahl ist zu groß für das Feld";
    case ErrorCode::memo_damaged:
        return "Die Memodatei fehlt oder ist defekt";
    case ErrorCode::disk_full:
        return "Der Datenträger ist voll";
    case ErrorCode::locked_by_another:
        return "Die Datei ist von einem anderen Programm gesperrt";
    case ErrorCode::read_only:
        return "Die Tabelle ist schreibgeschützt";
    case ErrorCode::index_damaged:
        return "Die Indexdatei ist defekt";
    case ErrorCode::read_failed:
        return "Fehler beim Lesen der Datei";
    case ErrorCode::write_failed:
        return "Fehler beim Schreiben der Datei";
    case ErrorCode::access_denied:
        return "Der Zugriff auf die Datei wurde verweigert";
    case ErrorCode::index_missing:
        return "Die Indexdatei fehlt";
    }
    return {};
}

std::string message(ErrorCode code, const QString& file, const QString& detail)
{
    QString text = description(code);
    if (!file.isEmpty())
        text += ": " + QDir::toNativeSeparators(file);
    if (!detail.isEmpty())
        text += " (" + detail + ")";
    return text.toStdString();
}

} // namespace

Error::Error(ErrorCode code, const QString& file, const QString& detail, std::source_location where)
    : std::runtime_error(message(code, file, detail)), code_(code), file_(file), where_(where)
{
}

} // namespace kovelmar::xbase
