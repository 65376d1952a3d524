/*
 * Turns the records of a table file into row structs and back, whatever the struct's type. Copies
 * of a table share one state, which keeps the decoded rows, their record numbers and the file
 * revision they stand for. A read refreshes the file, compares revisions and decodes just the
 * records that changed since, while snapshots already handed out keep their rows.
 */
#include "xbase/table.h"

namespace kovelmar::xbase {

struct TableBase::State {
    /// A member and the field of the file that it is stored in.
    struct Binding {
        int field;
        const detail::Member* member;
    };

    /// In the order of the file, so that neighbouring fields are written together.
    const std::vector<Binding>& bindings()
    {
        // Fields are only ever added.
        const std::vector<Field>& fields = file->schema().fields;
        // Continues where the last call stopped, so a field that an upgrade adds is bound on the
        // next call.
        for (; bound_fields < std::ssize(fields); ++bound_fields) {
            if (const auto column = layout.schema().index_of(fields[bound_fields].name))
                known_bindings.push_back({bound_fields, &layout.member(*column)});
        }
        return known_bindings;
    }

    /// Whether `rows` can be brought up to date without disturbing a snapshot or moving a row.
    bool can_update_in_place(const std::vector<int>& live) const
    {
        // A count of 1 means that no snapshot shares the vector. The old numbers must also open
        // the new list: {1, 2, 4} may grow to {1, 2, 4, 5}, but {1, 4} would move a row and needs
        // a new vector.
        return rows.use_count() == 1 && recnos.size() <= live.size() &&
               std::equal(recnos.begin(), recnos.end(), live.begin());
    }

    std::shared_ptr<TableFile> file;
    // Must precede `rows`, whose initializer calls it. It also keeps alive the members that the
    // bindings point to.
    LayoutBase layout;
    std::vector<Binding> known_bindings;
    int bound_fields = 0;

    /// The decoded rows and their numbers, as of the file's revision `seen`.
    std::shared_ptr<detail::RowVector> rows = layout.make_rows();
    std::vector<int> recnos;
    std::uint64_t seen = 0;
};

TableBase::TableBase(std::shared_ptr<TableFile> file, const LayoutBase& layout)
    : state_(new State{std::move(file), layout})
{
}

TableFile& TableBase::file() const
{
    return *state_->file;
}

bool TableBase::has_field(const QString& name) const
{
    return file().schema().index_of(name).has_value();
}

int TableBase::width_of(const QString& field) const
{
    return file().schema().fields[file().field_index(field)].width;
}

bool TableBase::fits(const QString& field, const QVariant& value) const
{
    return file().schema().fields[file().field_index(field)].fits(value);
}

void TableBase::blank(Recno record, const QStringList& kept)
{
    file().blank({record.value}, kept);
}

void TableBase::remove(Recno record)
{
    file().remove({record.value});
}

QStringList TableBase::upgrade()
{
    return upgrade(layout_schema());
}

QStringList TableBase::upgrade(const Schema& wanted)
{
    return upgrade_with(wanted, [](Row&) {});
}

QStringList TableBase::upgrade_with(const Schema& wanted, const std::function<void(Row&)>& fill)
{
    const auto scratch = state_->layout.make_rows();
    scratch->resize(1);
    return file().upgrade(wanted, [&](int recno, const Field& field) {
        if (scratch->at(0).recno != recno) {
            // Shrinking to nothing first gives a default-constructed row, so members without a
            // field in the file do not keep what `fill` set for the record before.
            scratch->resize(0);
            scratch->resize(1);
            load(recno, scratch->at(0));
            fill(scratch->at(0));
        }
        const auto column = layout_schema().index_of(field.name);
        return column ? state_->layout.member(*column).get(scratch->at(0)) : QVariant();
    });
}

const Schema& TableBase::layout_schema() const
{
    return state_->layout.schema();
}

std::shared_ptr<detail::RowVector> TableBase::current_rows() const
{
    State& state = *state_;
    TableFile& table = *state.file;
    table.refresh();
    if (table.revision() == state.seen)
        return state.rows;

    std::vector<int> live;
    for (int recno = 1; recno <= table.record_count(); ++recno) {
        if (!table.is_deleted(recno))
            live.push_back(recno);
    }
    const auto rows = state.can_update_in_place(live) ? state.rows : state.layout.make_rows();
    rows->resize(live.size());
    std::size_t old = 0;
    for (std::size_t index = 0; index < live.size(); ++index) {
        if (table.revision(live[index]) > state.seen) {
            load(live[index], rows->at(index));
        } else if (rows != state.rows) {
            // Both lists ascend, so `old` need not go back: from {1, 2, 3} to {1, 3}, it moves
            // from 0 to 2 for record 3. This relies on a live record unchanged since `seen` having
            // been live then too.
            while (state.recnos[old] != live[index])
                ++old;
            rows->assign(index, state.rows->at(old));
        }
    }
    // Updated last: when a load throws, `seen` stays behind and the next call decodes the changed
    // records again.
    state.rows = rows;
    state.recnos = std::move(live);
    state.seen = table.revision();
    return rows;
}

void TableBase::load(int recno, Row& row) const
{
    const TableFile& table = file();
    row.recno = recno;
    for (const auto& [field, member] : state_->bindings())
        member->set(row, table.value(recno, field));
}

// The record number comes from `before`, so an edit that alters `recno` does not redirect the
// write.
void TableBase::collect_changes(const Row& before, const Row& after, std::vector<Change>& changes) const
{
    for (const auto& [field, member] : state_->bindings()) {
        if (member->differs(before, after))
            changes.push_back({before.recno, field, member->get(after)});
    }
}

Record TableBase::record_of(const Row& row) const
{
    // Sized for the file, so fields without a member stay null.
    Record record(file().schema().fields.size());
    for (const auto& [field, member] : state_->bindings())
        record[field] = member->get(row);
    return record;
}

} // namespace kovelmar::xbase
