#include "xbase/files.h"

#include "xbase/format/header.h"
#include "xbase/format/store.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace kovelmar::xbase {
namespace {

using platform::Access;
using platform::path_ignoring_case;

constexpr std::array companion_extensions{"fpt", "dbt", "cdx"};

void delete_if_present(const QString& path)
{
    if (QFile file(path); file.exists() && !file.remove())
        throw Error(ErrorCode::access_denied, path, file.errorString());
}

/// Linux would delete or rename an open file without a word.
void require_closed(const QString& path)
{
    const Store claim(path, Access::exclusive);
}

} // namespace

bool table_exists(const QString& path)
{
    return QFileInfo(path_ignoring_case(path)).isFile();
}

QString companion_path(const QString& path, const QString& extension)
{
    const qsizetype dot = path.lastIndexOf('.');
    return path_ignoring_case((dot > path.lastIndexOf('/') ? path.left(dot) : path) + '.' + extension);
}

void delete_table(const QString& path)
{
    if (table_exists(path)) {
        require_closed(path_ignoring_case(path));
        delete_if_present(path_ignoring_case(path));
    }
    for (const char* extension : companion_extensions)
        delete_if_present(companion_path(path, extension));
}

void rename_table(const QString& from, const QString& to)
{
    require_closed(path_ignoring_case(from));
    if (table_exists(to))
        throw Error(ErrorCode::file_in_use, to);

    // The companions exist under both names while the table changes its own, so that it is whole at every moment.
    for (const char* extension : companion_extensions) {
        if (const QString companion = companion_path(from, extension); QFileInfo::exists(companion))
            save_file(companion_path(to, extension), Store(companion, Access::read_only).content());
    }
    if (QFile table(path_ignoring_case(from)); !table.rename(path_ignoring_case(to)))
        throw Error(ErrorCode::access_denied, from, table.errorString());
    delete_table(from);
}

void drop_index(const QString& path)
{
    Store store(path_ignoring_case(path), Access::exclusive);
    Header header = Header::read(store);
    header.set_has_index(false);
    store.write(Header::marks_offset, QByteArray(1, header.marks()));
    store.sync();
    delete_if_present(companion_path(path, "cdx"));
}

int read_type_byte(const QString& path)
{
    const QByteArray first = Store(path_ignoring_case(path), Access::read_only).read(0, 1);
    return first.isEmpty() ? -1 : static_cast<uchar>(first[0]);
}

void repair_type_byte(const QString& path)
{
    Store store(path_ignoring_case(path), Access::exclusive);
    store.write(0, QByteArray(1, table_type_byte));
    store.sync();
}

} // namespace kovelmar::xbase
