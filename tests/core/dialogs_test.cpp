/*
 * Checks how a typed file name is completed: the first extension of the filter is appended if the
 * name has none, and a name that has one stays as typed.
 */
#include "core/dialogs.h"

#include <gtest/gtest.h>

namespace kovelmar::test {
namespace {

TEST(FileNames, ANameTypedWithoutAnExtensionGetsTheFiltersFirst)
{
    // In "/stick.2026/kopie" the dot belongs to the folder, so the name still counts as having no
    // extension.
    const struct {
        const char* filter;
        const char* typed;
        const char* saved;
    } cases[]{{"Homepage-Dateien (*.sql)", "/stick/kopie", "/stick/kopie.sql"},
              {"Excel (*.xls *.xlsx)", "/home/Form", "/home/Form.xls"},
              {"Excel (*.xls)", "/home/Form.XLS", "/home/Form.XLS"},
              {"Kovelmar-Exportdateien (*.dat)", "/stick/Turnier.alt", "/stick/Turnier.alt"},
              {"Kovelmar-Exportdateien (*.dat)", "/stick.2026/kopie", "/stick.2026/kopie.dat"},
              {"", "/stick/kopie", "/stick/kopie"}};
    for (const auto& [filter, typed, saved] : cases)
        EXPECT_EQ(with_extension_of(filter, typed), saved) << filter << " " << typed;
}

} // namespace
} // namespace kovelmar::test
