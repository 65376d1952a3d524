#pragma once

#include "xbase/error.h"
#include "xbase/schema.h"

#include <QByteArrayView>

#include <span>

// Between the bytes of one field and its value. The value of a memo field is, at this level, its block number.

namespace kovelmar::xbase {

/// The field with its name in lower case and the width that its type demands.
Field normalized(Field field);

/// Bytes that mean nothing read as blank.
QVariant decode(const Field& field, QByteArrayView bytes);

/// Fills all of `bytes`, or says why it cannot. A number gives up decimals before it counts as too large.
[[nodiscard]] std::optional<ErrorCode> encode(const Field& field, const QVariant& value, std::span<char> bytes);

/// The byte that a blank field is made of.
char blank_byte(const Field& field);

} // namespace kovelmar::xbase
