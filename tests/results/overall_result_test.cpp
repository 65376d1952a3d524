#include "core/formats.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "driver/result_evening.h"
#include "engine/rounding.h"
#include "engine/scoring/club_points.h"
#include "platform/file.h"
#include "results/pairs/overall_result.h"
#include "results/year/federation_form.h"
#include "tournament/pairs/sit_out.h"
#include "tournament/pairs/startscoren.h"

#include <QDir>

namespace kovelmar::test {
namespace {

using results::OverallField;
using results::Ranking;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class OverallResult : public ResultEvening {
protected:
    Group& played(Tournament& tournament, int durchgang, const QString& gruppe, const GroupPlan& plan = {})
    {
        Group& group = start_group(tournament, durchgang, gruppe, plan);
        play_all_boards(group);
        return group;
    }

    /// Scores the group, and then gives its entrants these percentages in the order of their numbers.
    void rank_with(Group& group, const std::vector<double>& percentages)
    {
        startscoren(group);
        const int top = group.row().maxmps;
        const auto every_line = [](const ErgebnisRow&) { return true; };
        data()
            .open_dat<ErgebnisRow>(data().turniere(), group.dbres())
            ->change_where(every_line, [&](ErgebnisRow& line) {
                line.prozlang = percentages.at(line.paarnr - 1);
                line.punkte = line.prozlang / 100 * top * line.zahl;
            });
    }

    /// Each overall line's percentage in the grid, by its names, and with a further column if asked.
    std::map<QString, QString> overall_by_name(const char* column = nullptr)
    {
        const QStringList names = grid_column("ergebnis_p.gesres", "Paar");
        const QStringList percentages = grid_column("ergebnis_p.gesres", "Prozent");
        const QStringList further = column == nullptr ? QStringList() : grid_column("ergebnis_p.gesres", column);
        std::map<QString, QString> overall;
        for (qsizetype line = 0; line < names.size(); ++line)
            overall[names[line]] = percentages[line] + (column == nullptr ? "" : " in " + further[line]);
        return overall;
    }

    /// The overall result has the same percentages in the grid and in the upload file, and its club points follow
    /// them: a line never gets fewer than a line below it, and lines level get the same.
    void expect_everywhere(const std::map<QString, double>& percentages)
    {
        std::map<QString, QString> shown;
        for (const auto& [paar, prozent] : percentages)
            shown[paar] = format_number(prozent, 1);
        EXPECT_EQ(overall_by_name(), shown);

        dialogs.expect_file(std::nullopt);
        click("ergebnis_p.cmbhomepage");
        static const QRegularExpression iir_row(R"(\('[-\d]+','([^']*)',\d+,[-\d.]+,([-\d.]+),\d+,(\d+),)");
        std::map<QString, double> sent;
        std::vector<std::pair<double, int>> awards;
        for (const QRegularExpressionMatch& row : iir_row.globalMatch(lines_of("export.sql").at(8))) {
            sent[row.captured(1)] = row.captured(2).toDouble();
            awards.emplace_back(row.captured(2).toDouble(), row.captured(3).toInt());
        }
        std::map<QString, double> rounded_percentages;
        for (const auto& [paar, prozent] : percentages)
            rounded_percentages[paar] = parse_number(format_number(prozent, 1)).value();
        EXPECT_EQ(sent, rounded_percentages);
        // Each line once: a Mitchell with two winners sends the overall lines alone, not its session's rows beside
        // them.
        EXPECT_EQ(awards.size(), percentages.size());
        std::ranges::sort(awards, std::greater());
        EXPECT_GT(awards.front().second, 0);
        for (std::size_t line = 1; line < awards.size(); ++line) {
            const auto& [above, below] = std::pair(awards[line - 1], awards[line]);
            EXPECT_TRUE(above.first == below.first ? above.second == below.second : above.second >= below.second)
                << above.first << " with " << above.second << ", " << below.first << " with " << below.second;
        }
    }

    std::vector<ClubpunkteRow> records_of(int member)
    {
        return data().clubpunkte().select([member](const ClubpunkteRow& record) { return record.dbv_nr == member; });
    }

    /// A second session that ends the other way round, and by more IMPs, than the first, so that its overall awards
    /// differ from the first session's own.
    void play_in_reverse(Tournament& tournament, const QString& gruppe, const GroupPlan& plan)
    {
        play_all_boards(start_group(tournament, 2, gruppe, plan),
                        [](const ResultRow& row) { return row.pairns > row.pairew ? 1430 : -1430; });
    }

    Ranking overall_of(const Group& window)
    {
        return data().open_dat<ErgebnisRow>(data().turniere(), window.dbges())->rows().to_vector();
    }

    /// The places that the federation form writes for the tournament row under which the group's players are booked,
    /// by member number.
    std::map<int, QString> places_on_the_form(Group& group)
    {
        const TurnierRow& row = group.leader().row();
        const std::optional<ClubPointList> list =
            makeliste(club(), {row.datum.addDays(-1), club().clock().today()}, {.spielertab = row.spielertab});
        EXPECT_TRUE(list);
        if (!list)
            return {};
        const auto column = std::ranges::find(list->cu_ids, row.id, &TurnierRow::id) - list->cu_ids.begin();
        EXPECT_LT(column, std::ssize(list->cu_ids));
        std::map<int, QString> places;
        for (const platform::SpreadsheetCell& cell : results::federation_form_cells(club(), *list))
            if (cell.sheet == "Liste 1" && cell.column == 5 + 2 * column && cell.row >= 9)
                places[list->db_cps.at(cell.row - 9).dbv_nr] =
                    std::visit([](const auto& value) { return QVariant(value).toString(); }, cell.value);
        return places;
    }
};

TEST_F(OverallResult, SharesPlacesAndClubPointsAndIsWhatLeavesTheWindow)
{
    const GroupPlan plan{.entrants = 8, .runden = 7, .bpr = 4};
    Group& first = open_played(plan);
    Group& second = played(first.tournament(), 2, "A", plan);
    first.tournament().change_all([](TurnierRow& row) { row.cp_faktor = 2; });
    show_result(second);
    click("ergebnis_p.cmbgesamt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Das Ergebnis für Durchgang 1 Gruppe A fehlt noch."));
    EXPECT_FALSE(is_visible("ergebnis_p.gesres"));

    rank_with(first, {60, 50, 60, 50, 45, 45, 45, 45});
    rank_with(second, {60, 60, 50, 50, 40, 40, 40, 40});
    click("ergebnis_p.cmbgesamt");
    EXPECT_EQ(text_of("ergebnis_p"), "Ergebnis nach 2 Durchgängen");
    const QString grid = "ergebnis_p.gesres";
    EXPECT_THAT(grid_column(grid, "Platz"), ElementsAre("1", "2", "2", "4", "5", "5", "5", "5"));
    EXPECT_THAT(grid_column(grid, "CPs"), ElementsAre("20", "13", "13", "6", "", "", "", ""));
    EXPECT_EQ(cell(grid, 0, "Runden"), "14");
    screenshot("ergebnis_p", "ergebnis_p_gesamt");

    const std::vector<ClubpunkteRow> records = records_of(member_number(3) + 1);
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(std::ranges::find(records, second.turnierid(), &ClubpunkteRow::turnier_id)->cps, 13);
    EXPECT_THAT(data().open_dat<ErgebnisRow>(data().turniere(), "ges_2")->rows(), SizeIs(8));

    EXPECT_THAT(printed("cmb_drucken"), AllOf(HasText("Ergebnis nach 2 Durchgängen"), Not(HasText("Tische:")),
                                              HasText("1 ErsterA1, Emil - ZweiteA1, Zita 60,0 201,6 14 20")));
    dialogs.expect_file(std::nullopt);
    click("ergebnis_p.cmbhomepage");
    const QStringList upload = lines_of("export.sql");
    EXPECT_EQ(upload.at(1), "-1");
    EXPECT_EQ(upload.at(5), "0");
    EXPECT_THAT(upload.at(8), HasText("Zita',0,201.6,60.0,1,20,-1,10010,10011,'A')"));

