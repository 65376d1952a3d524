/*
 * Walks through the program's windows in several font sizes and languages and checks that each
 * fits its captions and the screen. One parameterized test drives a whole evening per Look:
 * settings, a pairs tournament, movement cards, the yearly rating and a team event. The steps
 * share one running application and its data, so their order counts. shoot() checks a window,
 * in_modal() does so for modal ones, and print() checks that a button produces a print job.
 * Pictures and PDF files are kept only when the environment variable for the folder is set.
 */
#include "app/serverlog.h"
#include "core/startup.h"
#include "driver/evening.h"
#include "driver/paper_tray.h"
#include "setup/groups/newgroup.h"
#include "setup/names/newmem.h"
#include "setup/terminals/number_log_window.h"
#include "support/pairs_event.h"
#include "support/pdf.h"
#include "support/team_event.h"
#include "tournament/deals/deal_store.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/startscoren.h"
#include "ui/scale.h"
#include "ui/window_dialogs.h"
#include "ui/window_slot.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <numeric>
#include <random>

namespace kovelmar::test {
namespace {

/// A font size and a language of the captions.
struct Look {
    /// The largest font size that the screen allows.
    static constexpr int at_the_limit = 0;

    int myfontsize;
    QString clang;

    // The limit is worked out from the screen at each call, so the same Look can mean different
    // sizes on different machines.
    int font_size() const { return myfontsize == at_the_limit ? largest_font_size(usable_screen()) : myfontsize; }
    QString name() const
    {
        // Gives "9-de" or "limit-de". The name labels failures, serves as the picture folder and,
        // with its hyphen replaced, as the name of the test.
        return QString("%1-%2").arg(myfontsize == at_the_limit ? QString("limit") : QString::number(myfontsize), clang);
    }
};

/// The movement that the entrants window shows the group with.
MovementId movement_of(Group& group)
{
    const QString movement = group.row().movement;
    // Every spelling that is_mitchell() accepts becomes "M"; other movement names lose their
    // surrounding blanks.
    return {group.form(), field_size(group).library_size, group.g_runden(),
            is_mitchell(movement) ? "M" : movement.trimmed()};
}

/// Deals every board of the group from a shuffled pack that is the same at every run.
void deal_boards(Group& group)
{
    DealStore deals(group.club().data(), group.turnierid());
    const QString ranks = "AKDBT98765432";
    for (int board = 1; board <= group.boardsprorunde() * group.g_runden(); ++board) {
        std::vector<int> pack(52);
        std::iota(pack.begin(), pack.end(), 0);
        // The board number is the seed, so boards differ from one another but come out alike at
        // every run with the same standard library. Pictures of two runs can thus be compared.
        std::shuffle(pack.begin(), pack.end(), std::mt19937(board));
        QStringList hands;
        for (int hand = 0; hand < 4; ++hand) {
            // Each hand takes the next 13 cards of the pack: hand 2 gets positions 26 to 38.
            // Sorting them puts the cards in order of suit and, within a suit, from the ace down.
            std::vector<int> cards(pack.begin() + 13 * hand, pack.begin() + 13 * (hand + 1));
            std::ranges::sort(cards);
            QStringList suits(4);
            // The quotient picks the suit and the remainder the rank. Card 17 gives 17 / 13 = 1
            // and 17 % 13 = 4, the ten of the second suit.
            for (const int card : cards)
                suits[card / 13] += ranks[card % 13];
            // The list has four entries from the start, so a void leaves an empty place and a hand
            // always has three dots.
            hands << suits.join('.');
        }
        deals.store(board, hands.join(';'));
    }
}

/// The folder that the pictures go to, from KOVELMAR_SCREENSHOTS; without it the windows are only checked.
QString picture_folder(const QString& below)
{
    const QString folder = qEnvironmentVariable("KOVELMAR_SCREENSHOTS");
    if (folder.isEmpty())
        return {};
    QDir().mkpath(folder + '/' + below);
    // The closing slash lets callers append a bare file name. They take an empty result to mean
    // that nothing is to be saved.
    return folder + '/' + below + '/';
}

// The fixture for one Look. Its members drive the program through window and button names such as
// "start.cmbbasics", and the protected steps below are called in turn by the single test at the
// end.
class EveryWindow : public Evening, public testing::WithParamInterface<Look> {
protected:
    EveryWindow()
    {
        // Font size and language are stored before the restart, so that the program comes up with
        // them. The paper tray and the window dialogs are attached to the desk only afterwards.
        club().change_basics([](BasicsRow& basics) {
            basics.club = "BC Kovelmar am See";
            basics.myfontsize = GetParam().font_size();
            basics.clang = GetParam().clang;
        });
        restart();
        tray_ = &PaperTray::put_on(desk());
        screen_.use_desk(&desk());
    }

