#pragma once

#include <QString>

#include <functional>

namespace kovelmar {
class Club;
}

namespace kovelmar::settings {

/// Gives the player group of the open tournament, or the empty text when none is open.
using GroupInUse = std::function<QString()>;

/// Creates, deletes, empties and fills player groups, with all questions and messages. The group that it works on is
/// the club's default one.
class PlayerGroupKeeper {
public:
    /// A new club gets its group "Standard" here, unless a tournament came first.
    PlayerGroupKeeper(Club& club, GroupInUse group_in_use);

    void create();
    void remove();
    void empty();
    void import_members();

private:
    QString chosen() const;
    /// These tell the director why not.
    bool is_usable_name(const QString& name) const;
    bool is_chosen_and_there(const QString& if_none, const QString& if_missing) const;
    bool is_free() const;

    void forget_partnerships();

    Club& club_;
    GroupInUse group_in_use_;
};

} // namespace kovelmar::settings
