#include "engine/teams/tie_break.h"

#include "engine/rounding.h"

#include <array>
#include <map>
#include <set>

namespace kovelmar {
namespace {

constexpr int first_weight = 20;
constexpr std::array later_weights{4, 1};
constexpr double imp_weight = 0.1;

/// What teams have in common when they are tied, in hundredths and tenths so that it compares exactly.
using Tie = std::pair<std::int64_t, std::int64_t>;

Tie tie_of(const TeamStanding& team)
{
    return {fixed_point(team.punkte, 2), fixed_point(team.gleichdiff, 1)};
}

class TieBreak {
public:
    TieBreak(std::span<TeamStanding> teams, std::span<const MatchImps> matches) : teams_(teams)
    {
        for (const MatchImps& match : matches) {
            const int margin = match.imps_h - match.imps_v;
            margin_[{match.home, match.visitors}] += margin;
            margin_[{match.visitors, match.home}] -= margin;
            imp_difference_[match.home] += margin;
            imp_difference_[match.visitors] -= margin;
        }
    }

    /// Only the first step of a pass keeps to its level of victory points; the others treat every tie that is left.
    void run()
    {
        for (const Tie& level : ties()) {
            r1(level, first_weight);
            for (const int weight : later_weights)
                for (const Tie& tie : ties())
                    r1(tie, weight);
            for (const Tie& tie : ties())
                add_imp_difference(tie);
        }
    }

private:
    /// From the bottom of the standings up.
    std::set<Tie> ties() const
    {
        std::set<Tie> seen;
        std::set<Tie> shared;
        for (const TeamStanding& team : teams_)
            if (!seen.insert(tie_of(team)).second)
                shared.insert(tie_of(team));
        return shared;
    }

    std::vector<TeamStanding*> members(const Tie& tie) const
    {
        std::vector<TeamStanding*> found;
        for (TeamStanding& team : teams_)
            if (tie_of(team) == tie)
                found.push_back(&team);
        return found;
    }

    /// The direct comparison: twice the weight for a win, once for a draw or for never having met.
    void r1(const Tie& tie, int weight)
    {
        const std::vector<TeamStanding*> tied = members(tie);
        for (TeamStanding* team : tied) {
            for (const TeamStanding* other : tied)
                if (const int margin = margin_[{team->team_nr, other->team_nr}]; other != team && margin >= 0)
                    team->gleichdiff += margin > 0 ? 2 * weight : weight;
            team->v_flag = "V";
        }
    }

    void add_imp_difference(const Tie& tie)
    {
        for (TeamStanding* team : members(tie)) {
            team->gleichdiff = rounded(team->gleichdiff + imp_weight * imp_difference_[team->team_nr], 1);
            team->v_flag = "I";
        }
    }

    std::span<TeamStanding> teams_;
    std::map<std::pair<int, int>, int> margin_;
    std::map<int, int> imp_difference_;
};

} // namespace

bool ranks_above(const TeamStanding& team, const TeamStanding& other)
{
    return std::pair(tie_of(team), team.team_nr) > std::pair(tie_of(other), other.team_nr);
}

std::vector<TeamStanding> gleichpunkt(std::vector<TeamStanding> teams, std::span<const MatchImps> matches)
{
    for (TeamStanding& team : teams) {
        team.gleichdiff = 0;
        team.v_flag.clear();
    }
    TieBreak(teams, matches).run();
    return teams;
}

} // namespace kovelmar