    // "Ergebnis" pressed again books the session's own award over the overall one.
    const Ranking session = startscoren(second).value();
    const int own = std::ranges::find(session, 3, &ErgebnisRow::paarnr)->cps;
    ASSERT_NE(own, 13);
    const std::vector<ClubpunkteRow> rebooked = records_of(member_number(3) + 1);
    EXPECT_EQ(std::ranges::find(rebooked, second.turnierid(), &ClubpunkteRow::turnier_id)->cps, own);
}

struct Fields {
    const char* name;
    GroupPlan first, second;
    QString other_group; ///< Added up with group A in both sessions.
    GroupPlan other;
};

class OverallOfFields : public OverallResult, public testing::WithParamInterface<Fields> {};

// Sessions that give every entrant the same percentage give it that percentage overall, however their tops and fields
// differ.
TEST_P(OverallOfFields, KeepThePercentageThatEverySessionGives)
{
    const Fields& fields = GetParam();
    const std::vector<double> percentages{72.9, 65, 40, 55, 45, 52.5, 30, 38.4};
    std::vector<Group*> groups;
    // Each session is ranked before the next is added, and so on its own top.
    const auto ranked = [&](Group& group) {
        rank_with(group, percentages);
        groups.push_back(&group);
    };
    ranked(open_played(fields.first));
    Tournament& tournament = groups[0]->tournament();
    if (!fields.other_group.isEmpty())
        ranked(played(tournament, 1, fields.other_group, fields.other));
    ranked(played(tournament, 2, "A", fields.second));
    if (!fields.other_group.isEmpty())
        ranked(played(tournament, 2, fields.other_group, fields.other));
    Group& window = *tournament.session(2)->group(1);
    show_result(window);
    rank_with(window, percentages);
    if (is_checked("ergebnis_p.chkgetrennt"))
        click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");

    std::map<QString, double> expected;
    for (const Group* group : groups)
        for (const ErgebnisRow& line : Ranking(stored_ranking(*group).value()))
            expected[line.paar] = percentages.at(line.paarnr - 1);
    expect_everywhere(expected);
}

const GroupPlan six_pairs{.entrants = 6, .runden = 5, .bpr = 4};
const GroupPlan eight_pairs{.entrants = 8, .runden = 7, .bpr = 4};
INSTANTIATE_TEST_SUITE_P(, OverallOfFields,
                         testing::Values(Fields{"TopsDifferBetweenSessions", six_pairs, eight_pairs},
                                         Fields{"GroupsOfDifferentSizes", eight_pairs, eight_pairs, "B", six_pairs}),
                         [](const auto& info) { return std::string(info.param.name); });

// A result of the first session changes after its ranking, in its play window, which gives the board points again.
// "Gesamtergebnis" then asks, naming that session's group, whether to rank it again: "Ja" adds up the new ranking and
// books the session's own award from it, "Nein" adds up the stored one. Where nothing has changed it asks nothing.
TEST_F(OverallResult, AsksWhetherToRankAgainASessionWhoseResultsHaveChangedSinceItsRanking)
{
    for (const Answer answer : {Answer::yes, Answer::no}) {
        SCOPED_TRACE(answer == Answer::yes ? "Ja" : "Nein");
        Group& first = open_played(eight_pairs);
        Group& second = played(first.tournament(), 2, "A", eight_pairs);
        for (Group* group : {&first, &second})
            group->end_play();
        startscoren(first);
        show_result(second);
        click("ergebnis_p.cmbgesamt");
        const Ranking before = overall_of(second);
        const Ranking stored = stored_ranking(first).value();

        // Pair 2 makes the top on a board that it lost.
        const std::vector<ResultRow> rows = first.results();
        const ResultRow lost = *std::ranges::find_if(rows, [](const ResultRow& row) {
            return (row.pairns == 2 && row.resval_ns < 0) || (row.pairew == 2 && row.resval_ns > 0);
        });
        first.session().results().change(lost, [](ResultRow& row) {
            row.resval_ns = row.pairns == 2 ? 2000 : -2000;
            row.resval_ew = -row.resval_ns;
        });
        application().show_play(first);
        settle();
        close_window("spiel_p");

        show_result(second);
        dialogs.expect_question("Durchgang 1, Gruppe A", answer);
        click("ergebnis_p.cmbgesamt");
        ASSERT_FALSE(dialogs.questions.empty());
        const Question asked = dialogs.questions.back();
        EXPECT_TRUE(asked.text.endsWith("\nVorher neu auswerten?")) << asked.text.toStdString();
        EXPECT_THAT(asked.text, Not(HasText("Durchgang 2")));
        EXPECT_EQ(asked.preselected, Answer::yes);
        if (answer == Answer::no) {
            EXPECT_EQ(overall_of(second), before);
            EXPECT_EQ(stored_ranking(first), stored);
            move_to_new_computer();
            continue;
        }
        const Ranking ranked_again = stored_ranking(first).value();
        ASSERT_NE(ranked_again, stored);
        const Ranking overall = overall_of(second);
        EXPECT_NE(overall, before);
        for (const ErgebnisRow& line : ranked_again) {
            const std::vector<ClubpunkteRow> records = records_of(line.dbv_nr_s1);
            const auto own = std::ranges::find(records, first.turnierid(), &ClubpunkteRow::turnier_id);
            ASSERT_NE(own, records.end()) << line.paar.toStdString();
            EXPECT_EQ(std::pair(own->cps, own->platz), std::pair(line.cps, line.platz)) << line.paar.toStdString();
        }
        // Nothing has changed since: the same overall result, without a question.
        click("ergebnis_p.cmbgesamt");
        EXPECT_EQ(overall_of(second), overall);
        move_to_new_computer();
    }
}

// On shared boards a change in the first session changes the ranking of both its groups: one question names both,
// and one run ranks the field again.
TEST_F(OverallResult, NamesEveryChangedGroupInOneQuestion)
{
    const GroupPlan shared{.dbl_boards = true};
    Tournament& tournament = open_played(shared).tournament();
    played(tournament, 1, "B", shared);
    Group& window = played(tournament, 2, "A", shared);
    played(tournament, 2, "B", shared);
    startscoren(tournament.first_group());
    Group& first_b = *tournament.session(1)->group(2);
    first_b.session().results().change(first_b.results().front(),
                                       [](ResultRow& row) { std::swap(row.resval_ns, row.resval_ew); });
    show_result(window);
    ASSERT_FALSE(is_checked("ergebnis_p.chkgetrennt"));
    dialogs.expect_question("Durchgang 1, Gruppe A\nDurchgang 1, Gruppe B\nVorher", Answer::yes);
    click("ergebnis_p.cmbgesamt");
    EXPECT_TRUE(is_visible("ergebnis_p.gesres"));
    click("ergebnis_p.cmbgesamt");
}

// A player who sits out has his points raised for the boards missed, a pair the boards scored as its own average, and a
// Mitchell with two winners ranks each line on its own.
TEST_F(OverallResult, KeepsThePercentagesOfTwoEqualSessions)
{
    struct Case {
        GroupPlan plan;
        int absent = 0; ///< The pair that the others sit out against.
    };
    const auto play = [](Group& group, int absent) {
        if (absent > 0) {
            group.session().teilnehm().change_where([&](const TeilnehmRow& line) { return line.p_nummer == absent; },
                                                    [](TeilnehmRow& line) { line.p_nummer = 0; });
            group.change([](TurnierRow& row) { row.aussetzp = 0; }); // as copied from the first session
            set_sit_out_pair(group, absent);
        }
        play_all_boards(group, [](const ResultRow& row) {
            constexpr std::array scores{420, 450, -50, -100, 110, 140};
            return scores.at((row.pairns + 2 * row.pairew + row.board) % scores.size());
        });
    };
    for (const auto& [plan, absent] :
         {Case{{.form = Form::individual, .entrants = 13, .movement = "IA", .runden = 8}},
          Case{{.entrants = 8, .runden = 7}, 8}, Case{{.entrants = 14, .movement = "Mitchell", .runden = 7}}}) {
        SCOPED_TRACE(plan.entrants);
        Group& first = open_started(plan);
        play(first, absent);
        Group& second = start_group(first.tournament(), 2, "A", plan);
        play(second, absent);
        Ranking session = startscoren(first).value();
        ASSERT_EQ(startscoren(second), session);
        const auto [fewest, most] = std::ranges::minmax(session, {}, &ErgebnisRow::runden);
        ASSERT_EQ(fewest.runden < most.runden, plan.form == Form::individual) << "only a player makes up rounds";
        if (ranks_lines_apart(first.row()))
            std::ranges::copy(startscoren(first, Side::east_west).value(), std::back_inserter(session));

        show_result(second);
        if (ranks_lines_apart(first.row()))
            choose("ergebnis_p.optnsow", "OW"); // which offers the upload
        click("ergebnis_p.cmbgesamt");
        std::map<QString, QString> rounds;
        std::map<QString, double> expected;
        for (const ErgebnisRow& line : session) {
            rounds[line.paar] = format_number(line.prozent, 1) + " in " + format_number(2 * line.runden);
            expected[line.paar] = line.prozent;
        }
        EXPECT_EQ(overall_by_name("Runden"), rounds);
        expect_everywhere(expected);
    }
}

/// What the director does in the result window of one group of one session.
struct Press {
    enum Kind {
        ergebnis,     ///< only opens it, through "Ergebnis"
        corrected,    ///< a score of the group corrected, and then "Ergebnis"
        groups_apart, ///< then "Gesamtergebnis" with "Gruppen getrennt" ticked
        groups_added, ///< or unticked
        other_line,   ///< shows the other line of a Mitchell in the window that is open
        penalised,    ///< a penalty for pair 1 of the group, typed while the window stays open
    } kind;
    int durchgang;
    QString gruppe;
};

struct Presses {
    const char* name;
    GroupPlan plan; ///< Of every group in every session.
    int sessions;
    std::vector<QString> groups;
    std::vector<Press> presses;
    /// The winners of group A in the first session, whose award stands under the row of the window's group.
    bool winners_miss_the_last_session = false;
};

void PrintTo(const Presses& presses, std::ostream* out)
{
    *out << presses.name;
}

class OverallAward : public OverallResult, public testing::WithParamInterface<Presses> {
protected:
    /// A record by its row and member: its club points, place and percentage.
    using Records = std::map<std::pair<int, int>, std::tuple<int, int, double>>;

