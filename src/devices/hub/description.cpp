/*
 * Turns a group into the script that the phones run, as a list of byte pieces to be sent one after
 * another. describe() sets the order: the settings as assignments, the entrants, for pairs the
 * results, then deals and analyses. An array may be opened in one piece and closed in a later one,
 * so the pieces make sense only whole and in this order. Listing the entrants also writes their
 * positions back to the tournament's table, by which later seat corrections name them.
 */
#include "devices/hub/description.h"

#include "core/club.h"
#include "devices/hub/protocol.h"
#include "engine/comparison.h"
#include "tournament/deals/deal_store.h"
#include "tournament/session.h"

#include <algorithm>

namespace kovelmar::hub {
namespace {

/// A number, a switch or a text, as the script writes it.
struct Item {
    // Left implicit so that brace lists can mix numbers and texts; a bool such as `zeitprob > 0`
    // arrives here too and is written as 0 or 1.
    Item(int number) : script(QByteArray::number(number)) {}
    Item(const QString& text) : script(quoted(text)) {}

    QByteArray script;
};

// Starts with a comma because it continues an array that already has a first element: {3, 4}
// becomes ",new Array(3,4)".
QByteArray further_array(std::initializer_list<Item> items)
{
    QByteArrayList scripts;
    for (const Item& item : items)
        scripts << item.script;
    return ",new Array(" + scripts.join(',') + ')';
}

QByteArray key_list(const Group& group)
{
    const TurnierRow turnier = group.row();
    const BasicsRow& basics = group.club().basics();
    const std::pair<const char*, Item> keys[]{
        {"turnierid", turnier.id},
        {"t_form", static_cast<int>(turnier.t_form)},
        {"startclicked", 0},
        {"tische", described_tables(group)},
        {"getdeal", turnier.getdeal},
        {"hfaktor", 1},
        {"tdkeysidmd5", QString("tdkeysidmd5")},
        {"dbl_boards", turnier.dbl_boards},
        {"pairdevice", basics.pairdevice},
        {"leadcard", basics.leadcard},
        {"checklead", basics.checklead},
        {"misspair", turnier.aussetzp},
        {"showtime", basics.zeitprob > 0},
        {"zeitprob", basics.zeitprob},
        {"iskvo", 0},
        {"section", 1},
        {"gruppe", QString("A")},
        {"sessionid", basics.sessionid},
        {"tfertig", 0},
        {"totalrounds", turnier.runden},
        {"bpr", turnier.bpr},
        {"showrank", turnier.showrank},
        {"wertung", static_cast<int>(turnier.method())}, // an unset method is matchpoints
        {"showreslist", basics.showreslis},
        {"showposcon", basics.showposcon},
        {"showdeal", basics.showdeal},
        {"totaltrick", basics.totaltrick},
        {"enterplayers", 2},
    };
    QByteArray script;
    // The inner parentheses join '=' to a QByteArray first; `key + '='` alone would be pointer
    // arithmetic.
    for (const auto& [key, value] : keys)
        script += key + ('=' + value.script) + ';';
    return script;
}

QByteArrayList entrant_items(Group& group)
{
    std::vector<TeilnehmRow> lines = group.entrants();
    std::erase_if(lines, [](const TeilnehmRow& line) { return line.name1.isEmpty(); });
    std::ranges::stable_sort(lines, collates_before, &TeilnehmRow::name1);

    QByteArrayList items;
    for (const TeilnehmRow& line : lines) {
        // The item goes in before its size is read, so the first entrant gets idsort 1. That is
        // his index in `atnlist`, whose element 0 is the filler that describe() writes.
        items << further_array({line.id, line.name1, line.name2, line.p_nummer, line.t_nummer, line.ns});
        group.session().teilnehm().change(line,
                                          [&](TeilnehmRow& listed) { listed.idsort = static_cast<int>(items.size()); });
    }
    // Fills an odd field up to an even number. The id -1 is what PhoneEntries recognises when a
    // phone gives this absent pair a number.
    if (items.size() % 2 == 1)
        items << ",new Array(-1,'Aussetzpaar','',0,0,0)";
    return items;
}

/// For each board the last round in which tables hand it to and fro.
std::map<int, int> exchange_rounds(const std::vector<ResultRow>& rows)
{
    std::map<std::pair<int, int>, int> tables;
    std::map<int, int> rounds;
    for (const ResultRow& row : rows) {
        // A second row for the same board and round means that two tables share it. With board 5
        // at tables 1 and 2 in rounds 1 and 3, the map ends with 5 -> 3.
        if (++tables[{row.board, row.round}] > 1)
            rounds[row.board] = std::max(rounds[row.board], row.round);
    }
    return rounds;
}

// Builds `m` with one inner array for a round, which starts with a mark and goes on with the rows.
// Sorting by round comes first because a rise in the round number is what closes one inner array
// and opens the next. The last one and `m` itself stay open for describe() to close.
QByteArrayList result_array(const Group& group)
{
    std::vector<ResultRow> rows = group.results();
    std::ranges::stable_sort(rows, {}, [](const ResultRow& row) { return std::tie(row.round, row.table, row.board); });
    std::map<int, int> exchanged_in = exchange_rounds(rows);

    QByteArrayList pieces{"m=new Array(0"};
    int round = 0;
    for (const ResultRow& row : rows) {
        // Looking up a board that is never shared inserts 0, which matches no round from 1 up, so
        // its mark is 0.
        const int mark = exchanged_in[row.board] == row.round ? row.table : 0;
        if (row.round > round)
            pieces << (round == 0 ? ",new Array(" : "),new Array(") + QByteArray::number(mark);
        round = row.round;
        // The values have no names in the script, so their order and the fillers between them must
        // stay as they are.
        pieces << further_array(
            {row.board,     row.pairns,   row.pairew, row.ns_ew,  row.contract, row.result, row.resval_ns,
             row.resval_ew, row.leadcard, row.id,     row.status, row.rem_ns,   row.rem_ew, row.round,
             QString(),     row.table,    0,          0,          mark,         0,          0});
    }
    return pieces;
}

QByteArray element(const char* array, int board, const QString& text)
{
    return array + ('[' + QByteArray::number(board)) + "]=" + quoted(text) + ';';
}

QByteArrayList deals_and_analyses(const Group& group)
{
    DataFolder& data = group.club().data();
    std::vector<BoardDeal> deals = DealStore(data, group.turnierid()).deals();
    // Deals are assigned by board number, so gaps do no harm. Should a board occur twice, the
    // stable sort keeps the stored order and the later assignment wins.
    std::ranges::stable_sort(deals, {}, &BoardDeal::board);

    QByteArrayList pieces{"deals=new Array();"};
    for (const BoardDeal& deal : deals)
        pieces << element("deals", deal.board, deal.deal);

    pieces << "poscon=new Array();";
    for (const PosconRow& analysis :
         data.poscon().select([&](const PosconRow& row) { return row.turnierid == group.turnierid(); })) {
        QStringList counts;
        for (const auto& by_strain : analysis.tricks) {
            for (const int tricks : by_strain)
                counts << QString::number(tricks);
        }
        pieces << element("poscon", analysis.board, counts.join(','));
    }
    return pieces;
}

} // namespace

int described_tables(const Group& group)
{
    const auto plays = [](const TeilnehmRow& line) {
        return line.is_complete(Form::pairs) && line.p_nummer < rover_pair;
    };
    // Rounds up, so that a pair without opponents still has a table: 7 pairs give 8 / 2 = 4, and 8
    // pairs give 9 / 2 = 4 as well.
    return static_cast<int>(std::ranges::count_if(group.entrants(), plays) + 1) / 2;
}

QByteArrayList describe(Group& group)
{
    // The leading semicolon ends the assignment to `m`; without results it is merely an empty
    // statement.
    const QByteArray phone_state = ";plsel='';firstow=0;oppolist=new Array();";
    QByteArrayList pieces{"JT" + key_list(group) + "atnlist=new Array(0"};
    pieces << entrant_items(group) << ");";
    if (group.form() == Form::pairs)
        pieces << result_array(group) << "))" + phone_state;
    else
        pieces << phone_state;
    return pieces << deals_and_analyses(group);
}

QByteArrayList end_of_description(int restzeit)
{
    // For 300 this is "remtime=300;" and then the end mark as a piece of its own.
    return {"remtime=" + QByteArray::number(restzeit) + ';', "%"};
}

} // namespace kovelmar::hub
