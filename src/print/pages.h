#pragma once

#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;

namespace kovelmar::print {

struct Page;

/// A finished printout. It holds all it shows, and is cheap to copy.
class Pages {
public:
    /// `paper` in millimetres.
    Pages(QString title, QSizeF paper, std::vector<Page> pages);

    const QString& title() const { return title_; }

    /// At least 1.
    int count() const;

    /// Gives the printer this printout's title, paper and orientation. Call it before the director sees the dialog.
    void set_up(QPrinter& printer) const;

    /// Prints the pages that `printer` is set to, shrunk where its paper is smaller. False when it refuses.
    [[nodiscard]] bool print(QPrinter& printer) const;

    /// False when the file cannot be written.
    [[nodiscard]] bool write_pdf(const QString& path) const;

private:
    std::vector<int> chosen_pages(const QPrinter& printer) const;

    QString title_;
    QSizeF paper_;
    std::shared_ptr<const std::vector<Page>> pages_;
};

} // namespace kovelmar::print