    Records records()
    {
        Records records;
        for (const ClubpunkteRow& record : data().clubpunkte().rows())
            records[{record.turnier_id, record.dbv_nr}] = {record.cps, record.platz, record.prozent};
        return records;
    }

    /// What each group's own award gives in every session: the lines of its ranking as it stands, with the percentage
    /// that a ranking under IMPs does not show.
    static Records session_awards(Tournament& tournament)
    {
        Records awards;
        for (Group* group : tournament.groups())
            for (const ErgebnisRow& line : Ranking(stored_ranking(*group).value()))
                for (const int member : {line.dbv_nr_s1, line.dbv_nr_s2})
                    if (member > 0 && line.gruppe == group->gruppe())
                        awards[{group->leader().turnierid(), member}] = {
                            line.cps, line.platz,
                            group->row().method() == Method::matchpoints ? line.prozent : rounded(line.prozlang, 1)};
        return awards;
    }

    /// Reverses the score of the group's first row, as a correction at its table would.
    void correct_a_score(Group& group)
    {
        const ResultRow first = group.results().front();
        group.session().results().change(first, [](ResultRow& row) { std::swap(row.resval_ns, row.resval_ew); });
    }

    /// Each session ends in another order, so that the overall awards differ from every session's own.
    static std::function<int(const ResultRow&)> order_of_session(int durchgang)
    {
        const auto key = [durchgang](int p_nummer) {
            switch (durchgang) {
            case 1:
                return p_nummer;
            case 2:
                return -p_nummer;
            default:
                return (p_nummer % 2) * 100 + p_nummer; // the even numbers first
            }
        };
        return [key](const ResultRow& row) { return 10 * (key(row.pairew) - key(row.pairns)); };
    }

