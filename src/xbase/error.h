#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace kovelmar::xbase {

/// The numbers appear in messages to the director.
enum class ErrorCode {
    file_missing = 1,
    file_in_use = 3,
    no_such_record = 5,
    type_mismatch = 9,
    no_such_field = 12,
    not_a_table = 15, ///< A wrong type byte, a damaged header, or a file cut short.
    bad_index_expression = 23,
    numeric_overflow = 39,
    memo_damaged = 41, ///< Or missing.
    disk_full = 56,
    locked_by_another = 108,
    read_only = 111,
    index_damaged = 114,
    read_failed = 1104,
    write_failed = 1105,
    access_denied = 1705,
    index_missing = 1707,
};

/// Every failure of this library.
class Error : public std::runtime_error {
public:
    Error(ErrorCode code, const QString& file, const QString& detail = {},
          std::source_location where = std::source_location::current());

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    const QString& file() const { return file_; }
    const std::source_location& where() const { return where_; }

    /// Whether `drop_index` is the remedy.
    bool is_index_fault() const { return code_ == ErrorCode::index_damaged || code_ == ErrorCode::index_missing; }
    bool is_lock_conflict() const { return code_ == ErrorCode::file_in_use || code_ == ErrorCode::locked_by_another; }

private:
    ErrorCode code_;
    QString file_;
    std::source_location where_;
};

} // namespace kovelmar::xbase
