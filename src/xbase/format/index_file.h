#pragma once

#include "xbase/schema.h"

#include <QByteArray>

// The ".cdx": a tree of tag names that leads to one tree of keys for each tag. We never search it; it is written,
// always whole, for the programs that do.

namespace kovelmar::xbase {

class Header;

/// The tags that hold every record in the order of their bytes. Throws `index_damaged` when any tree is unsound.
std::vector<Tag> read_tags(QByteArrayView index, const QString& path);

/// Throws `bad_index_expression` for a tag that cannot be built.
QByteArray build_index(const std::vector<Tag>& tags, const Header& header, QByteArrayView records);

} // namespace kovelmar::xbase