    /// Checks that no caption of the window is clipped and that it lies inside the screen's free area, as it would
    /// in the larger frame that Windows draws, and keeps its picture.
    void shoot(const QString& window, const QString& picture = {})
    {
        // The checks are EXPECT ones, so a window that fails one still goes through the others and
        // gets its picture, which helps to see what is wrong.
        EXPECT_THAT(clipped_captions(window), testing::IsEmpty())
            << "clipped in " << window.toStdString() << " at " << GetParam().name().toStdString();
        const QRect free = widget(window).screen()->availableGeometry();
        EXPECT_TRUE(free.contains(widget(window).frameGeometry()))
            << window.toStdString() << " leaves the free area at " << GetParam().name().toStdString();
        const QSize smallest = widget(window).minimumSizeHint() + window_frame;
        // boundedTo() takes the smaller width and the smaller height, so the sizes are equal only
        // if the window exceeds the free area in neither. With 1280 x 680 free, a smallest size of
        // 900 x 700 is cut to 900 x 680 and fails.
        EXPECT_EQ(smallest.boundedTo(free.size()), smallest)
            << window.toStdString() << " cannot shrink into the free area at " << GetParam().name().toStdString();
        if (const QString folder = picture_folder(GetParam().name()); !folder.isEmpty()) {
            EXPECT_TRUE(widget(window).grab().save(folder + (picture.isEmpty() ? window : picture) + ".png"));
        }
    }

    enum class Via { preview, printer };

    /// Presses a button that prints, through the preview or straight, and keeps its first job as `layout`.
    void print(const QString& button, const QString& layout, Via via)
    {
        // The number of jobs so far is also the index of the next one: with three jobs in the
        // tray, the new one is at(3).
        const qsizetype before = tray_->jobs.size();
        if (via == Via::preview) {
            // The handler is set up before the click, because a modal window keeps the click from
            // returning until it is closed.
            when_modal("prpreview", [this, layout] {
                shoot("prpreview", "prpreview_" + layout);
                print_from_preview();
            });
        }
        click(button);
        settle();
        // Without a new job, at(before) would be out of range, so the method reports the failure
        // and returns. The messages collected by the dialogs often tell the reason, so they go
        // into its text.
        if (tray_->jobs.size() == before) {
            ADD_FAILURE() << button.toStdString()
                          << " printed nothing: " << dialogs.take_messages().join('|').toStdString();
            return;
        }
        // The folder for prints is shared by all looks, so only one look writes there; otherwise
        // each would replace the files of the one before.
        if (GetParam().clang == "de" && GetParam().myfontsize == 9)
            keep_pdf(tray_->jobs.at(before), layout);
    }

    void keep_pdf(const QString& job, const QString& layout)
    {
        if (const QString folder = picture_folder("prints"); !folder.isEmpty()) {
            // QFile::copy() does not overwrite, so the PDF of an earlier run has to go first.
            QFile::remove(folder + layout + ".pdf");
            EXPECT_TRUE(QFile::copy(job, folder + layout + ".pdf"));
        }
    }

