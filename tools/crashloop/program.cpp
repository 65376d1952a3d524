/*
 * Runs the program without windows and turns its stored data into texts that can be compared.
 * `start` opens the first tournament, and the steps then work through `tournament` and `link`.
 * `holdings` closes both and reads the tournaments back from the club, so after it `group` has
 * nothing to return until a tournament is opened again. Questions and errors end up in the
 * director's `told`.
 */
#include "crashloop/program.h"

#include "tournament/pairs/startscoren.h"
#include "tournament/tournament_list.h"

namespace kovelmar::crashloop {
namespace {

template <class... Values>
QString listed(const Values&... values)
{
    return QStringList{QVariant(values).toString()...}.join('|');
}

void add_holdings(const Group& group, Holdings& holdings)
{
    const auto hold = [&](const char* what, int number, const QString& text) {
        holdings[QString("tournament %1, %2 %3").arg(group.turnierid()).arg(what).arg(number)] = text;
    };
    for (const TeilnehmRow& line : group.entrants()) {
        // Lines without either name are left out, as they hold no entrant.
        if (!line.name1.isEmpty() || !line.name2.isEmpty())
            hold("entrant", line.id, listed(line.name1, line.name2, line.p_nummer));
    }
    for (const ResultRow& row : group.results()) {
        hold("result", row.id,
             listed(row.board, row.pairns, row.pairew, row.contract, row.ns_ew, row.result, row.resval_ns,
                    row.resval_ew, row.rem_ns, row.rem_ew, row.scoregrupp, row.status));
    }
    // Places are numbered by their position in the stored ranking, from 1; without a ranking there
    // are none.
    int place = 0;
    for (const ErgebnisRow& row : stored_ranking(group).value_or(std::vector<ErgebnisRow>()))
        hold("place", ++place, listed(row.paar, row.prozent));
}

} // namespace

Answer Director::choose(const Question& question)
{
    told << question.text;
    // Says yes only if that is the first button, and otherwise takes the last one.
    return question.buttons.front() == Answer::yes ? Answer::yes : question.buttons.back();
}

Program::Program(const QString& datapath)
    : club(datapath, platform::program_folder(), director, clock, [](const QString&) {})
{
    club.errors().senderror = [this](const ErrorCase& error) {
        director.told << error.meldung();
        return ErrorChoice::ignore;
    };
}

bool Program::start()
{
    const auto open_first = [this] {
        // A club without tournaments starts as well, but leaves `tournament` null.
        const auto keys = TournamentList(club).t_gruppe_a(ListOrder::id);
        if (!keys.empty() && (tournament = Tournament::open(club, keys.front().id)))
            link.open_session(tournament->first_session());
    };
    return start_up(club) && club.attempt(open_first);
}

Holdings Program::holdings()
{
    // The link goes first, because it may still have a session of this tournament open.
    link.close();
    tournament.reset();
    Holdings holdings;
    club.attempt([&] {
        for (const TurnierRow& key_row : TournamentList(club).t_gruppe_a()) {
            if (const auto opened = Tournament::open(club, key_row.id))
                add_holdings(opened->first_group(), holdings);
        }
    });
    return holdings;
}

} // namespace kovelmar::crashloop
