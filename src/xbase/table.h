#pragma once

#include "xbase/layout.h"
#include "xbase/table_file.h"

#include <span>

namespace kovelmar::xbase {

/// The rows of a table at one moment, in the order of the file and without the deleted ones. Cheap to copy, and
/// untouched by later changes. References into it live as long as it does.
template <class R>
class Rows {
public:
    using value_type = R;
    using iterator = const R*;
    using const_iterator = const R*;

    Rows() = default;
    explicit Rows(const std::shared_ptr<detail::RowVector>& rows)
        : size_(rows->size()), first_(size_ == 0 ? nullptr : &static_cast<const R&>(rows->at(0))), owner_(rows)
    {
    }

    const R* begin() const { return first_; }
    const R* end() const { return first_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const R& operator[](std::size_t index) const { return first_[index]; }
    const R& front() const { return first_[0]; }
    const R& back() const { return first_[size_ - 1]; }
    std::vector<R> to_vector() const { return {begin(), end()}; }

private:
    std::size_t size_ = 0;
    const R* first_ = nullptr;
    std::shared_ptr<const void> owner_;
};

/// A record, named by its number or by a row that was read from it.
struct Recno {
    Recno(int recno) : value(recno) {}
    Recno(const Row& row) : value(row.recno) {}

    int value;
};

/// What a `Table` can do whatever its row struct. Copies share one open file, which closes with the last of them.
class TableBase {
public:
    /// The table as fields and values. What is changed there shows in the rows.
    TableFile& file() const;
    const QString& path() const { return file().path(); }

    /// These answer for the file, which may differ from the layout.
    bool has_field(const QString& name) const;
    int width_of(const QString& field) const;
    bool fits(const QString& field, const QVariant& value) const;

    /// Empties all fields but those in `kept`.
    void blank(Recno record, const QStringList& kept = {});
    void remove(Recno record);
    void pack() { file().pack(); }
    void sync() { file().sync(); }

    /// Brings the file to the layout, see `TableFile::upgrade`. Added fields get their members' default values.
    QStringList upgrade();
    /// The same for a part of the layout.
    QStringList upgrade(const Schema& wanted);

protected:
    TableBase(std::shared_ptr<TableFile> file, const LayoutBase& layout);

    const Schema& layout_schema() const;
    std::shared_ptr<detail::RowVector> current_rows() const;
    /// Sets the members that the file has fields for, from its image.
    void load(int recno, Row& row) const;
    void collect_changes(const Row& before, const Row& after, std::vector<Change>& changes) const;
    Record record_of(const Row& row) const;
    QStringList upgrade_with(const Schema& wanted, const std::function<void(Row&)>& fill);

private:
    struct State;

    std::shared_ptr<State> state_;
};

/// An open table whose records are row structs.
///
/// Every read sees what others have written. A member whose field the file lacks reads as its default and is not
/// stored; fields that the struct lacks are left alone. Texts are cut to their field, numbers are rounded to it, and a
/// number that is too large throws before anything is written. Nothing is certain to be on the disk before `sync`.
/// Failures throw `Error`.
template <class R>
class Table : public TableBase {
public:
    explicit Table(std::shared_ptr<TableFile> file, const Layout<R>& layout = R::layout())
        : TableBase(std::move(file), layout)
    {
    }

    static Table open(const QString& path, Access access = Access::shared)
    {
        return Table(TableFile::open(path, access));
    }

    static Table create(const QString& path, Access access = Access::shared)
    {
        return Table(TableFile::create(path, R::layout().schema(), access));
    }

    static Table in_memory() { return Table(TableFile::in_memory(R::layout().schema())); }
    static Table from_bytes(const QByteArray& bytes) { return Table(TableFile::from_bytes(bytes)); }

    Rows<R> rows() const { return Rows<R>(current_rows()); }

    template <class Predicate>
    std::vector<R> select(Predicate matches) const
    {
        std::vector<R> found;
        for (const R& row : rows()) {
            if (std::invoke(matches, row))
                found.push_back(row);
        }
        return found;
    }

    template <class Predicate>
    std::optional<R> find(Predicate matches) const
    {
        for (const R& row : rows()) {
            if (std::invoke(matches, row))
                return row;
        }
        return std::nullopt;
    }

    /// Reads one record, deleted or not.
    R get(Recno record) const
    {
        file().refresh(record.value);
        return stored(record.value);
    }

    /// Reads the record anew, lets `edit` change it and writes the fields that then differ. Returns it as stored.
    template <class Edit>
    R change(Recno record, Edit edit)
    {
        const R before = get(record);
        R after = before;
        edit(after);
        std::vector<Change> changes;
        collect_changes(before, after, changes);
        file().write(changes);
        return stored(record.value);
    }

    /// `change` for every matching row; writes after the last edit. Returns how many matched.
    template <class Predicate, class Edit>
    int change_where(Predicate matches, Edit edit)
    {
        int count = 0;
        std::vector<Change> changes;
        for (const R& before : rows()) {
            if (!std::invoke(matches, before))
                continue;
            R after = before;
            edit(after);
            collect_changes(before, after, changes);
            ++count;
        }
        file().write(changes);
        return count;
    }

    /// Returns the row as stored.
    R append(const R& row) { return stored(file().append({record_of(row)})); }
    void append_all(std::span<const R> rows) { file().append(records_of(rows)); }
    /// See `TableFile::replace_all`. Fields that the struct lacks become blank.
    void replace_all(std::span<const R> rows) { file().replace_all(records_of(rows)); }

    template <class Predicate>
    int blank_where(Predicate matches, const QStringList& kept = {})
    {
        const std::vector<int> recnos = recnos_where(matches);
        file().blank(recnos, kept);
        return static_cast<int>(recnos.size());
    }

    template <class Predicate>
    int remove_where(Predicate matches)
    {
        const std::vector<int> recnos = recnos_where(matches);
        file().remove(recnos);
        return static_cast<int>(recnos.size());
    }

    /// A table without a file that has the matching records with all their fields, known or not.
    template <class Predicate>
    std::shared_ptr<TableFile> copy_where(Predicate matches) const
    {
        return file().copy([&](int recno) { return std::invoke(matches, stored(recno)); });
    }

    using TableBase::upgrade;

    /// An upgrade in which `fill` sets each row's added members from its others.
    template <std::invocable<R&> Fill>
    QStringList upgrade(Fill fill)
    {
        return upgrade_with(layout_schema(), [&](Row& row) { fill(static_cast<R&>(row)); });
    }

private:
    R stored(int recno) const
    {
        R row;
        load(recno, row);
        return row;
    }

    std::vector<Record> records_of(std::span<const R> rows) const
    {
        std::vector<Record> records;
        for (const R& row : rows)
            records.push_back(record_of(row));
        return records;
    }

    template <class Predicate>
    std::vector<int> recnos_where(Predicate matches) const
    {
        std::vector<int> recnos;
        for (const R& row : rows()) {
            if (std::invoke(matches, row))
                recnos.push_back(row.recno);
        }
        return recnos;
    }
};

} // namespace kovelmar::xbase
