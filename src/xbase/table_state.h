#pragma once

#include "xbase/format/header.h"
#include "xbase/format/index_key.h"
#include "xbase/format/memo_file.h"
#include "xbase/format/store.h"
#include "xbase/table_file.h"

namespace kovelmar::xbase {

/// An open table's files and the image of its records. Only the sources of `TableFile` see it.
struct TableFile::State {
    /// Reads the header and the records.
    explicit State(Store table_store);

    int count() const { return static_cast<int>(revisions.size()); }
    void require_record(int recno) const;
    /// Where a record begins in the image.
    qsizetype start_of(int recno) const { return qsizetype{recno - 1} * header.record_size(); }
    QByteArrayView bytes_of(int recno) const;
    QByteArrayView bytes_of(int recno, int field) const;
    QByteArray records_of(const std::vector<int>& recnos) const;

    void read_records();
    /// Makes the image hold these records from `first` on, and notes which have changed.
    void take_records(int first, QByteArrayView records);
    void resize(int records);
    void touch_all();

    void encode_field(int field, const QVariant& value, char* bytes);
    QByteArray encode_records(const std::vector<Record>& records);

    /// Bytes for one place in one record.
    struct Patch {
        int recno;
        int offset;
        int size;
    };
    /// Writes the patches, whose bytes follow each other in `bytes`, to the file and the image.
    void apply(const std::vector<Patch>& patches, QByteArrayView bytes);
    /// The same for the patches of one record, all or none. Returns how many of the bytes were theirs.
    qsizetype apply_to_record(std::span<const Patch> patches, QByteArrayView bytes);
    /// Appends whole records and returns the number of the first.
    int append(const QByteArray& records);
    /// Writes at the end of the file; leaves it as it was when that fails.
    void extend(std::int64_t position, QByteArrayView bytes);
    /// Puts a new file in the place of this one, which is open exclusively.
    void rewrite(const Header& new_header, const QByteArray& records);
    /// The same records with these fields, of which the first are the present ones.
    void restructure(const std::vector<Field>& fields, const std::function<QVariant(int, int)>& value_of);

    void read_index();
    void set_tags(const std::vector<Tag>& tags);
    void note_change_of(int field);
    void write_index();

    Store store;
    Header header;
    Schema schema;
    std::optional<MemoFile> memo;
    std::vector<IndexKey> keys;

    QByteArray image;
    std::vector<std::uint64_t> revisions;
    std::uint64_t revision = 1;
    int last_used = 0;

    /// An index that we found may be stale, or hold tags that we cannot keep up: the first change rebuilds it.
    enum class Index { as_found, current, outdated } index = Index::as_found;
};

} // namespace kovelmar::xbase
