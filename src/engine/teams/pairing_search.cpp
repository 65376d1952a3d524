#include "engine/teams/pairing_search.h"

#include <algorithm>
#include <numeric>
#include <ranges>

// Plain backtracking finds the same pairing, but can take years to learn that a choice leaves the rest unpairable.
// So the search holds one complete pairing at all times and accepts a couple when Edmonds' blossom algorithm can
// mend that pairing around it.

namespace kovelmar {
namespace {

/// A team's index in the standings.
using Place = std::size_t;
constexpr Place nobody = static_cast<Place>(-1);

struct Field {
    std::vector<std::vector<bool>> may_meet;
    std::vector<Place> partner;
    std::vector<bool> settled; ///< Has its final opponent and takes no further part.

    auto places() const { return std::views::iota(Place{0}, partner.size()); }
    bool is_open(Place a, Place b) const { return may_meet[a][b] && !settled[a] && !settled[b]; }
    void couple(Place a, Place b)
    {
        partner[a] = b;
        partner[b] = a;
    }
};

/// Grows a tree of alternating paths from a team without a partner until it reaches another such team.
class AugmentingSearch {
public:
    AugmentingSearch(Field& field, Place root)
        : field_(field), parent_(field.partner.size(), nobody), base_(field.partner.size()),
          is_outer_(field.partner.size())
    {
        std::iota(base_.begin(), base_.end(), Place{0});
        make_outer(root);
    }

    /// Gives the root a partner, and leaves everybody who had one with one. Changes nothing when it fails.
    bool run()
    {
        for (std::size_t next = 0; next < queue_.size(); ++next)
            for (const Place to : field_.places())
                if (follow(queue_[next], to))
                    return true;
        return false;
    }

private:
    bool follow(Place from, Place to)
    {
        if (!field_.is_open(from, to) || base_[from] == base_[to])
            return false;
        if (is_outer_[to]) {
            shrink_blossom(from, to);
        } else if (parent_[to] == nobody) {
            parent_[to] = from;
            if (field_.partner[to] == nobody) {
                flip_path(to);
                return true;
            }
            make_outer(field_.partner[to]);
        }
        return false;
    }

    void make_outer(Place place)
    {
        if (!is_outer_[place])
            queue_.push_back(place);
        is_outer_[place] = true;
    }

    void flip_path(Place end)
    {
        while (end != nobody) {
            const Place next = field_.partner[parent_[end]];
            field_.couple(end, parent_[end]);
            end = next;
        }
    }

    std::vector<Place> bases_towards_root(Place place) const
    {
        std::vector<Place> path{base_[place]};
        while (field_.partner[path.back()] != nobody)
            path.push_back(base_[parent_[field_.partner[path.back()]]]);
        return path;
    }

    /// The edge between two outer places closes a cycle of odd length, which from now on counts as one outer place.
    void shrink_blossom(Place a, Place b)
    {
        const std::vector<Place> above_a = bases_towards_root(a);
        const Place stem = *std::ranges::find_first_of(above_a, bases_towards_root(b));

        std::vector<bool> in_blossom(base_.size());
        for (auto [place, across] : {std::pair(a, b), std::pair(b, a)}) {
            while (base_[place] != stem) {
                const Place partner = field_.partner[place];
                in_blossom[base_[place]] = true;
                in_blossom[base_[partner]] = true;
                parent_[place] = across;
                across = partner;
                place = parent_[partner];
            }
        }
        for (const Place place : field_.places()) {
            if (in_blossom[base_[place]]) {
                base_[place] = stem;
                make_outer(place);
            }
        }
    }

    Field& field_;
    std::vector<Place> parent_;
    std::vector<Place> base_;
    std::vector<bool> is_outer_;
    std::vector<Place> queue_;
};

bool pair_everybody(Field& field)
{
    return std::ranges::all_of(field.places(), [&](Place place) {
        return field.partner[place] != nobody || AugmentingSearch(field, place).run();
    });
}

/// Makes the couple final if the partners that the two leave behind can be placed again.
bool settle(Field& field, Place a, Place b)
{
    const std::vector<Place> before = field.partner;
    field.partner[before[a]] = field.partner[before[b]] = nobody;
    field.couple(a, b);
    field.settled[a] = field.settled[b] = true;
    if (pair_everybody(field))
        return true;
    field.partner = before;
    field.settled[a] = field.settled[b] = false;
    return false;
}

} // namespace

std::optional<std::vector<TeamCouple>> nextpaar(std::span<const int> teams,
                                                const std::function<bool(int, int)>& have_met)
{
    Field field{.may_meet = std::vector(teams.size(), std::vector<bool>(teams.size())),
                .partner = std::vector(teams.size(), nobody),
                .settled = std::vector<bool>(teams.size())};
    for (const Place a : field.places())
        for (const Place b : field.places())
            field.may_meet[a][b] = a != b && !have_met(teams[a], teams[b]);
    if (!pair_everybody(field))
        return std::nullopt;

    std::vector<TeamCouple> couples;
    for (const Place leader : field.places())
        for (const Place candidate : field.places())
            if (field.is_open(leader, candidate) && settle(field, leader, candidate))
                couples.emplace_back(teams[leader], teams[candidate]);
    return couples;
}

} // namespace kovelmar
