/*
 * Keeps texts in a JSON file with one object for each group. Nothing is cached: each call reads
 * the file afresh, and a change rewrites it as a whole. QSaveFile puts the new contents in place
 * only on commit, so a failed write leaves the old file.
 */
#include "platform/user_store_posix.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace kovelmar::platform {

namespace {

QJsonObject read_groups(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

UserStore::UserStore(const QString& file_name)
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kovelmar/" + file_name)
{
}

std::optional<QString> UserStore::value(const QString& group, const QString& name) const
{
    // An absent file, group or name each yields an empty value, and so does an entry that is no
    // string.
    const QJsonValue value = read_groups(path_).value(group).toObject().value(name);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

bool UserStore::set_value(const QString& group, const QString& name, const std::optional<QString>& value) const
{
    // An unchanged value costs no write. Removing an entry that does not exist also succeeds here.
    if (this->value(group, name) == value)
        return true;
    QJsonObject groups = read_groups(path_);
    QJsonObject values = groups.value(group).toObject();
    if (value)
        values[name] = *value;
    else
        values.remove(name);
    // values is a copy, so the group has to be put back.
    groups[group] = values;

    QSaveFile file(path_);
    // The order matters: the folder must exist before the file is opened, and the permissions are
    // narrowed before any text is written. The first failure ends the chain without a commit.
    return QFileInfo(path_).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(QJsonDocument(groups).toJson()) >= 0 && file.commit();
}

} // namespace kovelmar::platform
