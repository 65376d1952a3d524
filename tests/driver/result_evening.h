#pragma once

#include "driver/evening.h"
#include "driver/paper_tray.h"
#include "support/pairs_event.h"
#include "support/web_server.h"

#include <QUrl>

namespace kovelmar::test {

/// Takes the place of the web browser for as long as it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    QStringList opened; ///< paths

    /// From now on a page cannot be opened, as where no browser starts.
    void break_down();

public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

/// An evening whose results leave the program: on paper, as files and to a web server.
class ResultEvening : public Evening {
protected:
    /// Starts a tournament, has the program open it, and returns its group A.
    Group& open_started(const GroupPlan& plan = {});
    /// The same with every board played.
    Group& open_played(const GroupPlan& plan = {});

    /// Opens the result of any group, without the way through the other windows.
    void show_result(Group& group);

    /// Gives an entrant other names.
    static void rename(Group& group, int p_nummer, const QString& name1, const QString& name2);
    static void penalise(Group& group, int p_nummer, int board, double prozent);

    /// Presses a button of the pairs result window, and returns the text that the printer gets.
    QString printed(const QString& button);

    /// Puts the server's account into the settings.
    void use(const WebServer& server);

    /// A file of the data folder in Windows-1252, cut at CR LF.
    QStringList lines_of(const QString& name) const;

    PaperTray& tray = PaperTray::put_on(desk());
    Browser browser;
};

} // namespace kovelmar::test
