#pragma once

#include "xbase/format/header.h"
#include "xbase/format/store.h"

namespace kovelmar::xbase {

/// The texts of a table's memo fields. Blocks are only ever added, so that a record's old text stays whole until the
/// record points to the new one. Damage throws `memo_damaged`.
class MemoFile {
public:
    MemoFile(Store store, MemoFormat format);

    /// The memo file beside a table.
    static MemoFile open(const QString& table_path, platform::Access access, MemoFormat format);
    static QString path_beside(const QString& table_path, MemoFormat format);
    static QByteArray empty_content(MemoFormat format);

    /// Block 0 is the empty text.
    QString text(std::int64_t block) const;
    /// Returns the text's block.
    std::int64_t add(const QString& text);

    /// Whether the file differs from what it was at the last call: other programs overwrite a text where it lies.
    bool has_changed();

    QByteArray content() const { return store_.content(); }
    void sync() { store_.sync(); }

private:
    std::int64_t next_free_block() const;
    QByteArray fpt_text(std::int64_t position) const;
    QByteArray dbt_text(std::int64_t position) const;

    Store store_;
    MemoFormat format_;
    int block_size_ = 0;
    QByteArray last_seen_;
};

} // namespace kovelmar::xbase
