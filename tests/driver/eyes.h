#pragma once

#include <QStringList>

namespace kovelmar::test {

/// The captions of a window that do not fit their control, or whose control does not fit the window.
QStringList clipped_captions(const QString& window);

/// Fails the test when a caption of the window is clipped. Where the variable KOVELMAR_SCREENSHOTS names a folder, also
/// saves a picture there, under `picture` or else under the window's name.
void screenshot(const QString& window, const QString& picture = {});

} // namespace kovelmar::test
