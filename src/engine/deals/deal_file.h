#pragma once

#include "engine/deals/deal.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <variant>
#include <vector>

namespace kovelmar {

/// Where a deal file stops making sense: the number of the line or record, counted from 1.
struct DealFileFault {
    int position = 0;

    bool operator==(const DealFileFault&) const = default;
};

/// A file is taken whole, with its deals in the order written (there may be none), or not at all.
using DealFileContent = std::variant<std::vector<BoardDeal>, DealFileFault>;

/// Reads the Board and Deal tags of a file in Portable Bridge Notation and passes over everything else.
DealFileContent import_pbn(const QByteArray& bytes);

/// Reads the binary records of an ACL file. Its deals carry the German letters.
DealFileContent import_acl(const QByteArray& bytes);

/// The value of a PBN Deal tag: the dealer's letter, a colon and the hands clockwise from his.
QString deal2PBN(const QString& deal, int board);

/// The text of a PBN 1.0 export file. Incomplete deals are written with what they hold, an empty hand as "-", and
/// deleted ones not at all.
QString save_pbn(std::span<const BoardDeal> deals, const QString& event);

} // namespace kovelmar
