/*
 * Moves the process into a temporary home folder, resolves test paths and lets GoogleTest print Qt
 * strings readably. The Sandbox must be constructed before other code looks up a folder.
 */
#include "support/sandbox.h"

#include <QDir>

namespace kovelmar::test {

Sandbox::Sandbox()
{
    if (!root_.isValid())
        qFatal("No temporary folder for the tests");
    const QByteArray root = QFile::encodeName(root_.path());
    for (const char* variable : {"HOME", "PUBLIC", "USERPROFILE", "XDG_RUNTIME_DIR"})
        qputenv(variable, root);
    // Without these variables the XDG folders fall back to their defaults below HOME, which now
    // lies in the temporary folder.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

QString reference_path(const QString& name)
{
    return QDir(KOVELMAR_REFERENCE).filePath(name);
}

QString source_path(const QString& name)
{
    return QDir(KOVELMAR_SOURCE).filePath(name);
}

} // namespace kovelmar::test

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
