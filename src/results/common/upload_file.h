#pragma once

#include "core/tables/turnier.h"

#include <QStringList>

#include <vector>

namespace kovelmar {
class Club;
class DataFolder;
struct ResultRow;
} // namespace kovelmar

/// The file that carries a group's results to the club's web site: seven header lines, then one statement per line,
/// which the server completes and runs. Its formats are the server's and must not change.
namespace kovelmar::results {

inline constexpr char upload_file_name[] = "export.sql";
inline constexpr char export_version[] = "Version: 1.2";

/// One value of a statement.
class SqlValue {
public:
    SqlValue(int number) : text_(QString::number(number)) {}
    SqlValue(double) = delete;
    SqlValue(QDate date) : SqlValue(date.toString(Qt::ISODate)) {}
    /// Trimmed and quoted. Nothing in a text can end the value, the statement or the line.
    SqlValue(const QString& text) : SqlValue(padded(text.trimmed(), 0)) {}

    /// A quoted text that fills a field of this width.
    static SqlValue padded(const QString& text, int width);
    static SqlValue whole(double number);
    static SqlValue decimal(double number, int width, int decimals);
    static SqlValue null() { return {Verbatim{}, "null"}; }

    const QString& text() const { return text_; }

private:
    struct Verbatim {};
    SqlValue(Verbatim, QString text) : text_(std::move(text)) {}

    QString text_;
};

using SqlRow = std::vector<SqlValue>;

/// "`a`,`b`" for "a b".
QString column_list(const QString& names);

/// How a statement begins: the table's code and its column list, if it has one.
QString statement_head(const QString& code, const QString& columns);
QString statement(const QString& code, const QString& columns, const std::vector<SqlRow>& rows);

/// What a file is about.
struct UploadSubject {
    /// The group's session under its own id.
    explicit UploadSubject(const TurnierRow& group, QString line = {})
        : turnier(group), turnierid(group.id), durchgang(group.durchgang), linie(std::move(line))
    {
    }

    TurnierRow turnier;
    int turnierid;
    int durchgang;
    QString linie; ///< "N" or "O" where the lines are ranked apart.
};

enum class TournamentColumns {
    all,
    converted, ///< Another program's tournament knows no shared boards and no time on the web.
};

/// The header and the statement of the tournament's row.
QStringList opening_lines(const UploadSubject& subject, TournamentColumns set = TournamentColumns::all);

/// The columns from `ns` to `leadcard` of a result in the statement of the boards.
SqlRow result_values(const ResultRow& result, int turnierid);

/// The statements of the deals and of their double-dummy tables, where there are any.
QStringList deal_lines(const DataFolder& data, const UploadSubject& subject);

/// The whole of a file that asks the server to delete the results.
QStringList delete_request(const UploadSubject& subject);

/// False when that failed, which the director has been shown.
bool write_upload_file(Club& club, const QStringList& lines);

/// Whether the director wants to export although results are missing.
bool confirm_incomplete_export(Club& club);

} // namespace kovelmar::results
