/*
 * Exercises what the platform layer keeps for a user: the data folder, registry values, secrets
 * and the receipt printer. The tests steer it through environment variables or give it fresh names
 * and folders, so that leftovers of an earlier run cannot decide a result. An absent value reads
 * as an empty optional, which is distinct from an empty text in the registry but not for secrets,
 * where storing an empty text removes the entry.
 */
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/receipt_printer.h"
#include "platform/registry.h"
#include "platform/secrets.h"
#include "support/sandbox.h"

#include <QDir>
#include <QScopeGuard>
#include <QUuid>

namespace kovelmar::platform {
namespace {

TEST(Folders, TheDataFolderFollowsPublicThenTheProfile)
{
    const QString home = qEnvironmentVariable("USERPROFILE");
    // The old value is fetched here, before the test changes it, and put back however the test
    // ends.
    const QScopeGuard restore([value = qgetenv("PUBLIC")] { qputenv("PUBLIC", value); });

    // The slash at the end must not be doubled in the result.
    qputenv("PUBLIC", QFile::encodeName(home + "/Alle Leute/"));
    EXPECT_EQ(data_folder_location(), home + "/Alle Leute/Kovelmar");
    qunsetenv("PUBLIC");
    EXPECT_EQ(data_folder_location(), home + "/Eigene Dateien/Kovelmar");
}

TEST(Registry, KeepsValuesWithoutRegardToCase)
{
    const QString key = R"(Software\Kovelmar Tests\)" + QUuid::createUuid().toString();
    const QString name = R"(C:\Büro\copyupdate.exe)";
    EXPECT_EQ(registry_value(key, name), std::nullopt);

    ASSERT_TRUE(set_registry_value(key, name, "früher"));
    // A backslash at the end names the same key: the value is read back below without it.
    ASSERT_TRUE(set_registry_value(key + '\\', "Empty", ""));
    ASSERT_TRUE(set_registry_value(key.toUpper(), name.toLower(), "~ später"));
    EXPECT_EQ(registry_value(key, name), "~ später");
    EXPECT_EQ(registry_value(key, "EMPTY"), "");
}

TEST(Secrets, BelongToTheirDataFolderUntilEmptied)
{
    const QTemporaryDir club;
    ASSERT_TRUE(write_secret(club.path(), "wifipw", "grün € \"x\""));
    // With or without a slash at its end, the path means the same data folder.
    EXPECT_EQ(read_secret(club.path() + '/', "wifipw"), "grün € \"x\"");
    EXPECT_EQ(read_secret(club.path(), "uploadpw"), std::nullopt);
    EXPECT_EQ(read_secret(club.filePath("other"), "wifipw"), std::nullopt);

    EXPECT_TRUE(write_secret(club.path(), "wifipw", ""));
    // Removing a secret that is already gone counts as success.
    EXPECT_TRUE(write_secret(club.path(), "wifipw", ""));
    EXPECT_EQ(read_secret(club.path(), "wifipw"), std::nullopt);
}

TEST(ReceiptPrinter, AnAbsentDeviceIsAFailureAndDoesNotBecomeAFile)
{
    const QTemporaryDir folder;
    const QString device = folder.filePath("lp0");
    qputenv("KOVELMAR_RECEIPT_PRINTER", QFile::encodeName(device));
    EXPECT_FALSE(send_to_receipt_printer("Paar 1\r\n"));
    EXPECT_FALSE(QFile::exists(device));

    // Once something exists under the name, the same call succeeds and writes the bytes unchanged.
    write_file_atomically(device, "");
    EXPECT_TRUE(send_to_receipt_printer("Paar 1\r\n"));
    EXPECT_EQ(read_file(device), "Paar 1\r\n");
}

} // namespace
} // namespace kovelmar::platform
