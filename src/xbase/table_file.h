#pragma once

#include "platform/file.h"
#include "xbase/schema.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kovelmar::xbase {

using platform::Access;

/// The values of one record in the order of the table's fields. Null or absent is blank.
using Record = std::vector<QVariant>;

/// A new value for one field of one record.
struct Change {
    int recno;
    int field;
    QVariant value;
};

/// An open table, as fields and values; `Table` puts row structs on top of it.
///
/// It reads from its own image of the file, which `refresh` brings up to date, and writes through at once. A call that
/// writes checks all its values first. Failures throw `Error` and leave the file readable.
class TableFile {
public:
    /// Chooses among the records that are not deleted.
    using Filter = std::function<bool(int recno)>;
    /// The value of a field that is being added to a record.
    using Filler = std::function<QVariant(int recno, const Field& field)>;

    /// `path` ends in ".dbf" and is found without regard to case.
    static std::shared_ptr<TableFile> open(const QString& path, Access access);
    /// An empty table in the place of any file of that name, which nobody may have open.
    static std::shared_ptr<TableFile> create(const QString& path, const Schema& schema, Access access = Access::shared);
    /// An empty table without a file.
    static std::shared_ptr<TableFile> in_memory(const Schema& schema);
    /// A table without a file from the bytes of a ".dbf", which may come from anywhere. Its memos are empty.
    static std::shared_ptr<TableFile> from_bytes(const QByteArray& bytes);

    /// Syncs as far as it can; only `sync` tells of a failure.
    ~TableFile();

    const QString& path() const;
    Access access() const;
    /// The file's fields, and those of its tags that we can build.
    const Schema& schema() const;
    /// The index of a field that must exist.
    int field_index(const QString& name) const;

    /// Reads what others have written. Costs nothing on a table that is open exclusively.
    void refresh();
    /// The same for one record, which must exist.
    void refresh(int recno);

    /// Deleted records count.
    int record_count() const;
    bool is_deleted(int recno) const;
    /// Refreshes, and lists the records that are not deleted.
    std::vector<int> recnos(const Filter& filter = {});
    QVariant value(int recno, int field) const;
    QVariant value(int recno, const QString& field) const { return value(recno, field_index(field)); }
    Record record(int recno) const;

    /// The record last fetched singly or written; 0 when there is none.
    int last_used() const;
    /// Grows with every change to the image.
    std::uint64_t revision() const;
    /// The revision at which a record last changed.
    std::uint64_t revision(int recno) const;

    /// Writes those of the fields whose bytes differ from the image, in one write for each record.
    void write(const std::vector<Change>& changes);
    void set(int recno, const QString& field, const QVariant& value);
    /// Empties all fields, the unknown ones too, but those in `kept`.
    void blank(const std::vector<int>& recnos, const QStringList& kept = {});
    /// Marks records as deleted.
    void remove(const std::vector<int>& recnos);

    /// Appends all or none, and returns the number of the first.
    int append(const std::vector<Record>& records);
    /// Appends another table's records, matching fields by name. Returns the number of the first.
    int append_from(TableFile& source, const Filter& filter = {});
    /// Exchanges all records at one stroke. A shared table stays the same file, so that a peer can hold it open.
    void replace_all(const std::vector<Record>& records);

    /// Removes the deleted records for good. If there are any, nobody else may have the table open.
    void pack();
    /// Adds the fields and tags of `wanted` that are missing and widens the fields that are narrower. Returns the
    /// names of the added fields. If fields change, nobody else may have the table open.
    QStringList upgrade(const Schema& wanted, const Filler& fill = {});

    /// Returns when all changes are on the disk and the index file matches them. Costs nothing without changes.
    void sync();

    /// A table without a file that has the same fields and tags and the chosen records.
    std::shared_ptr<TableFile> copy(const Filter& filter = {});
    /// Writes a copy, with memos and index, in the place of any table at `path`, which nobody may have open.
    void save_as(const QString& path, const Filter& filter = {});
    /// The chosen records as a ".dbf" without index mark and without the memos' texts.
    QByteArray to_bytes(const Filter& filter = {});

private:
    struct State;

    explicit TableFile(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace kovelmar::xbase
