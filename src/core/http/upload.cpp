#include "core/http/upload.h"

#include "core/encoders.h"
#include "core/formats.h"
#include "core/http/client.h"
#include "core/masking.h"
#include "platform/file.h"
#include "platform/processes.h"
#include "xbase/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

namespace kovelmar {
namespace {

constexpr std::chrono::seconds archiver_limit{9};
constexpr char success_word[] = "Erfolg";
constexpr char error_kind[] = "error";

struct Upload {
    QUrl url;
    QByteArray uploadtyp;
    QStringList files;
    QString password;
};

QByteArray new_boundary()
{
    constexpr int hyphens = 27;
    constexpr int digits = 14;
    QByteArray boundary(hyphens, '-');
    for (int digit = 0; digit < digits; ++digit)
        boundary += QByteArray::number(QRandomGenerator::global()->bounded(10));
    return boundary;
}

QByteArray form_body(const Upload& upload, const QByteArray& boundary)
{
    const QByteArray field = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray body = field + "\"uploadtyp\"\r\n\r\n" + upload.uploadtyp + "\r\n";
    int number = 0;
    for (const QString& path : upload.files) {
        body += field + QString(R"("file%1"; filename="%2")").arg(++number).arg(QFileInfo(path).fileName()).toUtf8();
        body += "\r\nContent-Type: application/octet-stream\r\n\r\n" + platform::read_file(path) + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

http::Reply httpPost(const Upload& upload, std::chrono::milliseconds limit)
{
    const QByteArray boundary = new_boundary();
    const QByteArray body = form_body(upload, boundary);
    const http::Headers headers{{"User-Agent", "Mozilla/4.0"},
                                {"Accept", "*/*"},
                                {"Accept-Language", "en-us"},
                                {"Keep-Alive", "300"},
                                {"Connection", "keep-alive"},
                                {"Pragma", "no-cache"},
                                {"Content-Type", "multipart/form-data; boundary=" + boundary},
                                {"Content-Length", QByteArray::number(body.size())}};
    return http::post(upload.url, headers, body, limit);
}

UploadAnswer answer_of(const Upload& upload, const http::Reply& reply)
{
    if (reply.outcome == http::Outcome::no_connection)
        return {"Keine Verbindung"};
    static const QRegularExpression newtid(R"(Newtid:.\s*(\d+))");
    const QString text = decode_text(reply.head + reply.body);
    const bool succeeded = upload.uploadtyp == error_kind ? text.contains(success_word, Qt::CaseInsensitive)
                                                          : text.trimmed().endsWith(success_word);
    return {"Der Server meldet: " + with_secrets_masked(text, {upload.password}), succeeded,
            leading_integer(newtid.match(text).captured(1))};
}

UploadAnswer unreadable(const QString& path)
{
    return {"Die Datei " + QDir::toNativeSeparators(path) + " kann nicht gelesen werden."};
}

UploadAnswer winhttp(const Upload& upload, std::chrono::milliseconds limit)
{
    try {
        return answer_of(upload, httpPost(upload, limit));
    } catch (const platform::FileError& error) {
        return unreadable(error.path());
    }
}

QUrl club_url(const WebAccount& account, const QString& script, const QString& before_extras = {},
              const QString& after_extras = {})
{
    const auto encoded = [](const QString& text) { return QString(URLencode(utf8encode(text.trimmed()))); };
    const QString domain = account.domain.trimmed();
    const QString prefix = domain.startsWith("127.0.0.1") ? "/vamol" : "";
    const QString extras = domain.contains('?') ? '&' + domain.section('?', 1) : QString();
    return http::url_on(domain.section('?', 0, 0), prefix + script + "?gqusername=" + encoded(account.uploadname) +
                                                       "&gqpassword=" + encoded(account.uploadpw) +
                                                       "&foxaction=foxupload" + before_extras + extras + after_extras);
}

bool pack(const QString& archiver, const QString& zip, const QString& file)
{
    QFile::remove(zip);
    const platform::Launch launch{.program = archiver,
                                  .arguments = {"a", QDir::toNativeSeparators(zip), QDir::toNativeSeparators(file)},
                                  .folder = QFileInfo(archiver).path()};
    return platform::run(launch, archiver_limit).outcome == platform::RunOutcome::succeeded && QFile::exists(zip);
}

} // namespace

UploadAnswer Uploader::send_results(const WebAccount& account, const QString& path, int turnierid) const
{
    // The time of day keeps caches on the way from answering in the server's place.
    const QUrl url = club_url(account, "/ergebnisse.php", QString("&turnierid=%1").arg(turnierid),
                              QString("&t=%1").arg(QTime(0, 0).secsTo(QTime::currentTime())));
    return winhttp({url, "ergebnis", {path}, account.uploadpw.trimmed()}, reply_limit);
}

UploadAnswer Uploader::send_tournament_data(const WebAccount& account, const QString& path, int servertid) const
{
    const QString stem = QFileInfo(path).absoluteDir().filePath(QString("exportid%1").arg(servertid));
    const QString dat = stem + ".dat";
    const QString zip = stem + ".zip";
    const auto tidy_up = qScopeGuard([&] {
        for (const QString& file : {path, dat, zip})
            QFile::remove(file);
    });
    QFile::remove(dat);
    if (!QFile::rename(path, dat))
        return unreadable(path);
    const QString sent = archiver && pack(*archiver, zip, dat) ? zip : dat;
    return winhttp({club_url(account, "/putexport.php"), "export", {sent}, account.uploadpw.trimmed()}, reply_limit);
}

UploadAnswer Uploader::send_error_report(const QString& server, const QString& path,
                                         const std::optional<QString>& transfer_file) const
{
    if (path.isEmpty())
        return {"Der Fehlerbericht konnte nicht geschrieben werden. Es wurde nichts gesendet."};
    Upload upload{http::url_on(server.trimmed(), "/kovelmar/kovelmarerror.php?foxaction=foxerror&foxaction2=foxupload"),
                  error_kind,
                  {path}};
    if (transfer_file)
        upload.files << *transfer_file;
    return winhttp(upload, reply_limit);
}

} // namespace kovelmar
