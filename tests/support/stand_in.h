#pragma once

#include <QStringList>

namespace kovelmar {
class Club;
}

namespace kovelmar::test {

/// The stand-in for the Bridgemate control program, as a test works and watches it. Ends it if it is left running.
class StandIn {
public:
    /// Switches Bridgemates on, and names the stand-in's folder as the control program's.
    explicit StandIn(Club& club);
    ~StandIn();

    /// Has the running stand-in obey these lines of a script, and waits for that. A line that fails fails the test.
    void key(const QStringList& lines);

    /// Waits until the log has a line that contains `text`, after those found before, and returns it. If none comes,
    /// the test fails.
    QString await(const QString& text);

private:
    QStringList log() const;

    QString dbs_;
    qsizetype lines_seen_ = 0;
};

} // namespace kovelmar::test
