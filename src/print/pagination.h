#pragma once

#include "print/markup.h"
#include "print/text_block.h"

#include <QRectF>
#include <QTransform>

#include <memory>
#include <vector>

namespace kovelmar::print {

/// What lies where on one sheet, measured from the paper's corner in the unit of `from_mm`.
struct Page {
    struct Text {
        std::shared_ptr<const TextBlock> block;
        Strip strip;
        QPointF corner;
        double scale = 1;
        QTransform turning{};
    };
    struct Frame {
        QRectF area;
        Qt::PenStyle style = Qt::SolidLine;
    };

    std::vector<Text> texts;
    std::vector<Frame> frames;
};

/// Deals `markup` out to pages whose margins leave `type_area`. Nothing is ever cut off: what cannot be broken and
/// does not fit its place is shrunk. Throws `LayoutFault`.
std::vector<Page> paginate(const Markup& markup, const QRectF& type_area, const Typography& typography);

} // namespace kovelmar::print
