/*
 * Passes on the signals of whichever group is shown, so that listeners stay connected to one
 * object while the group behind it changes.
 */
#include "setup/shown_group.h"

#include "tournament/group.h"

namespace kovelmar::setup {

void ShownGroup::show(Group& group)
{
    if (&group == group_)
        return;
    follow(group);
    emit switched();
    emit changed();
}

void ShownGroup::follow(Group& group)
{
    group_ = &group;
    // Replacing this object destroys the old one, and Qt drops the connections made with it as
    // context. The previous group then no longer reports here.
    subscription_ = std::make_unique<QObject>();
    const auto pass_on = [this] { emit changed(); };
    for (const auto signal : {&Group::row_changed, &Group::entrants_changed, &Group::play_started, &Group::restarted})
        connect(&group, signal, subscription_.get(), pass_on);
    connect(&group, &Group::round_completed, subscription_.get(), pass_on);
    connect(&group, &Group::result_keyed, subscription_.get(), [this] { emit result_keyed(); });
}

} // namespace kovelmar::setup
