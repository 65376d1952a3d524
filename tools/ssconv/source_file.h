#pragma once

#include <QStringList>

#include <vector>

namespace kovelmar::ssconv {

/// A text file that is read line by line. Whatever is wrong with it is thrown as a `Failure` that names the line.
class SourceFile {
public:
    explicit SourceFile(const QString& path);

    bool at_end() const { return position_ >= lines_.size(); }
    /// The next line without blanks at either end; empty at the end of the file.
    QString peek() const { return lines_.value(position_).trimmed(); }
    QString take();
    /// Passes blank lines. False when nothing else is left.
    bool has_more();

    /// The number of the line that was taken last.
    int line_number() const { return position_; }
    /// That line, which has to be `count` whole numbers between tabs.
    std::vector<int> numbers(int count) const;

    [[noreturn]] void fail(const QString& reason) const { fail_at(position_, reason); }
    [[noreturn]] void fail_at(int line, const QString& reason) const;

private:
    QString path_;
    QStringList lines_;
    int position_ = 0;
};

} // namespace kovelmar::ssconv
