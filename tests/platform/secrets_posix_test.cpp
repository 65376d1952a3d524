/*
 * Stores a secret and checks the permissions of the file it lands in: neither the group nor others
 * may read it.
 */
#include "platform/secrets.h"
#include "support/sandbox.h"

#include <QDir>

namespace kovelmar::platform {
namespace {

TEST(Secrets, OnlyTheOwnerCanReadTheFile)
{
    ASSERT_TRUE(write_secret("/club", "uploadpw", "geheim"));
    const QFileInfo file(QDir::home(), ".config/kovelmar/secrets.json");
    ASSERT_TRUE(file.exists());
    EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

} // namespace
} // namespace kovelmar::platform
