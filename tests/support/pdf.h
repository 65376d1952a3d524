#pragma once

#include <QString>
#include <QStringList>

namespace kovelmar::test {

/// The text of each page of a PDF file as `pdftotext` reads it: line by line as it stands on the paper, without empty
/// lines, and with one blank between words however far apart they are. A table row reads "1 Meier, Hans 2,50".
QStringList pdf_pages(const QString& path);

/// All pages in one text.
QString pdf_text(const QString& path);

/// Keeps a copy as `<name>.pdf` in the folder that `KOVELMAR_PRINTS` names, if that is set, for a person to look at.
void keep_for_viewing(const QString& path, const QString& name);

} // namespace kovelmar::test
