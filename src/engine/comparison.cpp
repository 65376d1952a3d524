/*
 * Builds sort keys: capitals turn "ß" into "SS", and decomposing splits "Ä" into "A" and a mark to
 * remove.
 */
#include "engine/comparison.h"

namespace kovelmar {

QString collation_key(const QString& text)
{
    QString key = text.toUpper().normalized(QString::NormalizationForm_D);
    key.removeIf([](QChar letter) { return letter.isMark(); });
    return key;
}

} // namespace kovelmar
