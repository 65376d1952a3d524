/*
 * Gives setup tests a fixture around a tournament that has not been started. A test usually calls
 * enter first to fill the lines and set the rounds, then runs the code in question. It reads the
 * outcome back with line, and the dialogs' text with messages.
 */
#pragma once

#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/matchers.h"
#include "support/test_club.h"
#include "tournament/field.h"
#include "tournament/tournament.h"

#include <gmock/gmock.h>

namespace kovelmar::test {

/// Group A of a new tournament, without windows.
class NewGroup : public testing::Test, public TestClub {
protected:
    Group& group() { return tournament->first_group(); }

    /// Replaces the field by `count` entrants with their running numbers as their numbers, and sets the rounds.
    void enter(int count, int runden, Form form = Form::pairs)
    {
        group().change([&](TurnierRow& row) {
            row.t_form = form;
            row.bpr = 2;
        });
        change_entrants(group(), [&](TeilnehmRow& line) {
            const bool used = line.id <= count;
            unseat(line);
            line.name1 = used ? QString("Erster%1, Emil").arg(line.id) : "";
            line.name2 = used && form != Form::individual ? QString("Zweite%1, Zita").arg(line.id) : "";
            line.p_nummer = used ? line.id : 0;
        });
        setup::set_rounds(group(), runden);
    }

    void change_line(int id, const std::function<void(TeilnehmRow&)>& edit)
    {
        group().session().teilnehm().change(line(id), edit);
    }

    // Ids start at 1 and the vector at 0. The result is a copy, so edits have to go through
    // change_line.
    TeilnehmRow line(int id) { return group().entrants().at(id - 1); }
    QString messages() { return dialogs.take_messages().join('|'); }

    std::unique_ptr<Tournament> tournament = Tournament::create(club());
};

} // namespace kovelmar::test
