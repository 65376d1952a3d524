#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kovelmar::fuzz {

/// A parser of bytes from outside.
struct Target {
    const char* name;
    /// Reads the bytes as the program would, and catches only what the program expects.
    void (*read)(const QByteArray& bytes);
    /// A sound input to start from.
    QByteArray (*seed)();
    /// Another one, for a target that reads two forms.
    QByteArray (*other_seed)() = nullptr;
};

std::vector<Target> table_targets();
std::vector<Target> text_targets();

/// A path in a folder that lasts as long as the process.
QString scratch_path(const QString& name);
/// Writes a file there and returns its path.
QString scratch_file(const QString& name, const QByteArray& content);

} // namespace kovelmar::fuzz
