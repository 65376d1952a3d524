/*
 * Runs the tests without any window, inside a Sandbox that outlives the QCoreApplication.
 */
#include "support/sandbox.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const kovelmar::test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
