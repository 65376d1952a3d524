/*
 * Deals the pieces of a Markup out to pages. Paginator fills the last page downwards and tracks
 * the height used there: flows and plain single cards are poured across pages, other cards wait
 * until their row is complete, and boxes go to fixed places. Texts reach a page through place,
 * which shrinks what is too large. Headers and footers are added last, when the number of pages is
 * known, though their room is kept free from the start.
 */
#include "print/pagination.h"

#include <algorithm>
#include <ranges>

namespace kovelmar::print {
namespace {

constexpr double gap_mm = 4; ///< between cards, below the header and above the footer
constexpr double frame_padding_mm = 3;
constexpr double smallest_side_mm = 1;

using SharedBlock = std::shared_ptr<const TextBlock>;

QRectF inside_frame(const QRectF& area, Qt::PenStyle frame)
{
    const double padding = frame == Qt::NoPen ? 0 : from_mm(frame_padding_mm);
    return area.adjusted(padding, padding, -padding, -padding);
}

QString with_page_numbers(QString html, std::size_t number, std::size_t count)
{
    return html.replace("<pagenumber>", QString::number(number)).replace("<pagecount>", QString::number(count));
}

/// Puts a strip into `area`, shrunk where it is too large, and tells how high it came out.
double place(Page& page, const SharedBlock& block, Strip strip, const QRectF& area, Qt::Alignment valign = Qt::AlignTop)
{
    // Nothing is added for an empty strip. The turning of boxes and page_is_blank rely on this.
    if (strip.height() <= 0)
        return 0;
    // Without this check the scale could come out zero or negative.
    if (std::min(area.width(), area.height()) < from_mm(smallest_side_mm))
        throw LayoutFault{"Auf der Seite bleibt kein Platz für den Inhalt."};
    // A block 100 wide and 50 high in an area of 80 by 60 gets the scale 0.8. It comes out 40 high
    // and leaves 20 spare, which bottom alignment puts above it.
    const double scale = std::min({1.0, area.width() / block->width(), area.height() / strip.height()});
    const QSizeF spare = area.size() - QSizeF(block->width(), strip.height()) * scale;
    const double lowered = valign == Qt::AlignBottom ? 1 : valign == Qt::AlignVCenter ? 0.5 : 0;
    page.texts.push_back({block, strip, area.topLeft() + QPointF(spare.width() / 2, spare.height() * lowered), scale});
    return strip.height() * scale;
}

void place_framed(Page& page, const SharedBlock& block, const QRectF& area, Qt::PenStyle frame, Qt::Alignment valign)
{
    place(page, block, {0, block->height()}, inside_frame(area, frame), valign);
    if (frame != Qt::NoPen)
        page.frames.push_back({area, frame});
}

/// Fills pages from top to bottom.
class Paginator {
public:
    Paginator(const Markup& markup, const QRectF& type_area, const Typography& typography)
        : markup_(markup), type_area_(type_area), typography_(typography),
          body_(type_area.adjusted(0, band_height(markup.header), 0, -band_height(markup.footer)))
    {
    }

    std::vector<Page> run()
    {
        for (const Piece& piece : markup_.body) {
            if (!continues_row(piece))
                finish_row();
            std::visit([this](const auto& content) { add(content); }, piece);
        }
        finish_row();
        // A page break at the end leaves an empty last page. It has to go before the bands are
        // added, since they would be put on it and count it.
        if (pages_.size() > 1 && page_is_blank())
            pages_.pop_back();
        add_bands();
        return std::move(pages_);
    }

private:
    struct SetCard {
        Card card;
        SharedBlock block;
        double height;
    };

    SharedBlock set(const QString& html, double width) const
    {
        return std::make_shared<const TextBlock>(html, width, typography_);
    }

    double band_height(const QString& html) const
    {
        // Measured as page 1 of 1, since the real count depends on the body, whose height depends
        // on this.
        return html.isEmpty() ? 0 : set(with_page_numbers(html, 1, 1), type_area_.width())->height() + gap_;
    }

    Page& page() { return pages_.back(); }
    bool page_is_blank() { return page().texts.empty() && page().frames.empty(); }
    QRectF room() const { return body_.adjusted(0, used_, 0, 0); }

    void turn_page()
    {
        pages_.emplace_back();
        used_ = 0;
    }

    void make_room(double height)
    {
        // On a fresh page turning would gain no room and leave a blank page behind, so what is too
        // tall stays and is broken or shrunk.
        if (used_ > 0 && height > room().height())
            turn_page();
    }

    void add(const NewPage&)
    {
        if (!page_is_blank())
            turn_page();
    }

    void add(const Flow& flow) { pour(set(flow.html, body_.width())); }

