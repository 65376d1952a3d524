#pragma once

#include <QColor>
#include <QFont>

class QIcon;
class QWidget;

namespace kovelmar {

/// The colours of the program. Windows take theirs from here.
namespace colour {
inline constexpr QColor window{244, 246, 245};
inline constexpr QColor paper{255, 255, 255};
inline constexpr QColor ink{28, 35, 33};
inline constexpr QColor faint_ink{96, 107, 103};
inline constexpr QColor disabled_ink{160, 168, 165};
inline constexpr QColor border{190, 199, 195};
inline constexpr QColor rule{226, 231, 229};
inline constexpr QColor header{234, 239, 237};
inline constexpr QColor accent{23, 107, 80};
inline constexpr QColor accent_tint{221, 239, 231};
inline constexpr QColor note{255, 251, 224};
inline constexpr QColor red_ink{192, 28, 40};

// Signal colours, which the director has learnt to read.
inline constexpr QColor rgbachtung{255, 128, 128};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor light_yellow{255, 255, 128};
inline constexpr QColor green{40, 255, 40};
} // namespace colour

/// Gives the running application its style, palette, font and icon, and German words on standard buttons.
void install_look();

QIcon program_icon();
/// On the buttons that show a movement.
QIcon eye_icon();
/// The log of the phones' hub has a window of its own, told apart from the program's windows in the task bar.
QIcon server_log_icon();

/// The font of the windows at a scale.
QFont window_font(double ff);

/// `font` in "Arial Narrow", or in what stands in for it.
QFont narrow(QFont font);

/// Fills a label, field or button with a colour. An invalid colour brings the normal one back.
void set_background(QWidget& widget, const QColor& colour);
void set_text_colour(QWidget& widget, const QColor& colour);
void set_bold(QWidget& widget, bool bold = true);

} // namespace kovelmar
