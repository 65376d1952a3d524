#pragma once

#include "engine/movements/movement.h"

#include <QStringList>

namespace kovelmar {

class DataFolder;

struct StoredMovement {
    MovementId id;
    bool inaktiv = false; ///< The director does not want it offered.

    bool operator==(const StoredMovement&) const = default;
};

/// The movements in `howell`, `indimove` and `t_moves`, as values.
///
/// This is a view without state of its own: make one where it is needed. Types are compared whole, without regard to
/// case or to blanks at either end. Every change is on the disk when its function returns.
class MovementLibrary {
public:
    explicit MovementLibrary(DataFolder& data) : data_(data) {}

    /// In order of size, rounds and type.
    std::vector<StoredMovement> list(Form form) const;
    /// The types to offer for a field, in order.
    QStringList active_types(Form form, int size, int runden) const;
    bool contains(const MovementId& id) const;

    /// Round by round and within a round by table; empty where there is no such movement.
    Movement load(const MovementId& id) const;

    /// Stores a movement, unchecked, under an identity that the library does not contain.
    void add(const StoredMovement& movement, const Movement& rows);
    /// Gives each stored row the seats and board set of the row in `rows` that has its round and table.
    void update(const MovementId& id, const Movement& rows);
    void remove(const MovementId& id);
    void set_inactive(const MovementId& id, bool inaktiv);

private:
    DataFolder& data_;
};

} // namespace kovelmar
