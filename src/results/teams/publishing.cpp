/*
 * Turns a team ranking into a printed report, a web page with a clipboard copy, and an upload
 * file. The report takes the ranking it is given, which may be an overall one; page and upload
 * fetch the session's through session_ranking. None of them ranks anew: they put out the stored
 * places and points as they find them.
 */
#include "results/teams/publishing.h"

#include "core/club.h"
#include "core/formats.h"
#include "results/common/html.h"
#include "results/common/team_upload.h"
#include "results/common/text_files.h"
#include "tournament/session.h"
#include "tournament/teams/team_names.h"
#include "tournament/teams/team_results.h"

#include <QDir>

namespace kovelmar::results {

print::Report team_ranking_list(const Group& group, const TeamRanking& cu_ergebnis, HeadingFor subject)
{
    // A place or award of 0, as calcall stores before a first result, prints as an empty cell.
    const auto or_blank = [](int number) { return number > 0 ? QString::number(number) : QString(); };
    print::Rows rows;
    for (const TeamRankingRow& team : cu_ergebnis) {
        rows << print::Values{{"platz", or_blank(team.platz)},
                              {"team_nr", team.team_nr},
                              {"names", team.namen},
                              {"punkte", format_number(team.punkte, 2)},
                              {"cps", or_blank(team.cps)}};
    }
    const TurnierRow turnier = group.row();
    // The group's name is passed only if the session has several groups. The arg call binds before
    // the plus and so acts on the file name alone; a percent sign in the title is left as it is.
    return {"ergebnis_t",
            {{"e_titel",
              pr_titel(group.club().basics(), turnier, subject) + QString("   Dateiname:res_%1.dbf").arg(turnier.id)},
             {"t_name", turnier.t_name.trimmed()},
             {"gruppe", group.session().groups().size() > 1 ? turnier.gruppe : QString()},
             {"overall", subject == HeadingFor::overall_result},
             {"rows", rows}}};
}

void publish_team_page(Group& group)
{
    const QString heading = "Ergebnisse vom " + format_date(group.row().datum);
    QStringList page = html_page_start(heading);
    page += {"<table>", "<tr>" + html_cells({"Platz", "Team", "Punkte", "CPs"}) + "</tr>"};
    QStringList clipboard{heading, "", "Platz\tTeam\t\t\t\t\tPunkte\tCPs"};
    for (const TeamRankingRow& team : session_ranking(group)) {
        // Unlike in the printed list, a place or award of 0 is written as 0. The same cells serve
        // the page and, joined by tabs, the clipboard.
        const QStringList cells{QString::number(team.platz), QString::number(team.team_nr) + ':' + team.namen,
                                format_number(team.punkte), QString::number(team.cps)};
        page += {"<tr>", html_cells(cells), "</tr>"};
        clipboard << cells.join('\t');
    }

    const auto path = write_text_file(group.club(), ranking_page_name, joined_lines(page << html_page_end));
    // Without a written file there is no path to name or open, so the clipboard keeps its content
    // too.
    if (!path)
        return;
    put_on_clipboard(joined_lines(clipboard));
    group.club().dialogs().tell("Die Ergebnisse wurden in der Datei " + QDir::toNativeSeparators(*path) +
                                " gespeichert\nund stehen auch in der Zwischenablage zur Verfügung. (Strg+V)");
    open_in_browser(group.club().dialogs(), *path);
}

bool write_team_upload(Group& group)
{
    Club& club = group.club();
    TeamNames teammembers = maketeamnames(group);
    std::vector<UploadedTeam> teams;
    for (const TeamRankingRow& team : session_ranking(group)) {
        // The four member numbers come from the names table, as a ranking row carries only the
        // joined names.
        const TeamMembers& members = teammembers[team.team_nr];
        teams.push_back({.team_nr = team.team_nr,
                         .punkte = team.punkte,
                         .platz = team.platz,
                         .cps = team.cps,
                         .names = team.namen,
                         .dbv = {members.dbv1, members.dbv2, members.dbv3, members.dbv4}});
    }
    return write_upload_file(club, team_upload_lines(club.data(), group.row(), teams, team_rows(group)));
}

} // namespace kovelmar::results
