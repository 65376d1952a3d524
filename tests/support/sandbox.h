#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace kovelmar::test {

/// Points the home and data folders of this process and its children at a temporary folder, so that no test can
/// touch a real club's data. Every test program holds one for as long as it runs.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir root_;
};

/// A path below the folder of real events, deals and tables.
QString reference_path(const QString& name = {});

/// A path below the root of the source tree.
QString source_path(const QString& name);

} // namespace kovelmar::test

/// Ends the test as skipped where the reference data is absent.
#define REQUIRE_REFERENCE()                                                                                            \
    if (!QFile::exists(kovelmar::test::reference_path()))                                                              \
    GTEST_SKIP() << "no reference data"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE
