#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kovelmar::xbase {

/// Every byte has a character, so that any bytes survive the way there and back.
QString from_windows_1252(QByteArrayView bytes);

/// One byte for each QChar; "?" for those that the code page lacks.
QByteArray to_windows_1252(QStringView text);

/// Whether `to_windows_1252` keeps every character.
bool is_windows_1252(QStringView text);

} // namespace kovelmar::xbase
