#pragma once

#include <QPoint>

namespace kovelmar {
class DealAnalyst;
}

namespace kovelmar::results {

/// What outlives a result window. The application owns it.
struct ResultRoom {
    DealAnalyst& analyst;
    QPoint position; ///< Where the last result window stood.
};

} // namespace kovelmar::results
