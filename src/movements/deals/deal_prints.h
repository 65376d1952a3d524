#pragma once

#include "print/report.h"

namespace kovelmar {
class DealStore;
}

namespace kovelmar::movements {

/// One card for each board, with its deal and an empty table for its results.
print::Report board2print(const DealStore& store);

/// The hand records, four boards side by side.
print::Report deal2print(const DealStore& store, const QString& e_titel);

} // namespace kovelmar::movements
