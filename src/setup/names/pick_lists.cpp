#include "setup/names/pick_lists.h"

#include "engine/comparison.h"
#include "setup/names/player_names.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

constexpr int letters_for_a_match = 3;

/// The same for both orders of the names.
QString identity(const QString& name1, const QString& name2, const QString& spielertab)
{
    QStringList parts{name_key(name1), name_key(name2)};
    parts.sort();
    return (parts << name_key(spielertab)).join('\n');
}

template <class Line>
void sort_by(std::vector<Line>& lines, QString Line::*text)
{
    std::vector<std::pair<QString, Line>> keyed;
    for (const Line& line : lines)
        keyed.emplace_back(collation_key(line.*text), line);
    std::ranges::stable_sort(keyed, {}, &std::pair<QString, Line>::first);
    std::ranges::transform(keyed, lines.begin(), &std::pair<QString, Line>::second);
}

} // namespace

void PickLists::update(Session& session)
{
    Tournament& tournament = session.tournament();
    const bool other_group = std::exchange(spielertab_, tournament.spielertab()) != spielertab_;
    if (const auto before = std::exchange(spieler_, tournament.spieler().rows()); !std::ranges::equal(before, spieler_))
        sort_players();
    const auto before = std::exchange(paarung_, tournament.paarung().rows());
    if (other_group || !std::ranges::equal(before, paarung_))
        build_db_paar();

    entered_.clear();
    for (const TeilnehmRow& line : session.teilnehm().rows())
        entered_ << name_key(line.name1) << name_key(line.name2);
}

void PickLists::sort_players()
{
    players_ = spieler_.to_vector();
    std::erase_if(players_, [](const SpielerRow& player) { return player.name.isEmpty(); });
    sort_by(players_, &SpielerRow::name);
}

void PickLists::build_db_paar()
{
    db_paar_.clear();
    for (const PaarungRow& pair : paarung_) {
        if (pair.name1.isEmpty() || !same_text(pair.spielertab, spielertab_))
            continue;
        db_paar_.push_back({short_name(pair.name1) + ':' + short_name(pair.name2), pair.name1, pair.name2});
        db_paar_.push_back({short_name(pair.name2) + ':' + short_name(pair.name1), pair.name2, pair.name1});
    }
    sort_by(db_paar_, &Partnership::pname);
}

Offer PickLists::offer(const QString& filterval, const QString& released) const
{
    const QString typed = filterval.trimmed();
    const auto is_free = [&](const QString& name) {
        return !entered_.contains(name_key(name)) || same_text(name, released);
    };

    Offer offer;
    std::ranges::copy_if(players_, std::back_inserter(offer.players), [&](const SpielerRow& player) {
        return begins_with(player.name, typed) && is_free(player.name);
    });
    std::ranges::copy_if(db_paar_, std::back_inserter(offer.partnerships), [&](const Partnership& pair) {
        return (begins_with(pair.pname, typed) || begins_with(pair.name1, typed)) && is_free(pair.name1) &&
               is_free(pair.name2);
    });
    offer.is_unique = typed.size() >= letters_for_a_match && offer.players.size() == 1;
    return offer;
}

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
