/*
 * Draws buttons, line edits, group boxes and table headers flat and leaves the rest to Fusion.
 * Gaps, paddings and indicator sizes go through `scaled`, so they follow the widget's font. Qt
 * asks for sizes and rectangles and then draws within them, so a measure and the drawing that
 * relies on it must be changed together. Fusion calls back through the proxy for the parts of a
 * control, which is how a group box started in `drawComplexControl` gets its frame from
 * `drawPrimitive`.
 */
#include "ui/flat_style.h"

#include "ui/look.h"
#include "ui/scale.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace kovelmar {
namespace {

int scaled(int design_pixels, const QWidget* widget)
{
    // Never goes below the design size: at 1.5 times the design font size 6 becomes 9, and a
    // smaller font leaves 6. A font set in pixels reports a point size of -1 and so counts as the
    // design size too.
    const int font_size = widget ? widget->font().pointSize() : design_font_size;
    return design_pixels * std::max(font_size, design_font_size) / design_font_size;
}

void draw_rounded(QPainter& painter, const QRect& rect, const QBrush& fill, const QColor& edge, double width = 1)
{
    constexpr double radius = 4;
    // The pen straddles the outline, so moving in by half its width keeps the stroke inside
    // `rect`: by 0.5 for a width of 1, by 1 for 2.
    const double inset = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, width));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

// Disabled is tested first, so a disabled control gets the faint edge whatever its focus flag
// says.
void draw_control_frame(QPainter& painter, const QStyleOption& option, const QBrush& fill)
{
    if (!(option.state & QStyle::State_Enabled))
        draw_rounded(painter, option.rect, fill, colour::rule);
    else if (option.state & QStyle::State_HasFocus)
        draw_rounded(painter, option.rect, fill, colour::accent, 2);
    else
        draw_rounded(painter, option.rect, fill, colour::border);
}

// Pressed or checked wins over hover. The first test needs one of its flags, `testFlags` needs
// both, so a disabled button does not react to the mouse.
QColor button_face(const QStyleOption& option)
{
    const QColor face = option.palette.button().color();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        return face.darker(114);
    if (option.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled))
        return face.darker(105);
    return face;
}

void draw_header_section(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, colour::header);
    // The corners of a `QRect` are inclusive, so these two are lines one pixel wide. The bottom
    // line comes last and covers the shared corner.
    painter.fillRect(QRect(rect.topRight(), rect.bottomRight()), colour::rule.darker(105));
    painter.fillRect(QRect(rect.bottomLeft(), rect.bottomRight()), colour::border);
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return scaled(widget && widget->isWindow() ? 12 : 8, widget);
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return scaled(6, widget);
    case PM_HeaderMargin:
        return scaled(4, widget);
    case PM_FocusFrameHMargin: // the padding of a cell
        return scaled(3, widget);
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return scaled(14, widget);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_DialogButtonLayout: // "Ja" before "Nein", as on Windows
    case SH_EtchDisabledText:
    case SH_ComboBox_Popup:
        // For the button layout 0 is the Windows order; for the others it means no.
        return 0;
    case SH_Table_GridLineColor:
        // The hint carries the colour's bits in an int, which is negative for an opaque colour.
        return static_cast<int>(colour::rule.rgba());
    default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    switch (type) {
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool is_sign = button && button->text.size() == 1; // "?", "<", "+"
        // At the design font size a one-character button is 26 wide, a text 30 wide gives max(50,
        // 64) = 64, and one 60 wide gives 80.
        const int width =
            is_sign ? scaled(26, widget) : std::max(contents.width() + scaled(20, widget), scaled(64, widget));
        return {width, contents.height() + scaled(12, widget)};
    }
    case CT_LineEdit:
    case CT_SpinBox:
    case CT_ComboBox:
        return QProxyStyle::sizeFromContents(type, option, contents, widget).expandedTo({0, scaled(23, widget)});
    default:
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const bool is_frame_title = control == CC_GroupBox && part == SC_GroupBoxLabel;
    // Moves the title in from the frame's corner, by 10 to the right and 6 down at the design font
    // size.
    return is_frame_title ? rect.translated(scaled(8, widget) + 2, scaled(6, widget)) : rect;
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionGroupBox tinted = *frame;
    tinted.palette.setColor(QPalette::WindowText, colour::accent);
    QProxyStyle::drawComplexControl(control, &tinted, painter, widget);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        return draw_control_frame(*painter, *option, button_face(*option));
    case PE_PanelLineEdit:
        // A line edit without a frame has a line width of 0 and goes on to the base call below.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return draw_control_frame(*painter, *option, option->palette.base());
        break;
    case PE_FrameGroupBox:
        return draw_rounded(*painter, option->rect, colour::window.lighter(102), colour::rule.darker(105));
    case PE_FrameFocusRect:
        if (widget && widget->inherits("QPushButton"))
            return; // its frame shows the focus
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // Replaces the background of a header. Its label is a separate element and still comes from
    // Fusion.
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
        draw_header_section(*painter, option->rect);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace kovelmar
