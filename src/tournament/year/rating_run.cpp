/*
 * Holds copies of player rows and club-point records in memory, by member number, so that a run
 * over many tournaments reads the ratings it has just changed. The constructors load the tables,
 * `enter` and `set_rating` change the copies, and the tables see nothing until `store`. The record
 * number in each copy leads it back to its place in the table.
 */
#include "tournament/year/rating_run.h"

#include "engine/ratings.h"
#include "engine/rounding.h"

#include <algorithm>
#include <ranges>

namespace kovelmar {
namespace {

constexpr int days_that_count = 730;
constexpr int stored_decimals = 2;

// The view refers into the map itself, so a change made through it alters the stored row.
auto carriers(auto& by_number, int dbv_nr)
{
    const auto [first, last] = by_number.equal_range(dbv_nr);
    return std::ranges::subrange(first, last) | std::views::values;
}

// Both ends of the window count. Later records are left out, so an old tournament can be rated
// again without its successors having a say. Values of 48, 0 and 53.5 give 101.5 / 2 = 50.75, as
// the 0 is skipped.
std::optional<double> mean_up_to(QDate day, const std::vector<ClubpunkteRow>& records)
{
    const QDate first_day = day.addDays(-days_that_count);
    double sum = 0;
    int count = 0;
    for (const ClubpunkteRow& record : records) {
        if (record.korrproz > 0 && record.datum >= first_day && record.datum <= day) {
            sum += record.korrproz;
            ++count;
        }
    }
    return count == 0 ? std::nullopt : std::optional(rounded(sum / count, stored_decimals));
}

/// Writes those of `rows` that came from the table back to their records.
template <class Row>
void write_back(xbase::Table<Row>& table, const std::unordered_map<int, const Row*>& by_recno)
{
    table.change_where([&](const Row& row) { return by_recno.contains(row.recno); },
                       [&](Row& row) { row = *by_recno.at(row.recno); });
}

} // namespace

RatedPlayers::RatedPlayers(TablePtr<SpielerRow> spieler) : spieler_(std::move(spieler))
{
    for (SpielerRow player : spieler_->rows()) {
        if (player.dprozsp == 0) {
            player.dprozsp = starting_rating;
            player.turniere = player.turnierewe = 0;
        }
        by_number_.emplace(player.dbv_nr, player);
    }
}

std::optional<double> RatedPlayers::mean_rating(std::span<const int> numbers) const
{
    double sum = 0;
    int count = 0;
    for (const int dbv_nr : numbers) {
        if (dbv_nr <= 0)
            continue;
        // Players who share a number all enter the mean: if 7 is carried at 50 and 54 and 9 at 46,
        // the result is 150 / 3 = 50.
        for (const SpielerRow& player : carriers(by_number_, dbv_nr)) {
            sum += player.dprozsp;
            ++count;
        }
    }
    return count == 0 ? std::nullopt : std::optional(sum / count);
}

std::optional<double> RatedPlayers::rating_of(int dbv_nr) const
{
    if (dbv_nr <= 0 || by_number_.count(dbv_nr) != 1)
        return std::nullopt;
    return by_number_.find(dbv_nr)->second.dprozsp;
}

void RatedPlayers::set_rating(int dbv_nr, double dprozsp)
{
    for (SpielerRow& player : carriers(by_number_, dbv_nr)) {
        player.dprozsp = dprozsp;
        ++player.turniere;
    }
}

void RatedPlayers::store()
{
    std::unordered_map<int, const SpielerRow*> by_recno;
    for (const SpielerRow& player : by_number_ | std::views::values)
        by_recno[player.recno] = &player;
    write_back(*spieler_, by_recno);
    spieler_->sync();
}

RatedRecords::RatedRecords(xbase::Table<ClubpunkteRow>& clubpunkte) : clubpunkte_(clubpunkte)
{
    for (const ClubpunkteRow& record : clubpunkte.rows())
        by_member_[record.dbv_nr].push_back(record);
}

std::optional<double> RatedRecords::enter(const ClubpunkteRow& rated)
{
    std::vector<ClubpunkteRow>& records = by_member_[rated.dbv_nr];
    // Finding the earlier record keeps a repeated run from counting the same tournament twice in
    // the mean.
    const auto earlier = std::ranges::find(records, rated.turnier_id, &ClubpunkteRow::turnier_id);
    ClubpunkteRow& record = earlier == records.end() ? records.emplace_back(rated) : *earlier;
    record.prozent = rated.prozent;
    record.partner_nr = rated.partner_nr;
    record.datum = rated.datum;
    record.dprozpa = rated.dprozpa;
    record.dprozfe = rated.dprozfe;
    record.korrproz = rounded(rated.korrproz, stored_decimals);

    // The record is already in the list with its new value, so the mean includes the result just
    // entered.
    const std::optional<double> rating = mean_up_to(record.datum, records);
    record.dprozsp = rating.value_or(0);
    return rating;
}

void RatedRecords::store()
{
    std::unordered_map<int, const ClubpunkteRow*> by_recno;
    std::vector<ClubpunkteRow> added;
    for (const ClubpunkteRow& record : by_member_ | std::views::values | std::views::join) {
        // Number 0 marks a record that is not in the table yet. The copy keeps its 0 after being
        // appended, so `store` belongs once at the end of a run.
        if (record.recno == 0)
            added.push_back(record);
        else
            by_recno[record.recno] = &record;
    }
    write_back(clubpunkte_, by_recno);
    clubpunkte_.append_all(added);
    clubpunkte_.sync();
}

} // namespace kovelmar
