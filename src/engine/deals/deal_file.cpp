/*
 * Reads deals from PBN and ACL files and writes them as PBN. Both imports bring each deal into the
 * deal string, with the hands from North on, and stop at the first fault, returning its position
 * instead of the deals read so far. For PBN that position is a line, for ACL a record, both
 * counted from 1. Export goes the other way, turning the hands so that the dealer's comes first.
 */
#include "engine/deals/deal_file.h"

#include "engine/comparison.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <optional>

namespace kovelmar {
namespace {

// In the order of `Seat`, so that an index here converts to a seat and back.
constexpr QStringView pbn_seats = u"NESW";
constexpr qsizetype pbn_line_limit = 254;

constexpr qsizetype acl_record_size = 772;
constexpr qsizetype acl_shortest_record = 768;
constexpr qsizetype acl_label_offset = 2;
constexpr qsizetype acl_label_size = 12;
// Sixteen masks of two bytes follow from here and end at byte 80, well within the shortest record
// accepted, so `deal_of_record` needs no length check.
constexpr qsizetype acl_hands_offset = 48;

/// The most that the tables can store.
constexpr int highest_board = 999;

Seat clockwise_from(Seat seat, qsizetype steps)
{
    return all_seats[std::size_t(qsizetype(seat) + steps) % all_seats.size()];
}

/// The first number in a tag or label, 0 where it has none, nothing where it is too large for a board.
std::optional<int> board_number(const QString& text)
{
    static const QRegularExpression digits("[0-9]+");
    // Read as a double so that a long run of digits is compared with the limit before it is
    // narrowed to an int.
    const double number = digits.match(text).captured().toDouble();
    return number <= highest_board ? std::optional(static_cast<int>(number)) : std::nullopt;
}

/// The rest of an overlong line counts as a line of its own.
QStringList pbn_lines(QByteArray bytes)
{
    if (const QByteArray byte_order_mark = "\xEF\xBB\xBF"; bytes.startsWith(byte_order_mark))
        bytes.remove(0, byte_order_mark.size());
    QStringList lines;
    // "\r\n" is replaced before a lone "\r", or each such line end would count twice and shift the
    // reported positions. The test for `start == 0` keeps empty lines in the count. A line of 600
    // characters becomes pieces of 254, 254 and 92.
    for (const QByteArray& line : bytes.replace("\r\n", "\n").replace('\r', '\n').split('\n'))
        for (qsizetype start = 0; start == 0 || start < line.size(); start += pbn_line_limit)
            lines << QString::fromLatin1(line.mid(start, pbn_line_limit));
    return lines;
}

std::optional<QString> deal_of_tag(const QString& line)
{
    static const QRegularExpression tag(R"re(^\[Deal +"([NESW]):([^"]*)")re",
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = tag.match(line);
    const QStringList hands = match.captured(2).split(u' ', Qt::SkipEmptyParts);
    if (!match.hasMatch() || hands.size() > std::ssize(all_seats))
        return std::nullopt;

    // The pattern ignores case, so the letter is raised before the search; a match guarantees that
    // it is found.
    const auto first_seat = static_cast<Seat>(pbn_seats.indexOf(match.captured(1).toUpper()));
    // A hand that the tag leaves out, or marks unknown with "-", stays empty: it was never keyed.
    QStringList by_seat(std::ssize(all_seats));
    // Hands follow clockwise from the named seat: after "E:" they belong to East, South, West and
    // North.
    for (qsizetype i = 0; i < hands.size(); ++i) {
        if (is_hand_text(hands[i]))
            by_seat[qsizetype(clockwise_from(first_seat, i))] = hands[i];
        else if (hands[i] != "-")
            return std::nullopt;
    }
    return by_seat.join(u';');
}

bool is_cut_tag(const QString& last_line)
{
    // A last line that opens a tag without closing it shows that the file breaks off there.
    return last_line.startsWith(u'[') && !last_line.contains(u']');
}

QString pbn_tag(const QString& name, const QString& value)
{
    return QString("[%1 \"%2\"]").arg(name, value);
}

QString pbn_dealer(int board)
{
    return pbn_seats[qsizetype(dealer(board))];
}

QString pbn_vulnerability(int board)
{
    const bool east_west = is_vulnerable(board, Side::east_west);
    if (is_vulnerable(board, Side::north_south))
        return east_west ? "All" : "NS";
    return east_west ? "EW" : "None";
}

/// The holding of a suit's mask, whose lowest bit is the two.
QString aclbit(quint16 mask)
{
    QString holding;
    // Going up from the two and prepending puts the highest card first: bits 0 and 12 give "A2".
    for (qsizetype rank = 0; rank < german_ranks.size(); ++rank)
        if ((mask >> rank & 1) != 0)
            holding.prepend(german_ranks[rank]);
    return holding;
}

std::optional<BoardDeal> deal_of_record(const QByteArray& record)
{
    const QString label = QString::fromLatin1(record.sliced(acl_label_offset, acl_label_size));
    const std::optional<int> board = board_number(label);
    if (!begins_with(label, "board") || !board)
        return std::nullopt;

    Holdings holdings;
    const char* mask = record.constData() + acl_hands_offset;
    for (const Seat seat : all_seats) {
        // The masks of a hand start with clubs, the reverse of the deal string, so North's clubs
        // are at byte 48 and his spades at 54.
        for (const Strain suit : {Strain::clubs, Strain::diamonds, Strain::hearts, Strain::spades}) {
            holdings.at(seat, suit) = aclbit(qFromLittleEndian<quint16>(mask));
            mask += sizeof(quint16);
        }
    }
    return BoardDeal{*board, join_deal(holdings)};
}

} // namespace

DealFileContent import_pbn(const QByteArray& bytes)
{
    const QStringList lines = pbn_lines(bytes);
    std::vector<BoardDeal> deals;
    // Stays in force until the next board tag, so a deal without one of its own takes the number
    // before it, or 0 at the start.
    int board = 0;
    int position = 0;
    for (const QString& line : lines) {
        ++position;
        if (begins_with(line, "[Board ")) {
            // Cut at the bracket, so that digits behind the tag are not taken for the board.
            const std::optional<int> number = board_number(line.section(u']', 0, 0));
            if (!number)
                return DealFileFault{position};
            board = *number;
        } else if (begins_with(line, "[Deal ")) {
            // The blank in the prefix keeps "[Dealer" out of this branch.
            const std::optional<QString> deal = deal_of_tag(line);
            if (!deal)
                return DealFileFault{position};
            deals.push_back({board, *deal});
        }
    }
    if (is_cut_tag(lines.last()))
        return DealFileFault{position};
    return deals;
}

DealFileContent import_acl(const QByteArray& bytes)
{
    std::vector<BoardDeal> deals;
    // Trailing bytes too few for a record, such as an end-of-file mark, end the file unread.
    for (qsizetype start = 0; bytes.size() - start >= acl_shortest_record; start += acl_record_size) {
        const std::optional<BoardDeal> deal = deal_of_record(bytes.mid(start, acl_record_size));
        if (!deal)
            return DealFileFault{static_cast<int>(deals.size()) + 1};
        deals.push_back(*deal);
    }
    return deals;
}

QString deal2PBN(const QString& deal, int board)
{
    const Holdings holdings = split_deal(with_english_cards(deal));
    // Looks at the text as given, because `Holdings::hand` writes even a missing hand as "..." and
    // so never returns an empty one.
    const QStringList given = deal.trimmed().split(u';');
    QStringList hands;
    for (qsizetype i = 0; i < std::ssize(all_seats); ++i) {
        const Seat seat = clockwise_from(dealer(board), i);
        // PBN's mark for an unknown hand keeps the hands after it in their seats.
        hands << (given.value(qsizetype(seat)).trimmed().isEmpty() ? "-" : holdings.hand(seat));
    }
    return pbn_dealer(board) + u':' + hands.join(u' ');
}

QString save_pbn(std::span<const BoardDeal> deals, const QString& event)
{
    const QString line_end = "\r\n";
    QStringList lines{"% PBN 1.0", "% EXPORT", "%"};
    for (const auto& [board, deal] : deals) {
        // A board without a deal is left out altogether, its tags included.
        if (deal.trimmed().isEmpty())
            continue;
        lines << pbn_tag("Vulnerable", pbn_vulnerability(board)) << pbn_tag("Event", event)
              << pbn_tag("Board", QString::number(board)) << pbn_tag("Dealer", pbn_dealer(board))
              << pbn_tag("Deal", deal2PBN(deal, board)) << QString();
    }
    // The empty entry after each deal and this last line end leave a blank line behind every
    // board, the final one too.
    return lines.join(line_end) + line_end;
}

} // namespace kovelmar
