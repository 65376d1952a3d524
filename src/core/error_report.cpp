#include "core/error_report.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/masking.h"
#include "xbase/codepage.h"

#include <QDir>
#include <QMetaProperty>
#include <QSysInfo>

#include <algorithm>

namespace kovelmar {
namespace {

/// Nothing for the types that the report leaves out.
std::optional<QString> value_text(const xbase::Field& field, const QVariant& value)
{
    using enum xbase::FieldType;
    switch (field.type) {
    case character:
        return value.toString().trimmed();
    case numeric:
    case integer:
        return format_number(value.toDouble());
    case date:
        return format_date(value.toDate());
    case logical:
        return value.toBool() ? ".T." : ".F.";
    default:
        return std::nullopt;
    }
}

/// Nothing for a property that is no text, number, date or logical.
std::optional<QString> property_text(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().trimmed();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return format_number(value.toDouble());
    case QMetaType::QDate:
        return format_date(value.toDate());
    case QMetaType::Bool:
        return value.toBool() ? ".T." : ".F.";
    default:
        return std::nullopt;
    }
}

QStringList field_lines(const xbase::Schema& schema, const std::function<QVariant(const QString&)>& value_of)
{
    QStringList lines;
    for (const xbase::Field& field : schema.fields) {
        if (const auto text = value_text(field, value_of(field.name)))
            lines << with_secrets_masked(field.name + '=' + *text);
    }
    return lines;
}

QString alias_of(const xbase::TableFile& table)
{
    return QFileInfo(table.path()).completeBaseName();
}

QStringList head_lines(const ErrorCase& error, const ErrorCircumstances& circumstances)
{
    QStringList lines{QString("Kovelmar ") + kvversion, "Betriebssystem:" + QSysInfo::prettyProductName(),
                      "Aufrufstack:"};
    for (const std::source_location& action : circumstances.actions)
        lines << action.function_name();
    return lines << error.routine << QString("Lastkeycode:%1").arg(circumstances.last_key)
                 << QString("Fehler Nr.%1").arg(error.number)
                 << QString("in Programm: %1 Zeile: %2").arg(error.f_prog).arg(error.f_zeile)
                 << "Befehl: " + error.routine + ' ' + error.text
                 << "Fehlermeldung: " + error.meldung().replace('\n', '\r')
                 << "Aktueller Alias: " + QFileInfo(error.file).completeBaseName();
}

QStringList variable_lines(Club& club, const QStringList& state)
{
    QStringList lines{"datapath=" + club.data().datapath(), "startpath=" + club.data().startpath(),
                      "clanguage=" + club.texts().clanguage()};
    const auto& layout = BasicsRow::layout();
    lines << field_lines(layout.schema(), [&](const QString& name) { return layout.value(club.basics(), name); });
    for (const QString& line : state)
        lines << with_secrets_masked(line, club.settings().secrets());
    return lines;
}

QStringList object_lines(const CurrentObject& current, const QStringList& secrets)
{
    const QObject& object = *current.object;
    const bool hidden = current.secret || is_secret_field(object.objectName());
    QStringList lines{"Aktuelles Objekt: " + current.path};
    const QMetaObject& meta = *object.metaObject();
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        std::optional<QString> text = property_text(property.read(&object));
        if (!text)
            continue;
        if (hidden && property.metaType() == QMetaType::fromType<QString>() && !text->isEmpty() &&
            *text != object.objectName())
            text = "***";
        lines << with_secrets_masked(current.path + '.' + property.name() + '=' + *text, secrets);
    }
    return lines;
}

QStringList status_lines(const DataFolder& data)
{
    QStringList lines;
    for (const auto& table : data.open_tables()) {
        QStringList cells{alias_of(*table), table->access() == xbase::Access::exclusive ? "exclusive" : "shared",
                          QDir::toNativeSeparators(table->path())};
        for (const xbase::Tag& tag : table->schema().tags)
            cells << tag.name;
        lines << cells.join('\t');
    }
    return lines;
}

QStringList record_lines(const DataFolder& data)
{
    QStringList lines;
    for (const auto& table : data.open_tables()) {
        const int recno = std::max(table->last_used(), 1);
        if (recno > table->record_count())
            continue;
        lines << "" << alias_of(*table) + QString(" Record: %1/%2").arg(recno).arg(table->record_count())
              << field_lines(table->schema(), [&](const QString& name) { return table->value(recno, name); });
    }
    return lines;
}

QStringList folder_lines(const QString& folder)
{
    QStringList lines{"", "Dateien im Order " + QDir::toNativeSeparators(folder)};
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QDateTime changed = file.lastModified();
        const QString attributes = QString(file.isWritable() ? "." : "R") + (file.isHidden() ? "H" : ".");
        lines << QStringList{file.fileName(),
                             QString::number(file.size()).rightJustified(10),
                             format_date(changed.date()),
                             format_time_with_seconds(changed.time()),
                             attributes,
                             ""}
                     .join('\t');
    }
    return lines;
}

void write_lines(const QString& path, const QStringList& lines)
{
    platform::write_file_atomically(path, xbase::to_windows_1252(QString(lines.join("\r\n") + "\r\n")));
}

} // namespace

void fehl_report(Club& club, const ErrorCase& error, const ErrorCircumstances& circumstances)
{
    const DataFolder& data = club.data();
    const QStringList variables = variable_lines(club, circumstances.state);
    const QStringList status = status_lines(data);

    QStringList report = head_lines(error, circumstances);
    report << "Variablen:" << variables;
    if (const auto& current = circumstances.current_object; current && current->object)
        report << object_lines(*current, club.settings().secrets());
    report << "Status:" << status << record_lines(data);
    for (const QString& folder : {data.startpath(), data.datapath(), data.turniere().chopped(1)})
        report << folder_lines(folder);

    write_lines(data.datapath() + error_report_name, report);
    write_lines(data.datapath() + "variable.err", variables);
    write_lines(data.datapath() + "status.err", status);
}

} // namespace kovelmar
