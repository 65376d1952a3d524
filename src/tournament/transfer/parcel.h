#pragma once

#include "xbase/table_file.h"

#include <memory>
#include <optional>

namespace kovelmar::transfer {

/// A tournament that has been read from a file and is not stored yet. Its tables have no files; the first two are
/// always there. Every field that we know has our type, and its deals and penalties belong to its groups.
struct Parcel {
    std::shared_ptr<xbase::TableFile> turnier;
    std::shared_ptr<xbase::TableFile> entrants;
    std::shared_ptr<xbase::TableFile> ranking;
    std::shared_ptr<xbase::TableFile> scores;
    std::shared_ptr<xbase::TableFile> deals;
    std::optional<QByteArray> bridgemate;
    std::shared_ptr<xbase::TableFile> penalties;
};

/// Both throw `Refusal`.
Parcel read_transfer_file(QByteArrayView bytes);
Parcel read_statement_file(const QString& text);

} // namespace kovelmar::transfer
