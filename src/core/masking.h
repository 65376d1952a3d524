#pragma once

#include <QStringList>

namespace kovelmar {

/// Whether a field of this name holds a password.
bool is_secret_field(const QString& name);

/// The text with three asterisks for the value after any password's name and "=", and for each of the `secrets`,
/// be it plain or as a server might echo it: encoded for a URL, made safe for HTML, or misread as Windows-1252.
QString with_secrets_masked(QString text, QStringList secrets = {});

} // namespace kovelmar
