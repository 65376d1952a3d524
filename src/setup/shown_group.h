#pragma once

#include <QObject>

#include <memory>

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// The group that the entrants window shows just now. The window's components follow this, not a group of their own.
class ShownGroup : public QObject {
    Q_OBJECT

public:
    explicit ShownGroup(Group& group) { follow(group); }

    Group& operator()() const { return *group_; }

    /// Emits `switched` and then `changed`, unless the group is shown already.
    void show(Group& group);

signals:
    void switched();
    /// Its row, its entrants or the state of its play have changed, or it is another group.
    void changed();
    /// The director has keyed one of its results, which may have completed a round.
    void result_keyed();

private:
    void follow(Group& group);

    Group* group_ = nullptr;
    std::unique_ptr<QObject> subscription_;
};

} // namespace kovelmar::setup
