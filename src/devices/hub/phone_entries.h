#pragma once

#include <QString>

#include <set>

namespace kovelmar {
class Group;
struct ResultRow;
} // namespace kovelmar

namespace kovelmar::hub {

struct Statement;

/// Stores the statements of one message from the phones in the group that they serve.
class PhoneEntries {
public:
    explicit PhoneEntries(Group& group) : group_(group) {}

    /// False, with nothing changed, for a statement of another shape or with a column or value that does not suit.
    bool carry_out(const QString& statement);

    /// Whether a statement concerned the entrants.
    bool has_seated() const { return has_seated_; }

    /// Tells the group's listeners what has come. Sync first.
    void announce();

private:
    bool update_result(const Statement& statement);
    bool update_entrant(const Statement& statement);
    /// A board of the sit-out pair, which the keyboard cannot pass either.
    bool is_pass_against_nobody(const ResultRow& row, const Statement& statement) const;

    Group& group_;
    std::set<int> rounds_;
    bool has_seated_ = false;
};

} // namespace kovelmar::hub
