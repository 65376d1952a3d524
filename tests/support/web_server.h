#pragma once

#include "core/http/upload.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

namespace kovelmar::test {

/// A request as the server understood it.
struct WebRequest {
    struct File {
        QString name;
        QByteArray content;
    };

    QString method;
    QString target; ///< path and query as they were sent
    QVariantMap query;
    QVariantMap headers; ///< by their names in lower case
    QString uploadtyp;
    std::vector<File> files; ///< "file1", "file2"
};

/// Runs tools/web_server for as long as it lives. Left to itself it checks the login and the upload, and answers
/// "Newtid: 77 Erfolg" to results, "Erfolg" to all else that is sound, and "Fehler: ..." to the rest.
class WebServer {
public:
    enum class Manner { whole, pieces, cut, never };

    WebServer();
    ~WebServer();

    /// "127.0.0.1:<port>"
    const QString& domain() const { return domain_; }
    QUrl url(const QString& path) const { return "http://" + domain_ + path; }

    /// The account that the server accepts.
    WebAccount account() const;
    void set_login(const QString& user, const QString& password);

    void set_answer(const QString& answer);
    void set_manner(Manner manner);

    /// Offers a file for download under a path such as "/kovelmar/getfiledate.php".
    void offer(const QString& path, const QByteArray& content);

    std::vector<WebRequest> requests() const;

private:
    void set_behaviour(const QString& key, const QString& value);

    QTemporaryDir folder_;
    QProcess process_;
    QString domain_;
    QJsonObject behaviour_;
};

} // namespace kovelmar::test
