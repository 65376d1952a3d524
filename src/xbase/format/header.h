#pragma once

#include "xbase/schema.h"

#include <QByteArray>

namespace kovelmar::xbase {

class Store;

enum class MemoFormat { fpt, dbt };

constexpr char deleted_mark = '*';
constexpr char live_mark = ' ';
constexpr char end_of_file = 0x1A;

/// The beginning of a ".dbf": which fields it has and where they lie.
class Header {
public:
    /// The part before the fields, which holds the count and the marks.
    static constexpr int prefix_size = 32;
    static constexpr int marks_offset = 28;

    /// Throws `not_a_table` for anything unsound.
    static Header read(const Store& store);
    /// The header of a new table. Fields that `predecessor` has keep their further attributes.
    static Header make(const std::vector<Field>& fields, const Header* predecessor = nullptr);

    const std::vector<Field>& fields() const { return fields_; }
    int size() const { return static_cast<int>(bytes_.size()); }
    int record_size() const { return record_size_; }
    int offset_of(int field) const { return offsets_[field]; }
    /// Where a record begins in the file.
    std::int64_t position_of(std::int64_t recno) const { return size() + (recno - 1) * record_size_; }

    bool has_memos() const;
    MemoFormat memo_format() const;
    bool has_index() const;
    void set_has_index(bool marked);
    char marks() const { return bytes_[marks_offset]; }

    /// Reads the number of records and the marks as they are now.
    int reread(const Store& store);
    /// Writes the number of records and today's date.
    void write_count(Store& store, int count) const;

    QByteArray blank_record() const;
    /// The whole file that has this header and these records.
    QByteArray file_with(QByteArrayView records) const;

private:
    Header(QByteArray bytes, const QString& path);

    QByteArray bytes_;
    std::vector<Field> fields_;
    std::vector<int> offsets_;
    int record_size_ = 0;
};

} // namespace kovelmar::xbase