    Tournament& play_every_session(const Presses& presses)
    {
        Tournament& tournament = open_started(presses.plan).tournament();
        for (int durchgang = 1; durchgang <= presses.sessions; ++durchgang)
            for (const QString& gruppe : presses.groups) {
                Group& group = durchgang == 1 && gruppe == "A"
                                   ? tournament.first_group()
                                   : start_group(tournament, durchgang, gruppe, presses.plan);
                if (presses.winners_miss_the_last_session && durchgang == presses.sessions && gruppe == "A")
                    group.session().teilnehm().change_where(
                        [](const TeilnehmRow& entrant) { return entrant.gruppe == "A" && entrant.p_nummer == 1; },
                        [](TeilnehmRow& entrant) {
                            entrant.name1 = "Neu, Nora";
                            entrant.name2 = "Neu, Nils";
                            entrant.dbv_nr_s1 = 90'010;
                            entrant.dbv_nr_s2 = 90'011;
                        });
                play_all_boards(group, order_of_session(durchgang));
            }
        for (Group* group : tournament.groups())
            startscoren(*group);
        return tournament;
    }
};

/// The window whose overall result a group's players hold, and that result as it was stored.
struct Holder {
    Group* window;
    Ranking overall;
};

// In the session where it is made, the overall award takes the place of the session's own award for every line of the
// overall list, whatever it is, and a later press in the same window replaces what an earlier one booked. Every other
// session keeps its own award, and a group keeps the overall award of its last press until "Ergebnis" is pressed for it
// in that session, whichever other windows are opened meanwhile. Its players' places and percentages are always those
// of the ranking as it stands, however often their field is scored again.
TEST_P(OverallAward, IsWhatTheLastPressForEachGroupGives)
{
    const Presses& script = GetParam();
    Tournament& tournament = play_every_session(script);
    ASSERT_EQ(records(), session_awards(tournament));

    std::map<QString, Holder> holders;
    for (const auto& [kind, durchgang, gruppe] : script.presses) {
        SCOPED_TRACE(testing::Message() << "pressed in " << durchgang << gruppe.toStdString() << " as " << kind);
        Group& window = *tournament.session(durchgang)->group(section_of(gruppe));
        if (kind == Press::penalised) {
            penalise(window, 1, 1, 100);
        } else if (kind == Press::other_line) {
            choose("ergebnis_p.optnsow", "OW");
        } else {
            if (kind == Press::corrected)
                correct_a_score(window);
            show_result(window);
            if (const auto held = holders.find(gruppe);
                held != holders.end() && &held->second.window->session() == &window.session())
                holders.erase(held);
        }
        if (kind == Press::groups_apart || kind == Press::groups_added) {
            const bool apart = kind == Press::groups_apart;
            if (is_visible("ergebnis_p.chkgetrennt") && is_checked("ergebnis_p.chkgetrennt") != apart)
                click("ergebnis_p.chkgetrennt");
            click("ergebnis_p.cmbgesamt");
            ASSERT_TRUE(is_visible("ergebnis_p.gesres"));
            std::erase_if(holders, [&](const auto& held) { return held.second.window == &window; });
            for (const QString& covered : apart ? std::vector{gruppe} : script.groups)
                holders[covered] = {&window, overall_of(window)};
        }

        Records expected = session_awards(tournament);
        for (const auto& [gruppe_held, holder] : holders) {
            Group& booked = *holder.window->session().group(section_of(gruppe_held));
            const auto plays_in = [](const Group& group, int member) {
                const std::vector<TeilnehmRow> entrants = group.entrants();
                return std::ranges::any_of(entrants, [&](const TeilnehmRow& entrant) {
                    return entrant.dbv_nr_s1 == member || entrant.dbv_nr_s2 == member;
                });
            };
            // A line that has not played the window's session stands under the window's own row, for as long as the
            // group that it played for in another session holds the list.
            const auto row_of = [&](int member) -> std::optional<int> {
                if (member <= 0)
                    return std::nullopt;
                if (plays_in(booked, member))
                    return booked.leader().turnierid();
                const bool absent = std::ranges::none_of(booked.session().groups(),
                                                         [&](const Group* group) { return plays_in(*group, member); });
                const bool of_group = std::ranges::any_of(tournament.sessions(), [&](const Session* session) {
                    const Group* own = session->group(booked.section());
                    return own && plays_in(*own, member);
                });
                if (absent && of_group)
                    return holder.window->leader().turnierid();
                return std::nullopt;
            };
            for (const ErgebnisRow& line : holder.overall)
                for (const int member : {line.dbv_nr_s1, line.dbv_nr_s2}) {
                    const std::optional<int> row = row_of(member);
                    if (!row)
                        continue;
                    if (const auto record = expected.find({*row, member}); record != expected.end())
                        std::get<0>(record->second) = line.cps; // with the place and percentage of the ranking
                    else if (line.cps > 0)
                        expected[{*row, member}] = {line.cps, line.platz, line.prozent};
                }
        }
        ASSERT_EQ(records(), expected);

        std::map<int, std::pair<int, int>> totals;
        for (const auto& [key, record] : expected) {
            totals[key.second].first += std::get<0>(record);
            ++totals[key.second].second;
        }
        for (const SpielerRow& player : tournament.spieler().rows())
            ASSERT_EQ(std::pair(player.cps, player.tage), totals[player.dbv_nr]) << player.dbv_nr;
    }
}

std::vector<Press> in_every_order_of_three_sessions()
{
    std::vector<Press> presses;
    std::array sessions{1, 2, 3};
    do {
        for (const int durchgang : sessions)
            presses.push_back({Press::groups_added, durchgang, "A"});
    } while (std::ranges::next_permutation(sessions).found);
    return presses;
}

INSTANTIATE_TEST_SUITE_P(
    , OverallAward,
    testing::Values(
        Presses{"EachOfThreeSessionsInEveryOrder", eight_pairs, 3, {"A"}, in_every_order_of_three_sessions()},
        Presses{"GroupsAddedUpThenApart",
                eight_pairs,
                3,
                {"A", "B"},
                {{Press::groups_added, 3, "A"},
                 {Press::groups_apart, 3, "A"},
                 {Press::groups_apart, 3, "B"},
                 {Press::groups_added, 2, "B"},
                 {Press::ergebnis, 2, "A"},
                 {Press::groups_apart, 3, "A"},
                 {Press::groups_added, 1, "B"}}},
        Presses{"SharedBoardsApartInTheLastSession",
                {.dbl_boards = true},
                3,
                {"A", "B"},
                {{Press::groups_added, 3, "A"},
                 {Press::groups_apart, 3, "B"},
                 {Press::groups_apart, 3, "A"},
                 {Press::ergebnis, 3, "B"},
                 {Press::groups_apart, 3, "B"},
                 {Press::ergebnis, 3, "A"},
                 {Press::groups_apart, 2, "A"},
                 {Press::ergebnis, 3, "B"}}},
        Presses{"SharedBoardsWithWinnersMissingTheLastSession",
                {.dbl_boards = true},
                2,
                {"A", "B"},
                {{Press::groups_apart, 2, "A"},
                 {Press::groups_apart, 2, "B"},
                 {Press::ergebnis, 2, "A"},
                 {Press::groups_added, 2, "B"},
                 {Press::ergebnis, 2, "B"},
                 {Press::groups_added, 2, "A"},
                 {Press::ergebnis, 2, "A"}},
                true},
        Presses{"SharedBoardsScoredAgainAfterAnOverallResult",
                {.entrants = 8, .runden = 7, .bpr = 4, .dbl_boards = true},
                3,
                {"A", "B"},
                {{Press::groups_apart, 2, "B"},
                 {Press::corrected, 2, "A"},
                 {Press::groups_apart, 2, "A"},
                 {Press::corrected, 2, "B"},
                 {Press::groups_added, 3, "A"},
                 {Press::corrected, 3, "B"}}},
        Presses{"AnIndividualOnSharedBoardsScoredAgain",
                {.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7, .dbl_boards = true},
                2,
                {"A", "B"},
                {{Press::groups_apart, 2, "A"}, {Press::corrected, 2, "B"}}},
        Presses{"MitchellShowingTheOtherLine",
                {.entrants = 14, .movement = "Mitchell", .runden = 7},
                2,
                {"A"},
                {{Press::groups_added, 2, "A"},
                 {Press::penalised, 2, "A"},
                 {Press::other_line, 2, "A"},
                 {Press::ergebnis, 2, "A"}}},
        Presses{"Imps",
                {.method = Method::cross_imps},
                2,
                {"A", "B"},
                {{Press::groups_apart, 1, "A"}, {Press::groups_apart, 2, "B"}, {Press::groups_apart, 2, "A"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Groups on shared boards, each added up on its own, hold an overall award each, though both are booked under group A,
// and group A keeps its own award of the other session.
TEST_F(OverallResult, KeepsTheOverallAwardOfEachGroupApartOnSharedBoards)
{
    const GroupPlan shared{.dbl_boards = true};
    Tournament& tournament = open_played(shared).tournament();
    played(tournament, 1, "B", shared);
    play_in_reverse(tournament, "A", shared);
    play_in_reverse(tournament, "B", shared);
    for (Group* group : tournament.groups())
        startscoren(*group);
    const std::vector windows{tournament.session(1)->group(2), tournament.session(2)->group(1)};
    for (Group* window : windows) {
        show_result(*window);
        click("ergebnis_p.chkgetrennt");
        click("ergebnis_p.cmbgesamt");
    }

    const auto cps_under = [this](const Group& window, int member) {
        const std::vector<ClubpunkteRow> records = records_of(member);
        const auto booked =
            std::ranges::find(records, window.session().first_group().turnierid(), &ClubpunkteRow::turnier_id);
        return booked == records.end() ? -1 : booked->cps;
    };
    std::vector<std::pair<Group*, ErgebnisRow>> awards;
    for (Group* window : windows)
        for (const ErgebnisRow& line : overall_of(*window))
            if (line.cps > 0) // which alone are booked
                awards.emplace_back(window, line);
    for (const ErgebnisRow& line : Ranking(stored_ranking(*windows[0]).value()))
        if (line.gruppe == "A")
            awards.emplace_back(windows[0], line);
    for (const auto& [window, line] : awards)
        EXPECT_EQ(cps_under(*window, line.dbv_nr_s1), line.cps) << line.paar.toStdString();
}

struct ImpForm {
    const char* name;
    Method method;
    /// The comparisons that an entrant's IMPs on a board are made of, in a field of this top.
    int (*comparisons)(int top);
};

void PrintTo(const ImpForm& form, std::ostream* out)
{
    *out << form.name;
}

class OverallUnderImps : public OverallResult, public testing::WithParamInterface<ImpForm> {};

// Groups of 8 and 6 pairs are added up. An entrant who makes the same IMPs a board under Butler, or the same IMPs a
// comparison under cross-IMPs, in every session holds its place among the others whatever the size of its group.
TEST_P(OverallUnderImps, RanksByWhatAnEntrantMakesOfABoard)
{
    const ImpForm& form = GetParam();
    // By group and in the order of the numbers. A2 makes a little more of a board than B1, A4 more than B2.
    const std::map<QString, std::vector<double>> rates{{"A", {1.9, 1.07, 0.4, 1.5, -0.5, -0.8, -1.0, -1.47}},
                                                       {"B", {1.05, 1.2, -0.1, -0.3, -0.6, -0.55}}};
    const GroupPlan eight{.entrants = 8, .runden = 7, .bpr = 4, .method = form.method};
    const GroupPlan six{.entrants = 6, .runden = 5, .bpr = 4, .method = form.method};
    Tournament& tournament = open_played(eight).tournament();
    played(tournament, 1, "B", six);
    played(tournament, 2, "A", eight);
    played(tournament, 2, "B", six);

    // Scores the group, and then gives its entrants their rates.
    const auto ranked = [&](Group& group) {
        startscoren(group);
        const int top = group.row().maxmps;
        const std::vector<double>& rate = rates.at(group.gruppe());
        data()
            .open_dat<ErgebnisRow>(data().turniere(), group.dbres())
            ->change_where([](const ErgebnisRow&) { return true; },
                           [&](ErgebnisRow& line) {
                               line.punkte = rate.at(line.paarnr - 1) * form.comparisons(top) * line.zahl;
                               line.prozlang = line.punkte / top / line.zahl * 100;
                           });
    };
    std::vector<std::pair<double, QString>> expected;
    for (Group* group : tournament.session(1)->groups()) {
        ranked(*group);
        for (const ErgebnisRow& line : Ranking(stored_ranking(*group).value()))
            expected.emplace_back(rates.at(group->gruppe()).at(line.paarnr - 1), line.paar);
    }
    std::ranges::sort(expected, std::greater());
    QStringList order;
    for (const auto& [rate, paar] : expected)
        order << paar;

    Group& window = *tournament.session(2)->group(1);
    show_result(window);
    for (Group* group : tournament.session(2)->groups())
        ranked(*group);
    if (is_checked("ergebnis_p.chkgetrennt"))
        click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");
    EXPECT_EQ(grid_column("ergebnis_p.gesres", "Paar"), order);
    const QStringList cps = grid_column("ergebnis_p.gesres", "CPs");
    std::vector<int> awards;
    std::ranges::transform(cps, std::back_inserter(awards), [](const QString& text) { return text.toInt(); });
    EXPECT_TRUE(std::ranges::is_sorted(awards, std::greater())) << cps.join(' ').toStdString();
    EXPECT_GT(awards.front(), 0);
    const QString printout = printed("cmb_drucken");
    qsizetype at = 0;
    for (const QString& paar : order) {
        at = printout.indexOf(paar, at);
        ASSERT_GE(at, 0) << paar.toStdString() << " is not printed in its place";
    }

    dialogs.expect_file(std::nullopt);
    click("ergebnis_p.cmbhomepage");
    static const QRegularExpression sent_name(R"(\('[-\d]+','([^']*)',)");
    QStringList sent;
    for (const QRegularExpressionMatch& row : sent_name.globalMatch(lines_of("export.sql").at(8)))
        sent << row.captured(1);
    EXPECT_EQ(sent, order);
}

INSTANTIATE_TEST_SUITE_P(, OverallUnderImps,
                         testing::Values(ImpForm{"Butler", Method::butler, [](int) { return 1; }},
                                         ImpForm{"CrossImps", Method::cross_imps, [](int top) { return top / 2; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two lines of a Mitchell ranked apart in each session are added up as one list, which is awarded on the scale of
// the lines of its field.
TEST_F(OverallResult, RanksBothLinesOfAMitchellAsOneList)
{
    const GroupPlan plan{.entrants = 14, .movement = "Mitchell", .runden = 7};
    Group& first = open_played(plan);
    Group& second = played(first.tournament(), 2, "A", plan);
    show_result(second);
    for (Group* group : {&first, &second}) {
        startscoren(*group);
        const int top = group->row().maxmps;
        // Pair by pair, East-West a little above North-South.
        data()
            .open_dat<ErgebnisRow>(data().turniere(), group->dbres())
            ->change_where([](const ErgebnisRow&) { return true; },
                           [&](ErgebnisRow& line) {
                               line.prozlang = 40 + 2 * (line.paarnr % 100) + (line.paarnr > 100 ? 1 : 0);
                               line.punkte = line.prozlang / 100 * top * line.zahl;
                           });
    }
    click("ergebnis_p.cmbgesamt");

    const QString grid = "ergebnis_p.gesres";
    QStringList places;
    QStringList cps;
    const std::vector<int> scale = cpsli(ClubPointScale::mitchell, 7);
    for (int place = 1; place <= 14; ++place) {
        places << QString::number(place);
        const int points = place <= std::ssize(scale) ? scale[place - 1] : 0;
        cps << (points > 0 ? QString::number(points) : QString());
    }
    EXPECT_EQ(grid_column(grid, "Platz"), places);
    EXPECT_EQ(grid_column(grid, "CPs"), cps);
    EXPECT_THAT(grid_column(grid, "Paar").mid(0, 2), ElementsAre(HasText("ErsterA107"), HasText("ErsterA7,")));
}

TEST_F(OverallResult, ShowsAndSendsNoPercentageUnderImps)
{
    const GroupPlan plan{.method = Method::cross_imps};
    Group& first = open_played(plan);
    Group& second = played(first.tournament(), 2, "A", plan);
    startscoren(first);
    show_result(second);
    click("ergebnis_p.cmbgesamt");
    EXPECT_THAT(grid_row("ergebnis_p.gesres", 0), SizeIs(6));
    EXPECT_THAT(grid_column("ergebnis_p.gesres", "IMPs"), Each(Not(QString())));
    EXPECT_THAT(grid_column("ergebnis_p.gesres", "Platz"), ElementsAre("1", "2", "3", "4", "5", "6"));
    screenshot("ergebnis_p", "ergebnis_p_gesamt_imps");
    EXPECT_THAT(Ranking(results::rank_overall(second, OverallField::own_group).value()),
                Each(Field(&ErgebnisRow::prozent, -1)));
    EXPECT_GT(records_of(member_number(1)).at(0).prozent, 0) << "the records keep the percentage of the IMPs";

    dialogs.expect_file(std::nullopt);
    click("ergebnis_p.cmbhomepage");
    const QString ranking = lines_of("export.sql").at(8);
    EXPECT_EQ(ranking.count(",-1.0,"), 6) << qPrintable(ranking);
}

TEST_F(OverallResult, CountsEveryPairOnceOnSharedBoardsAndBooksUnderGroupA)
{
    const GroupPlan shared{.dbl_boards = true};
    Tournament& tournament = open_played(shared).tournament();
    Group& first_b = played(tournament, 1, "B", shared);
    Group& second_a = played(tournament, 2, "A", shared);
    Group& second_b = played(tournament, 2, "B", shared);
    startscoren(first_b);
    startscoren(second_a);
    show_result(second_b);
    EXPECT_FALSE(is_checked("ergebnis_p.chkgetrennt"));

    click("ergebnis_p.cmbgesamt");
    EXPECT_THAT(grid_column("ergebnis_p.gesres", "Runden"), AllOf(SizeIs(12), Each("10")));
    EXPECT_THAT(records_of(member_number(1, 2)),
                testing::UnorderedElementsAre(Field(&ClubpunkteRow::turnier_id, tournament.zumturnier()),
                                              Field(&ClubpunkteRow::turnier_id, second_a.turnierid())));

    click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");
    EXPECT_THAT(grid_column("ergebnis_p.gesres", "Paar"), AllOf(SizeIs(6), Each(HasText("ErsterB"))));
}

TEST_F(OverallResult, MatchesARankingLineWithExactlyOneEntrant)
{
    const GroupPlan plan{.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7};
    Group& first = open_played(plan);
    Group& second = played(first.tournament(), 2, "A", plan);
    for (Group* group : {&first, &second}) {
        rename(*group, 1, "Meier, Janina", "");
        rename(*group, 2, "Meier, Jan", "");
        startscoren(*group);
    }
    rename(first, 3, "Renamed, After The Run", "");

    const Ranking overall = results::rank_overall(second, OverallField::all_groups).value();
    EXPECT_THAT(overall, AllOf(SizeIs(8), Each(Field(&ErgebnisRow::zahl, 28))));
    EXPECT_EQ(std::ranges::find(overall, "Meier, Jan", &ErgebnisRow::paar)->dbv_nr_s1, member_number(2));
}

// The winners of the first session miss the second, from whose window the overall result is made: their award there
// comes from the overall list, the others' places from the session's. On the federation form each pair holds its own
// place alone, and the newcomers who won the second session share nothing with the overall winners.
TEST_F(OverallResult, PlacesAPairThatMissedTheSessionOfItsOverallAwardAlone)
{
    Group& first = open_played(eight_pairs);
    Group& second = start_group(first.tournament(), 2, "A", eight_pairs);
    second.session().teilnehm().change_where([](const TeilnehmRow& entrant) { return entrant.p_nummer == 1; },
                                             [](TeilnehmRow& entrant) {
                                                 entrant.name1 = "Neu, Nora";
                                                 entrant.name2 = "Neu, Nils";
                                                 entrant.dbv_nr_s1 = 90'010;
                                                 entrant.dbv_nr_s2 = 90'011;
                                             });
    play_all_boards(second);
    for (Group* group : {&first, &second})
        group->end_play();
    show_result(second);
    rank_with(first, {70, 50, 50, 50, 45, 45, 45, 45});
    rank_with(second, {60, 55, 50, 50, 45, 45, 40, 40});
    click("ergebnis_p.cmbgesamt");
    ASSERT_THAT(grid_column("ergebnis_p.gesres", "Platz"), ElementsAre("1", "2", "3", "4", "4", "6", "6", "8", "8"));

    // The newcomers are in no player list, and so not on the form; the others keep their places of the session.
    EXPECT_EQ(places_on_the_form(second), (std::map<int, QString>{{member_number(1), "1"},
                                                                  {member_number(1) + 1, "1"},
                                                                  {member_number(2), "2"},
                                                                  {member_number(2) + 1, "2"},
                                                                  {member_number(3), "3"},
                                                                  {member_number(3) + 1, "3"},
                                                                  {member_number(4), "4"},
                                                                  {member_number(4) + 1, "4"}}));
}

/// The pair wins every board that it plays, and the others pass it out.
std::function<int(const ResultRow&)> pair_wins(int p_nummer)
{
    return [p_nummer](const ResultRow& row) {
        return row.pairns == p_nummer ? 1430 : row.pairew == p_nummer ? -1430 : 0;
    };
}

// Groups on shared boards each make their own overall list in the second session, whose winners, who missed that
// session, are both booked under group A's row. On the form each holds the first place of its own list alone.
TEST_F(OverallResult, TheWinnersOfTwoOverallListsOnSharedBoardsShareNoPlaceOnTheForm)
{
    const GroupPlan shared{.entrants = 8, .runden = 7, .bpr = 4, .dbl_boards = true};
    Tournament& tournament = open_played(shared).tournament();
    played(tournament, 1, "B", shared);
    for (const QString gruppe : {"A", "B"}) {
        Group& group = start_group(tournament, 2, gruppe, shared);
        group.session().teilnehm().change_where(
            [&](const TeilnehmRow& entrant) { return entrant.gruppe == gruppe && entrant.p_nummer == 1; },
            [&](TeilnehmRow& entrant) {
                entrant.name1 = "Neu" + gruppe + ", Nora";
                entrant.name2 = "Neu" + gruppe + ", Nils";
                entrant.dbv_nr_s1 = 90'010 + 100 * section_of(gruppe);
                entrant.dbv_nr_s2 = entrant.dbv_nr_s1 + 1;
            });
        play_all_boards(group, pair_wins(8));
    }
    for (Group* group : tournament.groups()) {
        group->end_play();
        startscoren(*group);
    }
    for (const int section : {1, 2}) {
        Group& window = *tournament.session(2)->group(section);
        show_result(window);
        click("ergebnis_p.chkgetrennt");
        ASSERT_TRUE(is_checked("ergebnis_p.chkgetrennt"));
        click("ergebnis_p.cmbgesamt");
        const Ranking overall = overall_of(window);
        ASSERT_EQ(overall.front().dbv_nr_s1, member_number(1, section));
        ASSERT_EQ(std::pair(overall.at(0).platz, overall.at(1).platz), std::pair(1, 2));
    }

    const std::map<int, QString> form = places_on_the_form(tournament.session(2)->first_group());
    for (const int section : {1, 2})
        for (const int member : {member_number(1, section), member_number(1, section) + 1}) {
            const auto place = form.find(member);
            ASSERT_NE(place, form.end()) << member;
            EXPECT_EQ(place->second, "1") << member;
        }
}

// Groups apart. Pair 2 wins the first session of each group; in the second it plays in the other group, and pair 8
// wins. Each group's overall list, made in its window, has its pair 2 first alone, booked under the group's row beside
// its session ranking: there each holds a first place of its own list.
TEST_F(OverallResult, APairThatPlaysInAnotherGroupHoldsItsPlaceInTheOverallListOnTheForm)
{
    Tournament& tournament = open_started(eight_pairs).tournament();
    play_all_boards(tournament.first_group(), pair_wins(2));
    play_all_boards(start_group(tournament, 1, "B", eight_pairs), pair_wins(2));
    for (const QString gruppe : {"A", "B"})
        start_group(tournament, 2, gruppe, eight_pairs);
    Session& second = *tournament.session(2);
    std::map<QString, TeilnehmRow> pair_two;
    for (const TeilnehmRow& entrant : second.teilnehm().rows())
        if (entrant.p_nummer == 2)
            pair_two[entrant.gruppe] = entrant;
    second.teilnehm().change_where([](const TeilnehmRow& entrant) { return entrant.p_nummer == 2; },
                                   [&](TeilnehmRow& entrant) {
                                       const TeilnehmRow& other = pair_two.at(entrant.gruppe == "A" ? "B" : "A");
                                       std::tie(entrant.name1, entrant.name2, entrant.dbv_nr_s1, entrant.dbv_nr_s2) =
                                           std::tuple(other.name1, other.name2, other.dbv_nr_s1, other.dbv_nr_s2);
                                   });
    for (Group* group : second.groups())
        play_all_boards(*group, pair_wins(8));
    for (Group* group : tournament.groups()) {
        group->end_play();
        startscoren(*group);
    }

    for (const int section : {1, 2}) {
        SCOPED_TRACE(section);
        Group& window = *second.group(section);
        ASSERT_EQ(Ranking(stored_ranking(window).value()).front().paarnr, 8);
        show_result(window);
        ASSERT_TRUE(is_checked("ergebnis_p.chkgetrennt"));
        click("ergebnis_p.cmbgesamt");
        const Ranking overall = overall_of(window);
        ASSERT_EQ(overall.front().dbv_nr_s1, member_number(2, section));
        ASSERT_EQ(std::pair(overall.at(0).platz, overall.at(1).platz), std::pair(1, 2));

        const std::map<int, QString> form = places_on_the_form(window);
        for (const int first : {member_number(2, section), member_number(8, section)})
            for (const int member : {first, first + 1}) {
                const auto place = form.find(member);
                ASSERT_NE(place, form.end()) << member;
                EXPECT_EQ(place->second, "1") << member;
            }
    }
}

// Group B of the second session holds its own overall result. A correction in group A, after a restart, scores the
// shared field again: B's players keep their overall club points, and every pair has its place of the new ranking on
// the federation form, held alone where no other pair of the ranking shares it.
TEST_F(OverallResult, TheHoldersOfAnOverallAwardOnSharedBoardsTakeTheirPlacesFromTheLatestRanking)
{
    const GroupPlan shared{.entrants = 8, .runden = 7, .bpr = 4, .dbl_boards = true};
    // Distinct strengths in both groups, so that the corrected field has no ties.
    const std::map<QString, std::array<int, 8>> strengths{{"A", {2, 10, 18, 6, 24, 16, 14, 4}},
                                                          {"B", {8, 16, 12, 20, 22, 0, 28, 30}}};
    Tournament& tournament = open_started(shared).tournament();
    for (int durchgang = 1; durchgang <= 3; ++durchgang)
        for (const QString gruppe : {"A", "B"}) {
            Group& group = durchgang == 1 && gruppe == "A" ? tournament.first_group()
                                                           : start_group(tournament, durchgang, gruppe, shared);
            const std::array<int, 8>& strength = strengths.at(gruppe);
            play_all_boards(group, [&](const ResultRow& row) {
                return 10 * (strength.at(row.pairns - 1) - strength.at(row.pairew - 1));
            });
            group.end_play();
        }
    for (Group* group : tournament.groups())
        startscoren(*group);
    show_result(*tournament.session(2)->group(2));
    click("ergebnis_p.chkgetrennt");
    ASSERT_TRUE(is_checked("ergebnis_p.chkgetrennt"));
    click("ergebnis_p.cmbgesamt");

    // After a restart, pair 6 of group A gets the top on a board it lost to pair 5.
    restart();
    application().continue_newest_tournament();
    Group& second_a = *application().tournament()->session(2)->group(1);
    Group& second_b = *application().tournament()->session(2)->group(2);
    const Ranking before = stored_ranking(second_a).value();
    const std::vector<ResultRow> rows = second_a.results();
    const ResultRow corrected = *std::ranges::find_if(rows, [](const ResultRow& row) {
        return std::minmax({row.pairns, row.pairew}) == std::pair(5, 6);
    });
    second_a.session().results().change(corrected, [](ResultRow& row) {
        row.resval_ns = row.pairns == 6 ? 2000 : -2000;
        row.resval_ew = -row.resval_ns;
    });
    show_result(second_a);
    const Ranking after = stored_ranking(second_a).value();
    const auto places_of_b = [](const Ranking& ranking) {
        std::map<QString, int> places;
        for (const ErgebnisRow& line : ranking)
            if (line.gruppe == "B")
                places[line.paar] = line.platz;
        return places;
    };
    ASSERT_NE(places_of_b(before), places_of_b(after)) << "the correction moves pairs of group B";

    // The form writes the players who have club points there: B's by its overall result, A's by the session's.
    const Ranking overall = overall_of(second_b);
    const auto cps_of = [&overall](const ErgebnisRow& line) {
        return line.gruppe == "B" ? std::ranges::find(overall, line.paar, &ErgebnisRow::paar)->cps : line.cps;
    };
    std::map<int, QString> expected;
    for (const ErgebnisRow& line : after) {
        ASSERT_EQ(std::ranges::count(after, line.platz, &ErgebnisRow::platz), 1) << line.platz;
        if (cps_of(line) > 0)
            for (const int member : {line.dbv_nr_s1, line.dbv_nr_s2})
                expected[member] = QString::number(line.platz);
    }
    EXPECT_EQ(places_on_the_form(second_a), expected);
}

struct SharedField {
    const char* name;
    GroupPlan plan;
};

void PrintTo(const SharedField& field, std::ostream* out)
{
    *out << field.name;
}

class HoldersOnSharedBoards : public OverallResult, public testing::WithParamInterface<SharedField> {};

INSTANTIATE_TEST_SUITE_P(
    , HoldersOnSharedBoards,
    testing::Values(
        SharedField{"BothLinesOfAMitchell",
                    {.entrants = 8, .movement = "Mitchell", .runden = 4, .bpr = 4, .dbl_boards = true}},
        SharedField{
            "Individual",
            {.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7, .bpr = 4, .dbl_boards = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The holders of an overall award take place and percentage from a later run of the shared field in every form of it:
// the two lines of a Mitchell, each its own list on the form, and an individual; a penalty moves them as a correction
// does.
TEST_P(HoldersOnSharedBoards, TakeThePlacesAndPercentagesOfTheLatestRanking)
{
    const GroupPlan shared = GetParam().plan;
    const std::map<QString, std::array<int, 8>> strengths{{"A", {2, 10, 18, 6, 24, 16, 14, 4}},
                                                          {"B", {8, 16, 12, 20, 22, 0, 28, 30}}};
    Tournament& tournament = open_started(shared).tournament();
    for (int durchgang = 1; durchgang <= 2; ++durchgang)
        for (const QString gruppe : {"A", "B"}) {
            Group& group = durchgang == 1 && gruppe == "A" ? tournament.first_group()
                                                           : start_group(tournament, durchgang, gruppe, shared);
            const std::array<int, 8>& strength = strengths.at(gruppe);
            const auto of = [&](int entrant) { return strength.at((entrant - 1) % 8); };
            play_all_boards(group, [&](const ResultRow& row) {
                return shared.form == Form::individual ? 10 * (of(row.n) + of(row.s) - of(row.e) - of(row.w))
                                                       : 10 * (of(row.pairns) - of(row.pairew));
            });
            group.end_play();
        }
    for (Group* group : tournament.groups())
        startscoren(*group);
    Group& second_a = *tournament.session(2)->group(1);
    Group& second_b = *tournament.session(2)->group(2);
    show_result(second_b);
    click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");
    close_window("ergebnis_p");
    const auto places_of_b = [&second_a] {
        std::map<QString, int> places;
        const Ranking ranking = stored_ranking(second_a).value();
        for (const ErgebnisRow& line : ranking)
            if (line.gruppe == "B")
                places[line.paar] = line.platz;
        return places;
    };
    const std::map<QString, int> before = places_of_b();
    // A penalty in the group that holds the award, and a correction in the other, both scored by A's run.
    penalise(second_b, 2, 1, 100);
    second_a.session().results().change(second_a.results().front(), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    show_result(second_a);
    ASSERT_NE(places_of_b(), before);
    const Ranking after = stored_ranking(second_a).value();
    const Ranking overall = overall_of(second_b);
    for (const ErgebnisRow& line : after)
        for (const int member : {line.dbv_nr_s1, line.dbv_nr_s2}) {
            if (member <= 0)
                continue;
            const std::vector<ClubpunkteRow> records = records_of(member);
            const auto booked = std::ranges::find(records, second_a.turnierid(), &ClubpunkteRow::turnier_id);
            ASSERT_NE(booked, records.end()) << member;
            EXPECT_EQ(booked->platz, line.platz) << member;
            EXPECT_NEAR(booked->prozent, line.prozent, 0.05) << member;
            const auto held = std::ranges::find_if(
                overall, [&](const ErgebnisRow& o) { return o.dbv_nr_s1 == member || o.dbv_nr_s2 == member; });
            EXPECT_EQ(booked->cps, line.gruppe == "B" ? (held == overall.end() ? 0 : held->cps) : line.cps) << member;
        }
    // The form writes the players who have club points there, each at the place of the ranking in its list.
    std::map<int, QString> expected;
    for (const ClubpunkteRow& record : data().clubpunkte().rows())
        if (record.turnier_id == second_a.turnierid() && record.cps > 0)
            expected[record.dbv_nr] = QString::number(record.platz);
    std::map<int, QString> form = places_on_the_form(second_a);
    for (auto& [member, place] : form)
        place = place.split('.').front();
    EXPECT_EQ(form, expected);
}

// The overall result that a group's award comes from tells a run of the shared field whose awards to keep, and a run of
// a group added up in another group's window whose awards to take back. Damaged, it keeps no "Ergebnis" from its
// window, and each award stays or goes back as it would with a sound one.
TEST_F(OverallResult, ADamagedOverallResultKeepsNoRunFromItsWindowAndChangesNoAward)
{
    const GroupPlan shared{.dbl_boards = true};
    Tournament& tournament = open_played(shared).tournament();
    played(tournament, 1, "B", shared);
    Group& second_a = played(tournament, 2, "A", shared);
    Group& second_b = played(tournament, 2, "B", shared);
    for (Group* group : tournament.groups())
        startscoren(*group);
    show_result(second_b);
    click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");
    close_window("ergebnis_p");
    const std::vector<ClubpunkteRow> booked = data().clubpunkte().rows().to_vector();
    const QString overall = data().turniere() + second_b.dbges() + ".dbf";
    const QByteArray sound = platform::read_file(overall);
    for (const auto& [what, damaged] :
         {std::pair("cut inside its header", sound.first(40)), {"overwritten", QByteArray(sound.size(), '7')}}) {
        platform::write_file_atomically(overall, damaged);
        show_result(second_a);
        EXPECT_TRUE(is_open("ergebnis_p")) << what;
        EXPECT_THAT(data().clubpunkte().rows().to_vector(), testing::UnorderedElementsAreArray(booked)) << what;
        close_window("ergebnis_p");
    }

    // Group B of a tournament without shared boards, added up in group A's window, gets its session award back.
    Tournament& apart = open_played().tournament();
    played(apart, 1, "B");
    Group& window = played(apart, 2, "A");
    Group& added = played(apart, 2, "B");
    for (Group* group : apart.groups())
        startscoren(*group);
    show_result(window);
    if (is_checked("ergebnis_p.chkgetrennt"))
        click("ergebnis_p.chkgetrennt");
    click("ergebnis_p.cmbgesamt");
    close_window("ergebnis_p");
    ASSERT_EQ(added.row().overall_by, "A");
    platform::write_file_atomically(data().turniere() + window.dbges() + ".dbf", "7777777");
    show_result(added);
    EXPECT_TRUE(is_open("ergebnis_p"));
    const Ranking given_back = stored_ranking(added).value();
    for (const ErgebnisRow& line : given_back) {
        const std::vector<ClubpunkteRow> records = records_of(line.dbv_nr_s1);
        const auto own = std::ranges::find(records, added.turnierid(), &ClubpunkteRow::turnier_id);
        ASSERT_NE(own, records.end()) << line.paar.toStdString();
        EXPECT_EQ(own->cps, line.cps) << line.paar.toStdString();
    }

    // A pair of group B that missed the first session holds its award of group A's window there, which "Ergebnis" in
    // A gives A alone back; the list that names the pair is damaged or gone.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "overwritten");
        move_to_new_computer();
        Tournament& missed = open_played(eight_pairs).tournament();
        Group& first_b = start_group(missed, 1, "B", eight_pairs);
        rename(first_b, 1, "Neu, Nora", "Neu, Nils");
        first_b.session().teilnehm().change_where(
            [](const TeilnehmRow& entrant) { return entrant.gruppe == "B" && entrant.p_nummer == 1; },
            [](TeilnehmRow& entrant) { entrant.dbv_nr_s1 = entrant.dbv_nr_s2 = 0; });
        play_all_boards(first_b);
        played(missed, 2, "A", eight_pairs);
        played(missed, 2, "B", eight_pairs);
        for (Group* group : missed.groups())
            startscoren(*group);
        Group& first_a = missed.first_group();
        show_result(first_a);
        if (is_checked("ergebnis_p.chkgetrennt"))
            click("ergebnis_p.chkgetrennt");
        click("ergebnis_p.cmbgesamt");
        const int absentee = member_number(1, 2);
        const std::vector<ClubpunkteRow> held = records_of(absentee);
        ASSERT_THAT(held, Contains(Field(&ClubpunkteRow::turnier_id, first_a.turnierid())));
        close_window("ergebnis_p");
        const QString list = data().turniere() + first_a.dbges() + ".dbf";
        if (gone)
            QFile::remove(list);
        else
            platform::write_file_atomically(list, QByteArray(platform::read_file(list).size(), '7'));
        show_result(first_a);
        EXPECT_THAT(records_of(absentee), testing::UnorderedElementsAreArray(held));
    }
}

// A penalty typed after the overall result counts once its session is scored again: "Ergebnis" gives the session's
// award back with the penalty in it, and the next "Gesamtergebnis" ranks the penalised pair from there, and books the
// new list in place of the old.
TEST_F(OverallResult, APenaltyTypedAfterTheOverallResultCountsFromTheNextRunOn)
{
    Group& first = open_played(eight_pairs);
    Group& second = played(first.tournament(), 2, "A", eight_pairs);
    startscoren(first);
    show_result(second);
    click("ergebnis_p.cmbgesamt");
    const QString winners = overall_of(second).front().paar;
    ASSERT_THAT(winners, HasText("ErsterA1,"));

    for (int board = 1; board <= 28; ++board)
        penalise(second, 1, board, 100);
    show_result(second);
    const Ranking session = stored_ranking(second).value();
    EXPECT_EQ(session.back().paarnr, 1);
    for (const int member : {member_number(1), member_number(8)}) {
        const std::vector<ClubpunkteRow> records = records_of(member);
        const auto own = std::ranges::find(records, second.turnierid(), &ClubpunkteRow::turnier_id);
        ASSERT_NE(own, records.end());
        EXPECT_EQ(own->cps, std::ranges::find(session, own->platz, &ErgebnisRow::platz)->cps) << member;
    }

    click("ergebnis_p.cmbgesamt");
    const Ranking overall = overall_of(second);
    EXPECT_NE(overall.front().paar, winners);
    const Ranking own_award = stored_ranking(first).value();
    std::map<int, int> totals;
    for (const auto& [window, ranking] : {std::pair(&first, own_award), {&second, overall}})
        for (const ErgebnisRow& line : ranking)
            for (const int member : {line.dbv_nr_s1, line.dbv_nr_s2}) {
                const std::vector<ClubpunkteRow> records = records_of(member);
                const auto booked = std::ranges::find(records, window->turnierid(), &ClubpunkteRow::turnier_id);
                ASSERT_NE(booked, records.end()) << line.paar.toStdString();
                EXPECT_EQ(booked->cps, line.cps) << line.paar.toStdString() << " in " << window->session().durchgang();
                totals[member] += line.cps;
            }
    for (const SpielerRow& player : first.tournament().spieler().rows()) {
        if (totals.contains(player.dbv_nr)) {
            EXPECT_EQ(player.cps, totals[player.dbv_nr]) << player.dbv_nr;
        }
    }
}

// Groups A and B apart; pair 2 of B plays the first session only. In the second, A's window makes A's own list, and
// then that of both groups, which gives the absent pair an award under A's row. A list that cannot be written books
// nothing. Once it is booked, an older list's file put back changes no award: "Ergebnis" for A leaves the pair's, as B
// still holds the list, and "Ergebnis" for B, which gives B its own award back, takes it away.
TEST_F(OverallResult, AnAwardFollowsWhatWasBookedAndNotTheListOnTheDisk)
{
    enum Then { list_unwritable, ergebnis_for_a, ergebnis_for_b };
    for (const Then then : {list_unwritable, ergebnis_for_a, ergebnis_for_b}) {
        SCOPED_TRACE(testing::Message() << "then " << then);
        Tournament& tournament = open_played(eight_pairs).tournament();
        played(tournament, 1, "B", eight_pairs);
        Group& window = played(tournament, 2, "A", eight_pairs);
        Group& second_b = start_group(tournament, 2, "B", eight_pairs);
        second_b.session().teilnehm().change_where(
            [](const TeilnehmRow& entrant) { return entrant.gruppe == "B" && entrant.p_nummer == 2; },
            [](TeilnehmRow& entrant) {
                entrant.name1 = "Neu, Nora";
                entrant.name2 = "Neu, Nils";
                entrant.dbv_nr_s1 = 90'020;
                entrant.dbv_nr_s2 = 90'021;
            });
        play_all_boards(second_b);
        for (Group* group : tournament.groups())
            startscoren(*group);
        const int absentee = member_number(2, 2);
        const auto held_under_window = [&] {
            const std::vector<ClubpunkteRow> records = records_of(absentee);
            const auto held = std::ranges::find(records, window.turnierid(), &ClubpunkteRow::turnier_id);
            return held == records.end() ? -1 : held->cps;
        };

        show_result(window);
        ASSERT_TRUE(is_checked("ergebnis_p.chkgetrennt"));
        click("ergebnis_p.cmbgesamt");
        const QString list = data().turniere() + window.dbges() + ".dbf";
        const QByteArray own_list = platform::read_file(list);
        const std::vector<ClubpunkteRow> own_booked = data().clubpunkte().rows().to_vector();
        click("ergebnis_p.chkgetrennt");
        if (then == list_unwritable) {
            QFile::remove(list);
            ASSERT_TRUE(QDir().mkdir(list));
            bool refused = false;
            when_modal("senderror", [&refused] {
                refused = true;
                click("senderror.cmbignore");
            });
            click("ergebnis_p.cmbgesamt");
            EXPECT_TRUE(refused);
            EXPECT_THAT(data().clubpunkte().rows().to_vector(), testing::UnorderedElementsAreArray(own_booked));
            EXPECT_EQ(second_b.row().overall_by, "");
            QDir().rmdir(list);
            move_to_new_computer();
            continue;
        }
        click("ergebnis_p.cmbgesamt");
        ASSERT_EQ(second_b.row().overall_by, "A");
        const Ranking overall = overall_of(window);
        const auto line = std::ranges::find(overall, absentee, &ErgebnisRow::dbv_nr_s1);
        ASSERT_NE(line, overall.end());
        ASSERT_GT(line->cps, 0);
        ASSERT_EQ(held_under_window(), line->cps);

        platform::write_file_atomically(list, own_list);
        close_window("ergebnis_p");
        show_result(then == ergebnis_for_a ? window : second_b);
        EXPECT_EQ(held_under_window(), then == ergebnis_for_a ? line->cps : -1);
        if (then == ergebnis_for_b)
            for (const ErgebnisRow& own : Ranking(stored_ranking(second_b).value())) {
                const std::vector<ClubpunkteRow> records = records_of(own.dbv_nr_s1);
                const auto booked = std::ranges::find(records, second_b.turnierid(), &ClubpunkteRow::turnier_id);
                ASSERT_NE(booked, records.end()) << own.paar.toStdString();
                EXPECT_EQ(booked->cps, own.cps) << own.paar.toStdString();
            }
        move_to_new_computer();
    }
}

// A pair of group B misses the first session, whose window of group A adds up both groups and books the pair's award
// there under its own row. When group B's overall result is then made apart, in either session, the pair holds that
// award alone: its session award where it played and the new list's award where that is held, and nothing of the
// first list; and when "Ergebnis" gives group B of the first session its own award back, the pair holds none there.
TEST_F(OverallResult, AnOverallAwardOfAPairThatMissedItsSessionMovesWithItsGroup)
{
    // "Ergebnis" in the window's own group gives only that group's award back: B's absentee keeps the overall one.
    enum Then { apart_in_the_first, apart_in_the_second, ergebnis_in_the_first, ergebnis_in_the_window };
    for (const Then then : {apart_in_the_first, apart_in_the_second, ergebnis_in_the_first, ergebnis_in_the_window}) {
        SCOPED_TRACE(testing::Message() << "then " << then);
        Tournament& tournament = open_played(eight_pairs).tournament();
        Group& first_b = start_group(tournament, 1, "B", eight_pairs);
        rename(first_b, 1, "Neu, Nora", "Neu, Nils");
        first_b.session().teilnehm().change_where(
            [](const TeilnehmRow& entrant) { return entrant.gruppe == "B" && entrant.p_nummer == 1; },
            [](TeilnehmRow& entrant) { entrant.dbv_nr_s1 = entrant.dbv_nr_s2 = 0; });
        play_all_boards(first_b);
        played(tournament, 2, "A", eight_pairs);
        Group& second_b = played(tournament, 2, "B", eight_pairs);
        for (Group* group : tournament.groups())
            startscoren(*group);
        const int absentee = member_number(1, 2);
        const int own_award = stored_ranking(second_b).value().front().cps;

        Group& first_a = tournament.first_group();
        show_result(first_a);
        ASSERT_TRUE(is_checked("ergebnis_p.chkgetrennt"));
        click("ergebnis_p.chkgetrennt");
        click("ergebnis_p.cmbgesamt");
        ASSERT_THAT(records_of(absentee), UnorderedElementsAre(Field(&ClubpunkteRow::turnier_id, second_b.turnierid()),
                                                               Field(&ClubpunkteRow::turnier_id, first_a.turnierid())));

        const std::vector<ClubpunkteRow> overall_award = records_of(absentee);
        Group& window = then == apart_in_the_second ? second_b : then == ergebnis_in_the_window ? first_a : first_b;
        show_result(window);
        std::map<int, int> expected{{second_b.turnierid(), own_award}};
        if (then == ergebnis_in_the_window) {
            for (const ClubpunkteRow& record : overall_award)
                expected[record.turnier_id] = record.cps;
        } else if (then != ergebnis_in_the_first) {
            click("ergebnis_p.cmbgesamt");
            const Ranking overall = overall_of(window);
            const auto line = std::ranges::find(overall, absentee, &ErgebnisRow::dbv_nr_s1);
            ASSERT_NE(line, overall.end());
            expected[window.turnierid()] = line->cps;
        }
        std::map<int, int> held;
        int sum = 0;
        for (const ClubpunkteRow& record : records_of(absentee)) {
            held[record.turnier_id] = record.cps;
            sum += record.cps;
        }
        EXPECT_EQ(held, expected);
        const auto player = tournament.spieler().find([&](const SpielerRow& row) { return row.dbv_nr == absentee; });
        ASSERT_TRUE(player);
        EXPECT_EQ(std::pair(player->cps, player->tage), std::pair(sum, static_cast<int>(expected.size())));
        move_to_new_computer();
    }
}

} // namespace
} // namespace kovelmar::test
