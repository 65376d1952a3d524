#pragma once

#include <QString>

namespace kovelmar::results {

/// Why there is no overall result yet.
inline QString missing_session_message(int durchgang, const QString& gruppe)
{
    return QString("Das Ergebnis für Durchgang %1 Gruppe %2 fehlt noch.").arg(durchgang).arg(gruppe);
}

} // namespace kovelmar::results
