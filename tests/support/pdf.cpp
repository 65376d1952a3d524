/*
 * Reads PDF files back as plain text by running pdftotext, so that tests can compare what was
 * printed. A failed run is reported as a test failure and yields no pages.
 */
#include "support/pdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace kovelmar::test {

QStringList pdf_pages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    // The wait also returns false if the program cannot be started or takes longer than Qt's
    // default of 30 seconds.
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << path.toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    // A form feed ends each page, so two pages split into three pieces, the last one empty.
    pages.removeLast();
    for (QString& page : pages) {
        QStringList lines = page.split('\n');
        for (QString& line : lines)
            line = line.simplified();
        lines.removeAll(QString());
        page = lines.join('\n');
    }
    return pages;
}

QString pdf_text(const QString& path)
{
    return pdf_pages(path).join('\n');
}

void keep_for_viewing(const QString& path, const QString& name)
{
    const QString folder = qEnvironmentVariable("KOVELMAR_PRINTS");
    if (folder.isEmpty())
        return;
    const QString copy = QDir(folder).filePath(name + ".pdf");
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(copy);
    QFile::copy(path, copy);
}

} // namespace kovelmar::test