    void add(const Box& box)
    {
        // Counts from the type area, not the body, and leaves used_ alone, so a box can lie over
        // the bands or running text.
        QRectF area = type_area_.adjusted(from_mm(box.left), from_mm(box.top), 0, 0);
        if (box.width > 0)
            area.setWidth(from_mm(box.width));
        if (box.height > 0)
            area.setHeight(from_mm(box.height));
        const std::size_t placed_before = page().texts.size();
        place_framed(page(), set(box.html, inside_frame(area, box.frame).width()), area, box.frame, box.valign);
        // An empty box adds no text, and back would then reach for the text of another piece.
        if (page().texts.size() > placed_before) {
            const auto [x, y] = area.center();
            // Works from right to left: the centre moves to the origin, the text is turned, and
            // the centre moves back.
            page().texts.back().turning.translate(x, y).rotate(box.turn).translate(-x, -y);
        }
    }

    void add(const Card& card)
    {
        const double width = column_width(card.columns);
        const double inner_width = inside_frame({0, 0, width, 0}, card.frame).width();
        const SharedBlock block = set(card.html, inner_width);
        // The inner width is smaller by the padding of both sides, and the same amount is added to
        // the height: 6 mm with a frame, 0 without.
        row_.push_back({card, block, card.height > 0 ? from_mm(card.height) : block->height() + width - inner_width});
    }

    // A body 180 mm wide with two columns gives 184 / 2 - 4 = 88, and 88 + 4 + 88 fills it.
    double column_width(int columns) const { return (body_.width() + gap_) / columns - gap_; }

    bool continues_row(const Piece& piece) const
    {
        const auto* card = std::get_if<Card>(&piece);
        return card && !row_.empty() && card->columns == row_.front().card.columns && std::ssize(row_) < card->columns;
    }

    void finish_row()
    {
        if (row_.empty())
            return;
        const SetCard& highest = *std::ranges::max_element(row_, {}, &SetCard::height);
        make_room(highest.height);
        // A plain card that is longer than a page reads better continued than shrunk.
        if (highest.card.columns == 1 && highest.card.height == 0 && highest.card.frame == Qt::NoPen)
            pour(highest.block);
        else
            place_row(std::min(highest.height, body_.height()));
        // This may go beyond the end of the body. The height of room is then negative, and the
        // next make_room turns the page.
        used_ += gap_;
        row_.clear();
    }

    void place_row(double height)
    {
        // The cards of a row share one height, whatever their own, so their frames end level.
        QRectF area(room().topLeft(), QSizeF(column_width(row_.front().card.columns), height));
        for (const SetCard& next : row_) {
            place_framed(page(), next.block, area, next.card.frame, Qt::AlignTop);
            area.translate(area.width() + gap_, 0);
        }
        used_ += height;
    }

    /// Lets a block run over as many pages as it needs.
    void pour(const SharedBlock& block)
    {
        if (block->height() == 0)
            return;
        const std::vector<BreakPoint> points = block->break_points();
        make_room(points.front().y);
        BreakPoint from;
        for (auto next = points.begin();; ++next) {
            // The heads of the break at which the last page ended are placed on top, and their
            // height is used up before the loop measures the room.
            used_ += place(page(), block, from.heads, room());
            // With breaks at 100, 200 and 300 and 250 of room, a start at 0 goes on to 200, and
            // the next page takes the rest. At least one part is placed per page, even if it has
            // to be shrunk, so the loop moves on.
            while (next + 1 != points.end() && next[1].y - from.y <= room().height())
                ++next;
            used_ += place(page(), block, {from.y, next->y}, room());
            if (next + 1 == points.end())
                return;
            from = *next;
            turn_page();
        }
    }

    void add_bands()
    {
        for (std::size_t index = 0; index < pages_.size(); ++index) {
            for (const auto& [html, valign] :
                 {std::pair(markup_.header, Qt::AlignTop), std::pair(markup_.footer, Qt::AlignBottom)}) {
                const SharedBlock band = set(with_page_numbers(html, index + 1, pages_.size()), type_area_.width());
                place_framed(pages_[index], band, type_area_, Qt::NoPen, valign);
            }
        }
    }

    // body_ is initialised through band_height, which reads gap_, type_area_ and typography_, so
    // these have to be declared before it.
    const double gap_ = from_mm(gap_mm);
    const Markup& markup_;
    const QRectF type_area_;
    const Typography& typography_;
    const QRectF body_; ///< between header and footer
    std::vector<Page> pages_{1};
    double used_ = 0;          ///< of the last page's body
    std::vector<SetCard> row_; ///< cards that wait for their right-hand neighbours
};

} // namespace

std::vector<Page> paginate(const Markup& markup, const QRectF& type_area, const Typography& typography)
{
    return Paginator(markup, type_area, typography).run();
}

} // namespace kovelmar::print
