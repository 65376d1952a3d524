/*
 * Starts the running test program a second time with a filter for the current test and the wanted
 * area in an environment variable. The child should find that area equal to its own screen and so
 * run the test's body. Its exit and its output then decide the outcome for the caller.
 */
#include "driver/other_screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

namespace kovelmar::test {

bool on_screen(const FreeArea& area)
{
    return QGuiApplication::primaryScreen()->availableGeometry() == area.free;
}

void run_on_screen(const FreeArea& area)
{
    constexpr int patience_ms = 240'000; // a start under Wine is slow
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2").arg(test.test_suite_name(), test.name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited value may already name a config file, which `use_unseen_screen` would leave
    // alone, so the child gets the bare name.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert(
        screen_variable,
        QString("%1,%2,%3,%4").arg(area.free.x()).arg(area.free.y()).arg(area.free.width()).arg(area.free.height()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {"--gtest_brief=1", "--gtest_filter=" + name});
    const bool ended = program.waitForFinished(patience_ms);
    const QString output = QString::fromLocal8Bit(program.readAll());
    // Exit code 0 alone would also accept a skipped test or a filter that matches nothing.
    EXPECT_TRUE(ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test"))
        << "on " << area.name << ":\n"
        << output.toStdString();
}

} // namespace kovelmar::test
