#pragma once

#include "results/common/certificates.h"
#include "results/common/homepage.h"
#include "results/common/result_room.h"
#include "tournament/sections.h"
#include "ui/navigation.h"

namespace kovelmar::results {

/// What the result windows for pairs and for teams share: the ways out for a result, the questions that a finished
/// group raises when its window comes to the front, and the place on the screen. A subclass lays out the controls.
class ResultWindow : public uni_form {
public:
    Group& group() const { return group_; }

protected:
    /// What the two windows call differently.
    struct Names {
        QString window;
        QString html_button;
        QString homepage_button;
        QString withdraw_button;
        QString preview_caption;
        QString help_page;
    };

    ResultWindow(Desk& desk, ResultRoom& room, Group& group, const Names& names);

    /// See `Homepage::Hooks`.
    virtual bool makeexport() = 0;
    /// Whether any of these groups of the session still waits for a result.
    virtual bool lacks_results(Sections sections) const = 0;
    /// See `UploadSubject`.
    virtual QString linie() const { return {}; }
    /// The offer to send was left out, since results are missing.
    virtual void sending_postponed() {}
    /// The window has come to the front, and its questions are asked.
    virtual void activated() {}

    virtual void print_ranking() = 0;
    virtual void write_pages() = 0;
    /// The whole ranking for which certificates are to be printed.
    virtual std::vector<Placed> places() const = 0;

    /// The frame " Export " with its buttons.
    QWidget* export_controls();
    /// To the preview or the printer, as `chkpreview_` says.
    void print(const print::Report& report);
    /// Nothing reads the phones' queue while only a ranking of an ended group shows, so what leaves the window reads
    /// it first: a correction that the server has written since closes a pairs ranking, which no longer holds, and
    /// re-ranks a team one. False when the window has closed so.
    bool counts_everything();
    /// "Trotzdem exportieren?" for a window that lacks results. What came in while it was asked, from a terminal or
    /// the phones, closes the window, and the director is told: the answer was given for what it showed.
    bool confirm_export_with_missing_results();

    void unload() override;
    bool event(QEvent* event) override;

    navigation contnavi_;
    meinecheckbox chkpreview_;
    schaltflaeche cmburkunde_{*this, "cmburkunde", "Urkunde", [this] { print_certificates(); }};
    schaltflaeche cmbhtml_;
    schaltflaeche cmbhomepage_;
    schaltflaeche cmbdirekt_{*this, "cmbdirekt", "Direkt zur Homepage", [this] { send(); }};
    schaltflaeche cmbwithdraw_;
    schaltflaeche cmbexport_{*this, "cmbexport", "Für andere Computer", [this] { export_tournament(); }};
    schaltflaeche cmbhelp_;
    schrift txtupload_{*this, "txtupload", " Server wird gesucht "};
    schrift lblanalyse_{*this, "lblanalyse"};

private:
    enum class Activity { idle, asking, analysing };

    void take_place();
    void follow_analyst();
    void activate();
    bool start_analysis();
    void end_analysis();
    void offer_sending();
    void send();
    void withdraw();
    void export_tournament();
    void print_certificates();

    Group& group_;
    ResultRoom& room_;
    Homepage homepage_;
    Activity activity_ = Activity::idle;
    bool behind_dialog_ = false;
    bool resultsent_ = false;
    bool sending_ = false;
};

} // namespace kovelmar::results
