/*
 * Runs a Python web server as a child process and talks to it through a temporary folder. Settings
 * go out in behaviour.json and downloads under "site", while the requests come back as JSON
 * records. The constructor returns once the server has printed its port, so its address can be
 * used at once.
 */
#include "support/web_server.h"

#include "platform/file.h"
#include "support/sandbox.h"

#include <QJsonDocument>

#include <array>

namespace kovelmar::test {

WebServer::WebServer()
{
    process_.start("python3", {source_path("tools/web_server/web_server.py"), folder_.path()});
    // A chunk of output may end in mid-line, so this waits for a whole one. The wait fails when
    // the process ends or stays silent too long.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("the web server does not start: " + process_.readAllStandardError().toStdString());
    }
    domain_ = "127.0.0.1:" + process_.readLine().trimmed();
    set_login("club", "geheim");
}

WebServer::~WebServer()
{
    process_.kill();
    // The process must be gone before folder_ is destroyed and removes its directory.
    process_.waitForFinished();
}

WebAccount WebServer::account() const
{
    return {domain_, behaviour_["user"].toString(), behaviour_["password"].toString()};
}

void WebServer::set_login(const QString& user, const QString& password)
{
    set_behaviour("user", user);
    set_behaviour("password", password);
}

void WebServer::set_answer(const QString& answer)
{
    set_behaviour("answer", answer);
}

void WebServer::set_manner(Manner manner)
{
    // In the order of Manner, whose value is the index.
    constexpr std::array names{"whole", "pieces", "cut", "never"};
    set_behaviour("manner", names.at(static_cast<std::size_t>(manner)));
}

void WebServer::set_behaviour(const QString& key, const QString& value)
{
    behaviour_[key] = value;
    // The file is rewritten whole, so earlier settings stay in force.
    platform::write_file_atomically(folder_.filePath("behaviour.json"), QJsonDocument(behaviour_).toJson());
}

void WebServer::offer(const QString& path, const QByteArray& content)
{
    // The path must begin with a slash, as it is joined to "site" directly.
    const QString file = folder_.filePath("site" + path);
    QDir().mkpath(QFileInfo(file).path());
    platform::write_file_atomically(file, content);
}

std::vector<WebRequest> WebServer::requests() const
{
    std::vector<WebRequest> requests;
    for (const QFileInfo& record : QDir(folder_.filePath("requests")).entryInfoList(QDir::Files, QDir::Name)) {
        const QJsonDocument json = QJsonDocument::fromJson(platform::read_file(record.filePath()));
        WebRequest request{json["method"].toString(), json["target"].toString(),
                           json["query"].toObject().toVariantMap(), json["headers"].toObject().toVariantMap(),
                           json["fields"]["uploadtyp"].toString()};
        for (const char* field : {"file1", "file2"}) {
            // A field that was not sent is skipped, so a lone "file2" stands at index 0.
            if (const QJsonValue file = json["files"][field]; file.isObject())
                request.files.push_back(
                    {file["name"].toString(), QByteArray::fromBase64(file["content"].toString().toLatin1())});
        }
        requests.push_back(std::move(request));
    }
    return requests;
}

} // namespace kovelmar::test
