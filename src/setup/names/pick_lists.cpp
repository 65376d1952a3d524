/*
 * Keeps sorted copies of the players and partnerships and answers each typed text with those that
 * are still free. update compares the tables with the last state, rebuilds what changed, and then
 * flags who is entered; offer reads the flags by the positions that the prefix indexes return.
 * Lists, flags and indexes share these positions, so they have to be renewed together. Marks for
 * deletion are kept by name and not by position, and so outlast a rebuild.
 */
#include "setup/names/pick_lists.h"

#include "engine/comparison.h"
#include "setup/names/player_names.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <numeric>

namespace kovelmar::setup {
namespace {

constexpr int letters_for_a_match = 3;

/// The same for both orders of the names.
QString identity(const QString& name1, const QString& name2, const QString& spielertab)
{
    // The group is appended after the sorting, so it cannot trade places with a name.
    QStringList parts{name_key(name1), name_key(name2)};
    parts.sort();
    return (parts << name_key(spielertab)).join('\n');
}

// The collation key is made once for each line and not at every comparison. Lines with equal keys
// keep their former order.
template <class Line>
void sort_by(std::vector<Line>& lines, QString Line::*text)
{
    std::vector<std::pair<QString, Line>> keyed;
    for (const Line& line : lines)
        keyed.emplace_back(collation_key(line.*text), line);
    std::ranges::stable_sort(keyed, {}, &std::pair<QString, Line>::first);
    std::ranges::transform(keyed, lines.begin(), &std::pair<QString, Line>::second);
}

template <class Line>
std::vector<QString> texts_of(const std::vector<Line>& lines, QString Line::*text)
{
    std::vector<QString> texts;
    std::ranges::transform(lines, std::back_inserter(texts), text);
    return texts;
}

/// A name being overtyped is on offer again.
bool is_free(const QString& name, bool entered, const QString& released)
{
    return !entered || same_text(name, released);
}

/// The positions of the lines that some index finds for `typed`, in the order of the list.
std::vector<int> matches(const QString& typed, std::size_t count, std::initializer_list<const PrefixIndex*> by)
{
    std::vector<int> positions;
    if (typed.isEmpty()) {
        positions.resize(count);
        std::iota(positions.begin(), positions.end(), 0);
        return positions;
    }
    // The finds of all indexes gather in one list. A partnership found at position 4 by both its
    // short names and its first name appears there twice, which is why the list is sorted and
    // cleared of repeats below.
    for (const PrefixIndex* index : by)
        index->find(typed, positions);
    std::ranges::sort(positions);
    positions.erase(std::ranges::unique(positions).begin(), positions.end());
    return positions;
}

} // namespace

// The order matters: the group is set before build_db_paar filters by it, and find_entered comes
// last because its flags follow the positions in the sorted lists.
void PickLists::update(Session& session)
{
    Tournament& tournament = session.tournament();
    // The exchange returns the former group, which is compared with the new one. A change of group
    // calls for a rebuild even if the partnership table is the same, since the list holds those of
    // one group.
    const bool other_group = std::exchange(spielertab_, tournament.spielertab()) != spielertab_;
    if (const auto before = std::exchange(spieler_, tournament.spieler().rows()); !std::ranges::equal(before, spieler_))
        sort_players();
    const auto before = std::exchange(paarung_, tournament.paarung().rows());
    if (other_group || !std::ranges::equal(before, paarung_))
        build_db_paar();

    // Read afresh at each update from all lines of the session, so a name that was removed
    // anywhere is on offer again.
    entered_.clear();
    for (const TeilnehmRow& line : session.teilnehm().rows())
        entered_ << name_key(line.name1) << name_key(line.name2);
    find_entered();
}

void PickLists::sort_players()
{
    players_ = spieler_.to_vector();
    std::erase_if(players_, [](const SpielerRow& player) { return player.name.isEmpty(); });
    sort_by(players_, &SpielerRow::name);
    // Built from the sorted names, so that a position in the index is also the position in
    // players_.
    player_names_ = PrefixIndex(texts_of(players_, &SpielerRow::name));
}

void PickLists::build_db_paar()
{
    db_paar_.clear();
    for (const PaarungRow& pair : paarung_) {
        if (pair.name1.isEmpty() || !same_text(pair.spielertab, spielertab_))
            continue;
        // With a line for each order, a partnership is found by typing either player's name.
        db_paar_.push_back({short_name(pair.name1) + ':' + short_name(pair.name2), pair.name1, pair.name2});
        db_paar_.push_back({short_name(pair.name2) + ':' + short_name(pair.name1), pair.name2, pair.name1});
    }
    sort_by(db_paar_, &Partnership::pname);
    pair_pnames_ = PrefixIndex(texts_of(db_paar_, &Partnership::pname));
    pair_first_names_ = PrefixIndex(texts_of(db_paar_, &Partnership::name1));
}

void PickLists::find_entered()
{
    const auto entered = [this](const QString& name) { return entered_.contains(name_key(name)); };
    player_entered_.clear();
    for (const SpielerRow& player : players_)
        player_entered_.push_back(entered(player.name) ? first : none);
    pair_entered_.clear();
    // Both names entered give first | second = 3, which has no name of its own in the enum but
    // fits its underlying type.
    for (const Partnership& pair : db_paar_)
        pair_entered_.push_back(Entered((entered(pair.name1) ? first : none) | (entered(pair.name2) ? second : none)));
}

// A partnership needs both names free. If Berg and Klein are entered and Berg is overtyped, Berg
// is released, but the pair stays hidden because of Klein.
Offer PickLists::offer(const QString& filterval, const QString& released) const
{
    const QString typed = filterval.trimmed();
    Offer offer;
    for (const int at : matches(typed, players_.size(), {&player_names_})) {
        if (is_free(players_[at].name, player_entered_[at] != none, released))
            offer.players.push_back(&players_[at]);
    }
    for (const int at : matches(typed, db_paar_.size(), {&pair_pnames_, &pair_first_names_})) {
        const Partnership& pair = db_paar_[at];
        if (is_free(pair.name1, (pair_entered_[at] & first) != 0, released) &&
            is_free(pair.name2, (pair_entered_[at] & second) != 0, released))
            offer.partnerships.push_back(&pair);
    }
    // Two letters are not enough for Enter, even if they fit one player only. Partnerships have no
    // say in this.
    offer.is_unique = typed.size() >= letters_for_a_match && offer.players.size() == 1;
    return offer;
}

// QSet::remove reports whether the key was there, so one call both tests and clears the mark. The
// two lines of a partnership share the key and thus the mark.
void PickLists::toggle_mark(const Partnership& partnership)
{
    const QString key = identity(partnership.name1, partnership.name2, spielertab_);
    if (!marked_.remove(key))
        marked_.insert(key);
}

bool PickLists::is_marked(const Partnership& partnership) const
{
    return marked_.contains(identity(partnership.name1, partnership.name2, spielertab_));
}

// Each row is compared under its own group, so marks set in one group do not delete the same two
// names in another. Clearing the marks afterwards keeps a partnership that is recorded again from
// being deleted the next time.
void PickLists::forget_marked(xbase::Table<PaarungRow>& paarung)
{
    if (marked_.isEmpty())
        return;
    paarung.remove_where(
        [this](const PaarungRow& pair) { return marked_.contains(identity(pair.name1, pair.name2, pair.spielertab)); });
    paarung.pack();
    marked_.clear();
}

} // namespace kovelmar::setup
