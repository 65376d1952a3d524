#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

/// One request, one reply. A call returns when the reply is there; meanwhile timers fire and windows are painted.
namespace kovelmar::http {

enum class Outcome {
    complete,      ///< the server has answered in full, with whatever status
    no_connection, ///< the request never left
    broken_off,    ///< the answer came too late or not to its end
    cancelled,
};

struct Reply {
    Outcome outcome = Outcome::no_connection;
    int status = 0;  ///< 0 when none came
    QByteArray head; ///< status line, headers and the empty line
    QByteArray body; ///< as far as it came

    /// The body is the whole of what was asked for.
    bool ok() const { return outcome == Outcome::complete && status == 200; }
};

/// An address on a host of the settings. Directors copy that from their browser, scheme and closing slash included.
QUrl url_on(QString host, const QString& path_and_query);

struct Download {
    QUrl url;
    /// How long the server may keep silent.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
    /// Called again and again with the bytes received so far; false cancels. Only with it are keys and clicks delivered
    /// during the wait, so that the director can cancel.
    std::function<bool(qint64 received)> progress;
};

/// A GET that is never served from a cache.
Reply get(const Download& download);

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

/// A POST whose whole reply must be there `limit` after the last byte went out. It follows no redirection, which would
/// hand the content to another server.
Reply post(const QUrl& url, const Headers& headers, const QByteArray& body, std::chrono::milliseconds limit);

} // namespace kovelmar::http
