/*
 * Tests the HTTP client and the uploader against a WebServer object whose manner decides whether
 * it replies in pieces, breaks off or stays silent. The fixture writes a file, the uploader sends
 * it, and the tests look at both ends: the UploadAnswer that the caller gets and the requests that
 * the server recorded. For uploads the text of the reply decides on success, not merely the
 * arrival of one.
 */
#include "core/http/client.h"
#include "core/http/upload.h"
#include "platform/file.h"
#include "support/test_club.h"
#include "support/web_server.h"

#include <QTimer>

#include <gmock/gmock.h>

namespace kovelmar {
namespace {

using namespace std::chrono_literals;
using Manner = test::WebServer::Manner;

class HttpTest : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& content)
    {
        platform::write_file_atomically(folder.filePath(name), content);
        return folder.filePath(name);
    }

    UploadAnswer send_results(const WebAccount& account)
    {
        return uploader.send_results(account, file("export.sql", "Version: 1.2\r\n"), 12);
    }

    test::WebServer server;
    QTemporaryDir folder;
    Uploader uploader;
};

TEST_F(HttpTest, ResultsGoWholeWithTheLoginInTheQuery)
{
    server.set_login("Jörg", "grün & 1+1");
    // Eight bytes repeated to 1.2 MB, with a zero byte and the "\r\n--" with which a multipart
    // delimiter begins. Content that is cut at a zero or mistaken for a delimiter would not arrive
    // whole.
    const QByteArray content = "Version: 1.2\r\n" + QByteArray("\xe4\0\r\n--\n\r", 8).repeated(150'000);

    // The blanks around the address, the name and the password are trimmed, and the query already
    // in the address, club=7, moves behind the uploader's own parameters.
    const UploadAnswer answer = uploader.send_results({" " + server.domain() + "?club=7 ", "Jörg ", " grün & 1+1"},
                                                      file("export.sql", content), 12);

    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.servertid, 77);
    EXPECT_TRUE(answer.postresult.startsWith("Der Server meldet: HTTP/1.1 200 OK\r\n"));
    const test::WebRequest request = server.requests().at(0);
    EXPECT_THAT(request.target.toStdString(),
                testing::StartsWith("/vamol/ergebnisse.php?gqusername=J%C3%B6rg&gqpassword=gr%C3%BCn+%26+1%2B1"
                                    "&foxaction=foxupload&turnierid=12&club=7&t="));
    EXPECT_EQ(request.headers["user-agent"].toString(), "Mozilla/4.0");
    ASSERT_EQ(request.files.size(), 1);
    EXPECT_TRUE(request.files[0].content == content);
}

