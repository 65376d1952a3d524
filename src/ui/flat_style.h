/*
 * A proxy over Qt's Fusion style that answers the style queries it wants to change and passes the
 * others on to the base.
 */
#pragma once

#include <QProxyStyle>

namespace kovelmar {

/// The same flat look on every system. Gaps, paddings and marks grow with a widget's font.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();

    // `widget` may be null; scaled measures then take the design font size.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    // Moves the title of a group box; other rectangles come from the base unchanged.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    // Has to call the base for a control it does not treat, or nothing of it is drawn.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace kovelmar
