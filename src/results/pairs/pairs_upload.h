#pragma once

#include "results/pairs/shown_result.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::results {

/// Writes the upload file of a pairs or individual group, for its session or for the overall result if that is shown.
/// False when the director has been told why there is no file to use. Whether to send a field with results missing is
/// the caller's to ask.
bool write_pairs_upload(Group& group, const ShownResult& shown);

} // namespace kovelmar::results