    /// Opens a modal window, lets `script` look at it and closes it.
    void in_modal(const QString& window, const Action& open, const Action& script = {})
    {
        // Set by the handler, which runs while `open` is at work. If the window never comes,
        // neither its checks nor `script` run, and this flag turns that into a failure.
        bool came = false;
        when_modal(window, [&] {
            came = true;
            shoot(window);
            if (script)
                script();
            // `script` may have closed the window itself.
            if (is_open(window))
                close_window(window);
        });
        open();
        settle();
        if (!came)
            ADD_FAILURE() << window.toStdString()
                          << " did not open: " << dialogs.take_messages().join('|').toStdString();
    }

    void main_and_settings();
    void settings_with_tournament();
    void pairs_evening();
    void movement_and_extras(Group& group);
    void cards_of_other_forms();
    void year();
    void team_event();
    void messages();

    // Set in the constructor after the restart; print() relies on it.
    PaperTray* tray_ = nullptr;
    WindowDialogs screen_;
};

void EveryWindow::main_and_settings()
{
    shoot("start");
    click("start.cmbbasics");
    shoot("basics");
    click("basics.cmbseite2");
    shoot("basics2");
    click("basics2.cmbseite3");
    shoot("basics3");
    click("basics3.cmbcommand");
    shoot("command");
    focus("command");
    type("browse turnier{Enter}");
    shoot("browsewi");
    close_window("browsewi");
    close_window("command");
    // The pages are left in the reverse order of opening. Leaving one may close others too, hence
    // the check before each click.
    for (const QString page : {"basics3", "basics2", "basics"}) {
        if (is_open(page))
            click(page + ".cmbfertig");
    }
    // Empties the collected messages, so that a later failure in print() or in_modal() quotes only
    // what belongs to it.
    dialogs.take_messages();
    click("start.cmbbasics");
    click("basics.cmbseite2");
    // The answer to the file question must be waiting before the click that asks it.
    dialogs.expect_file(data().startpath() + "reports/teilnehm.frx");
    in_modal("formular", [] { click("basics2.cmbformular"); });
    click("basics2.cmbfertig");
    if (is_open("basics"))
        click("basics.cmbfertig");
    dialogs.take_messages();
    application().show_help("teilnehm.html");
    shoot("hilfe");
    close_window("hilfe");
}

void EveryWindow::pairs_evening()
{
    const TurnierRow key_row =
        start_tournament(club(), {.entrants = 8, .movement = "Mitchell", .runden = 4})->first_group().row();
    application().get_turnier(key_row);
    settle();
    Group& group = application().tournament()->first_group();
    // The deals are stored before the windows open, so that the pictures and prints of deals
    // further down have cards to show.
    deal_boards(group);
    shoot("teilnehm");
    print("teilnehm.cmb_drucken", "teilnehm", Via::preview);
    in_modal("newgroup", [&] { setup::newgroup(desk(), group, "B").ask(); });
    dialogs.take_messages();

    application().show_play(group);
    settle();
    shoot("spiel_p", "spiel_p_start");
    play_all_boards(group, [](const ResultRow& row) {
        // Scores that are possible in every vulnerability, spread so that the pairs do not tie.
        constexpr std::array scores{110, 140, -100, 130, 90, -110, 170, 120, -140, 150};
        // The remainder keeps the index within the ten scores. With pairns 2, board 1 and pairew
        // 14 the sum is 6 + 7 + 14 = 27, and index 7 gives 120.
        return scores[(row.pairns * 3 + row.board * 7 + row.pairew) % scores.size()];
    });
    // Gives every entrant a playing time that depends on the last digit of its number, so that the
    // times differ: number 3 gets 3300 + 60 * 3 = 3480.
    group.session().teilnehm().change_where([](const TeilnehmRow&) { return true; },
                                            [](TeilnehmRow& line) {
                                                line.playtime = 3300 + 60 * (line.p_nummer % 10);
                                                line.playrounds = 4;
                                            });
    // The window shows what it read when it opened.
    application().close_play(group);
    application().show_play(group);
    settle();
    shoot("spiel_p");
    click("spiel_p.cmbteilung");
    shoot("spiel_p", "spiel_p_deal");
    click("spiel_p.cmbteilung");
    print("spiel_p.cmb_drucken", "scores_play", Via::preview);

    // Called while play is still open; end_play() and the result window follow.
    movement_and_extras(group);
    group.end_play();

    // Once the deals are analysed, the result window stops offering it.
    dialogs.expect_question("Double Dummy Analyse", Answer::yes);
    // A failed ASSERT leaves only this method, not the test: the steps after pairs_evening() still
    // run.
    ASSERT_TRUE(application().show_result(group));
    focus("ergebnis_p");
    const DealStore deals(club().data(), group.turnierid());
    // qWaitFor() keeps handling events while it waits, so the program can go on working. It gives
    // up after 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deals.deals_without_analysis().empty(); }, 60'000));
    settle();
    shoot("ergebnis_p");
    print("ergebnis_p.cmb_drucken", "ergebnisliste", Via::printer);
    print("ergebnis_p.cmbscoretab", "scores", Via::printer);
    print("ergebnis_p.cmbprivscore", "privscore", Via::printer);
    print("ergebnis_p.cmburkunde", "urkunde1", Via::preview);
    in_modal("spielzeit", [] { click("ergebnis_p.cmbzeit"); });
    dialogs.take_messages();

    WindowSlot<setup::NumberLogWindow> numbers;
    numbers.show(desk());
    shoot("obrowseForm");
    numbers.close();
}

/// The windows that want an open tournament: the layout editor and the player's card.
void EveryWindow::settings_with_tournament()
{
    // Needs the tournament that pairs_evening() left open, with at least one player in its list.
    Tournament& tournament = *application().tournament();
    const SpielerRow player = tournament.spieler().rows().front();
    in_modal("newmem", [&] { setup::newmem(desk(), tournament, player, player.name).run_modal(); });
}

void EveryWindow::movement_and_extras(Group& group)
{
    in_modal(
        "turnxtras", [&] { application().show_extras(group); },
        [this] {
            print("turnxtras.cmbtnprint", "teilnehmsp", Via::printer);
            print("turnxtras.cmbboardcard", "boardcard", Via::preview);
            print("turnxtras.cmbprintdeal", "deals", Via::preview);
            // in_modal() has already taken the window's first picture, so this one, after the
            // click, gets a name of its own.
            click("turnxtras.cmbteilung");
            shoot("turnxtras", "turnxtras_deal");
        });
    dialogs.take_messages();
    in_modal(
        "editmove", [&] { application().show_movement(group, movement_of(group), {}); },
        [this] {
            // Clicked first so that the two buttons below print straight, as Via::printer expects;
            // a preview would be a modal window that nobody handles.
            click("editmove.chkpreview");
            print("editmove.Command3", "t_karte", Via::printer);
            print("editmove.Command5", "laufkarte_m", Via::printer);
        });
    dialogs.take_messages();
}

void EveryWindow::cards_of_other_forms()
{
    for (const auto& [plan, name] :
         {std::pair(GroupPlan{}, QString("laufkarte")),
          {GroupPlan{.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7}, "laufkarte_i"}}) {
        // Held in a variable because `group` refers into the tournament for the whole pass.
        const auto tournament = start_tournament(club(), plan);
        Group& group = tournament->first_group();
        in_modal(
            "editmove", [&] { application().show_movement(group, movement_of(group), {}); },
            [&] {
                // in_modal() saves this window as editmove.png at each visit, the latest replacing
                // the one before. A separate name keeps the picture of each form.
                shoot("editmove", "editmove_" + name);
                click("editmove.chkpreview");
                if (group.form() == Form::individual)
                    print("editmove.Command3", "t_karte_i", Via::printer);
                print("editmove.Command5", name, Via::printer);
            });
        dialogs.take_messages();
    }
}

void EveryWindow::year()
{
    application().t_init();
    shoot("start", "start_with_tournaments");
    // The rating list wants five tournaments of each player.
    for (int more = 0; more < 4; ++more) {
        // Four events are played here; the one from pairs_evening() is the fifth.
        const auto tournament = start_tournament(club(), {.entrants = 8, .movement = "Mitchell", .runden = 4});
        play_all_boards(tournament->first_group());
        tournament->first_group().end_play();
        // Called for the ranking it stores. The returned rows are not needed.
        startscoren(tournament->first_group());
    }
    in_modal(
        "auswertung", [] { click("start.cmbauswert"); },
        [this] {
            choose("auswertung.omodus", "komplett");
            // These windows open on top of "auswertung", so each in_modal() runs inside the script
            // of the outer one, which stays open until the script ends.
            in_modal("cps", [] { click("auswertung.Schaltflaeche1"); });
            in_modal("cu_ausw", [] { click("auswertung.Schaltflaeche4"); });
            print("auswertung.Schaltflaeche5", "rangliste", Via::printer);
        });
    dialogs.take_messages();
}

void EveryWindow::team_event()
{
    const TurnierRow key_row = start_teams(club(), {})->first_group().row();
    application().get_turnier(key_row);
    settle();
    Group& group = application().tournament()->first_group();
    shoot("teilnehm", "teilnehm_teams");
    focus("teilnehm");
    click("teilnehm.cmb_spiel");
    focus("spiel_t");
    shoot("spiel_t");
    // The pairings may already be showing, and then a click would hide them. The second click
    // below puts them away before the matches are played.
    if (!is_open("t_paarung"))
        click("spiel_t.chkpaarung");
    shoot("t_paarung");
    click("spiel_t.chkpaarung");
    play_all_matches(group);
    // Closed and shown again so that the window reads the results just played.
    application().close_play(group);
    application().show_play(group);
    focus("spiel_t");
    shoot("spiel_t", "spiel_t_played");
    print("spiel_t.cmb_drucken", "ergebnist2", Via::preview);
    click("spiel_t.cmb_ergebnis");
    settle();
    focus("ergebnis_t");
    shoot("ergebnis_t");
    print("ergebnis_t.cmb_drucken", "ergebnis_t", Via::printer);
    in_modal(
        "editmove", [&] { application().show_movement(group, movement_of(group), {}); },
        [this] {
            shoot("editmove", "editmove_teams");
            click("editmove.chkpreview");
            print("editmove.Command3", "t_karte_t", Via::printer);
            // The same button is printed twice, before and after this option is clicked, to cover
            // both layouts of the table card.
            click("editmove.chktkohne");
            print("editmove.Command3", "t_karteplain", Via::printer);
        });
    dialogs.take_messages();
}

void EveryWindow::messages()
{
    in_modal("prompt", [this] { screen_.prompt("Kovelmar", "Name der Spielergruppe?"); });
    screen_.showtop("Eingabefehler", "Tisch 3: Board 5 fehlt", true);
    shoot("showtop");
    close_window("showtop");
    WindowSlot<serverlog> log;
    log.show(desk()).add("OUT: 1;2;3");
    shoot("serverlog");
    log.close();
    // Plain when_modal() rather than in_modal(), because the window is left through its own
    // button. The handler must stand before attempt() meets the Failure that brings the window up.
    when_modal("senderror", [this] {
        shoot("senderror");
        in_modal("textwindow", [] { click("senderror.cmbreport"); });
        click("senderror.cmbignore");
    });
    club().attempt([] { throw Failure("Die Platte ist voll."); });
    settle();
}

TEST_P(EveryWindow, FitsItsCaptions)
{
    // The order matters: the first step sees the start window before any tournament exists,
    // settings_with_tournament() uses the one opened by pairs_evening(), and year() counts on its
    // results.
    main_and_settings();
    pairs_evening();
    settings_with_tournament();
    cards_of_other_forms();
    year();
    team_event();
    messages();
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryWindow,
                         testing::Values(Look{9, "de"}, Look{14, "de"}, Look{9, "en"}, Look{14, "en"},
                                         Look{Look::at_the_limit, "de"}),
                         [](const testing::TestParamInfo<Look>& look) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "9-de" becomes "9_de".
                             return look.param.name().replace('-', '_').toStdString();
                         });

} // namespace
} // namespace kovelmar::test