TEST_F(HttpTest, SuccessIsTheLastWordOfTheWholeReply)
{
    server.set_manner(Manner::pieces);
    // Only the end of the reply counts, without trailing white space and with a capital E. The
    // 40,000 characters before "Erfolg" arrive in pieces, so judging the first piece alone would
    // fail.
    const std::pair<QString, bool> cases[] = {
        {"Erfolg \r\n", true}, {QString(40'000, 'x') + "Erfolg", true}, {"Erfolg? Nein.", false}, {"erfolg", false}};
    for (const auto& [reply, succeeded] : cases) {
        server.set_answer(reply);
        const UploadAnswer answer = send_results(server.account());
        EXPECT_EQ(answer.succeeded, succeeded) << qPrintable(reply.right(20));
        EXPECT_EQ(answer.servertid, 0);
    }
}

TEST_F(HttpTest, AnEchoedPasswordIsNeverShown)
{
    // The password "a<b ü" comes back in four spellings: encoded with a plus, plain, with an HTML
    // entity, and encoded with %20. Each has to be masked.
    server.set_answer("?gqpassword=a%3Cb+%C3%BC&x a<b ü a&lt;b ü a%3Cb%20%C3%BC");
    const QString shown = send_results({server.domain(), "club", "a<b ü"}).postresult;
    // Section 1 is the body, behind the blank line that ends the headers.
    EXPECT_EQ(shown.section("\r\n\r\n", 1), "?gqpassword=***&x *** *** ***");
}

TEST_F(HttpTest, FailuresSayWhatWentWrong)
{
    EXPECT_TRUE(send_results({server.domain(), "club", "falsch"}).postresult.endsWith("Anmeldung abgelehnt"));
    EXPECT_EQ(send_results({"127.0.0.1:1", "club", "geheim"}).postresult, "Keine Verbindung");
    EXPECT_EQ(send_results({}).postresult, "Keine Verbindung");

    const UploadAnswer missing = uploader.send_results(server.account(), folder.filePath("absent.sql"), 1);
    EXPECT_FALSE(missing.succeeded);
    EXPECT_TRUE(missing.postresult.contains("absent.sql"));
    // Of the four attempts only the one with the wrong password reached the server; the missing
    // file is noticed before anything is sent.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(HttpTest, TimersRunWhileASilentServerIsGivenUp)
{
    server.set_manner(Manner::never);
    uploader.reply_limit = 1s;
    QTimer timer;
    timer.setSingleShot(true);
    // Due long before the limit of one second, the timer can fire only if events are handled while
    // send_results waits. A single-shot timer is inactive once it has fired.
    timer.start(20);

    EXPECT_EQ(send_results(server.account()).postresult, "Der Server meldet: ");
    EXPECT_FALSE(timer.isActive());
}

TEST_F(HttpTest, TournamentDataIsPackedWhereThatWorksAndThenDeleted)
{
    // The archiver is optional on Windows.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {platform::archiver(), platform::archiver() ? "exportid77.zip" : "exportid77.dat"},
        {std::nullopt, "exportid77.dat"},
        {"false", "exportid77.dat"}};
    for (const auto& [archiver, name] : cases) {
        uploader.archiver = archiver;
        // An old archive of the same name must neither be sent in place of the new data nor stay
        // behind.
        file("exportid77.zip", "left over");
        EXPECT_TRUE(uploader.send_tournament_data(server.account(), file("aktexport.dat", "x###;u**"), 77).succeeded);
        EXPECT_EQ(server.requests().back().files.at(0).name, name);
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

TEST_F(HttpTest, AnErrorReportMayCarryTheTournament)
{
    // For an error report "erfolg" may stand in the middle of the reply and in lower case, unlike
    // for results.
    server.set_answer("mit erfolg gespeichert");
    EXPECT_TRUE(uploader.send_error_report(server.domain(), file("kovelmar.err", "report"), file("export3.dat", "data"))
                    .succeeded);

    const test::WebRequest request = server.requests().at(0);
    EXPECT_EQ(request.target, "/kovelmar/kovelmarerror.php?foxaction=foxerror&foxaction2=foxupload");
    EXPECT_EQ(request.uploadtyp, "error");
    ASSERT_EQ(request.files.size(), 2);
    EXPECT_EQ(request.files[1].name, "export3.dat");
    EXPECT_EQ(request.files[1].content, "data");
}

TEST_F(HttpTest, NothingIsSentWhenTheReportCouldNotBeWritten)
{
    test::TestClub here;
    // The folder stands where the report should be written. The error case arises all the same,
    // and its report is what the uploader is given.
    ASSERT_TRUE(QDir(here.datapath()).mkdir("kovelmar.err"));
    here.expect_error(ErrorChoice::ignore);
    here.club().attempt([] { throw Failure("kaputt"); });

    const UploadAnswer answer = uploader.send_error_report(server.domain(), here.errors.at(0).report);

    EXPECT_TRUE(answer.postresult.endsWith("Es wurde nichts gesendet."));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, ADownloadIsOkOnlyWhenItIsWhole)
{
    const QByteArray content(200'000, 'k');
    server.offer("/file", content);
    server.set_manner(Manner::pieces);
    qint64 received = 0;
    // progress is told the total received so far, not the size of the last piece: the final value
    // is 200,000. Returning true lets the download go on.
    const http::Reply whole = http::get({.url = server.url("/file"), .progress = [&](qint64 bytes) {
                                             received = bytes;
                                             return true;
                                         }});
    EXPECT_TRUE(whole.ok() && whole.body == content);
    EXPECT_EQ(received, content.size());
    EXPECT_EQ(http::get({server.url("/absent")}).status, 404);

    server.set_manner(Manner::cut);
    // The part that did arrive must not pass for the file, so a cut reply has an outcome of its
    // own.
    EXPECT_EQ(http::get({server.url("/file")}).outcome, http::Outcome::broken_off);

    server.set_manner(Manner::never);
    EXPECT_FALSE(http::get({server.url("/file"), 100ms}).ok());
    // The server sends nothing here, so progress has to be called without new data as well, or the
    // wish to cancel would go unheard.
    EXPECT_EQ(http::get({.url = server.url("/file"), .progress = [](qint64) { return false; }}).outcome,
              http::Outcome::cancelled);
}

} // namespace
} // namespace kovelmar
