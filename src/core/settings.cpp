/*
 * Keeps a copy of the settings record in which the passwords are filled in from the secret store,
 * while the table holds them only as long as the store refuses them. `load` builds this copy and
 * has to run before `change`, which edits it, writes it back and loads again.
 */
#include "core/settings.h"

#include "core/data_folder.h"
#include "core/failure.h"
#include "platform/secrets.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace kovelmar {
namespace {

struct Password {
    const char* name;
    QString BasicsRow::*member;
};

constexpr std::array passwords{Password{"uploadpw", &BasicsRow::uploadpw}, Password{"wifipw", &BasicsRow::wifipw},
                               Password{"appassword", &BasicsRow::appassword}};

QString owner_of_secrets(const DataFolder& data)
{
    return QDir::cleanPath(data.datapath());
}

} // namespace

void Settings::load()
{
    auto& table = *data_.global.basics;
    // Needs at least one record in the table.
    BasicsRow row = table.rows().front();
    for (const Password& password : passwords) {
        QString& value = row.*password.member;
        if (value.isEmpty())
            value = platform::read_secret(owner_of_secrets(data_), password.name).value_or(QString());
        // A password that the store refuses stays where it is rather than get lost.
        else if (platform::write_secret(owner_of_secrets(data_), password.name, value))
            table.change(row, [&](BasicsRow& stored) { (stored.*password.member).clear(); });
    }
    // Raised in the copy alone; the table gets the new size with the next `change`.
    row.myfontsize = std::max(row.myfontsize, smallest_font_size);
    basics_ = row;
}

void Settings::change(const std::function<void(BasicsRow&)>& edit)
{
    BasicsRow wanted = basics_;
    edit(wanted);
    data_.global.basics->change(basics_, [&](BasicsRow& stored) {
        BasicsRow next = wanted;
        for (const auto& [name, member] : passwords) {
            const bool is_new = wanted.*member != basics_.*member;
            if (is_new && !platform::write_secret(owner_of_secrets(data_), name, wanted.*member))
                throw Failure("Das Passwort konnte nicht gespeichert werden.");
            // A new password is in the store by now, so its field is cleared. An unchanged one
            // keeps what the table has, which may be a password that the store refused earlier.
            next.*member = is_new ? QString() : stored.*member;
        }
        stored = next;
    });
    load();
}

QStringList Settings::secrets() const
{
    QStringList values{basics_.uploadpw, basics_.wifipw, basics_.appassword, basics_.loginpw, basics_.tdkey};
    values.removeIf([](const QString& value) { return value.isEmpty(); });
    return values;
}

} // namespace kovelmar
