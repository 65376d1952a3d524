/*
 * Holds a whole text file in memory and hands out its trimmed lines one at a time. The index of
 * the next line is also the number, counted from 1, of the line taken last, which is what
 * numbers() and fail() refer to.
 */
#include "ssconv/source_file.h"

#include "core/encoders.h"
#include "core/failure.h"
#include "core/formats.h"

#include <QFile>

namespace kovelmar::ssconv {

SourceFile::SourceFile(const QString& path) : path_(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Keine datei " + path);
    // This mark is not white space, so trimming would leave it as a last line with content.
    constexpr QChar dos_end_of_file{0x1a};
    lines_ = decode_text(file.readAll()).remove(dos_end_of_file).split('\n');
}

QString SourceFile::take()
{
    const QString line = peek();
    ++position_;
    return line;
}

bool SourceFile::has_more()
{
    while (!at_end() && peek().isEmpty())
        ++position_;
    return !at_end();
}

// Has to be called before the next has_more(), which may move on past blank lines.
std::vector<int> SourceFile::numbers(int count) const
{
    const QStringList fields = lines_.value(position_ - 1).trimmed().split('\t');
    std::vector<int> numbers;
    for (int index = 0; index < count; ++index) {
        const std::optional<int> number = parse_integer(fields.value(index));
        if (!number)
            fail(count == 1 ? "Hier fehlt eine Zahl." : QString("Hier werden %1 Zahlen erwartet.").arg(count));
        numbers.push_back(*number);
    }
    return numbers;
}

void SourceFile::fail_at(int line, const QString& reason) const
{
    throw Failure(path_ + QString(", Zeile %1: ").arg(line) + reason);
}

} // namespace kovelmar::ssconv
