#include "core/http/client.h"

#include "platform/waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace kovelmar::http {
namespace {

constexpr std::chrono::hours longest_transfer{2};

/// A request on its way, which is given up when `patience` passes without the `progress` signal.
class Exchange {
public:
    Exchange(QNetworkReply* reply, std::chrono::milliseconds patience, void (QNetworkReply::*progress)(qint64, qint64))
        : reply_(reply), deadline_(patience)
    {
        QObject::connect(reply, &QNetworkReply::requestSent, [this] { sent_ = true; });
        QObject::connect(reply, progress, [this, patience] { deadline_.setRemainingTime(patience); });
    }

    Reply finish(const std::function<bool(qint64)>& go_on = {})
    {
        bool cancelled = false;
        platform::wait_until(
            [&] {
                if (go_on) {
                    QCoreApplication::processEvents();
                    cancelled = !go_on(reply_->bytesAvailable());
                }
                return cancelled || reply_->isFinished() || deadline_.hasExpired();
            },
            longest_transfer);
        return {cancelled ? Outcome::cancelled : outcome(), status(), head(), reply_->readAll()};
    }

private:
    int status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    Outcome outcome() const
    {
        if (status() == 0)
            return sent_ ? Outcome::broken_off : Outcome::no_connection;
        // The errors below those of proxies are the connection's; the others merely restate the status.
        const QNetworkReply::NetworkError error = reply_->error();
        const bool line_failed = error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
        return reply_->isFinished() && !line_failed && !is_short() ? Outcome::complete : Outcome::broken_off;
    }

    /// Qt does not always notice a server that hangs up in the middle of its answer.
    bool is_short() const
    {
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        return !reply_->hasRawHeader("Content-Encoding") && reply_->bytesAvailable() < announced;
    }

    QByteArray head() const
    {
        if (status() == 0)
            return {};
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status()) + ' ' +
                          reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray() + "\r\n";
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            head += name + ": " + value + "\r\n";
        return head + "\r\n";
    }

    bool sent_ = false;
    std::unique_ptr<QNetworkReply> reply_;
    QDeadlineTimer deadline_;
};

QNetworkRequest request_for(const QUrl& url, const Headers& headers)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

} // namespace

QUrl url_on(QString host, const QString& path_and_query)
{
    while (host.endsWith('/'))
        host.chop(1);
    const bool has_scheme = host.startsWith("http://") || host.startsWith("https://");
    return QUrl((has_scheme ? "" : "http://") + host + path_and_query);
}

Reply get(const Download& download)
{
    QNetworkAccessManager network;
    const Headers headers{{"User-Agent", "Kovelmar"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
    return Exchange(network.get(request_for(download.url, headers)), download.patience,
                    &QNetworkReply::downloadProgress)
        .finish(download.progress);
}

Reply post(const QUrl& url, const Headers& headers, const QByteArray& body, std::chrono::milliseconds limit)
{
    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return Exchange(network.post(request_for(url, headers), body), limit, &QNetworkReply::uploadProgress).finish();
}

} // namespace kovelmar::http
