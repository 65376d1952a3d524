#include "devices/hub/protocol.h"

#include "core/encoders.h"
#include "devices/hub/statement.h"
#include "xbase/codepage.h"

#include <QRegularExpression>

namespace kovelmar::hub {
namespace {

const QByteArray join_prefix = "BEESP32WLCL";
const QByteArray access_point_prefix = "BEESP32WLAP";
constexpr int wifi_field_width = 32;

QByteArray wifi_field(const QString& text)
{
    return xbase::to_windows_1252(text).leftJustified(wifi_field_width, ' ', true);
}

void hide_field(QByteArray& message, qsizetype position)
{
    const qsizetype width = message.mid(position, wifi_field_width).size();
    message.replace(position, width, QByteArray(width, '*'));
}

/// Whether `position` lies within a quoted text of the phones' message that begins at `begin`. Statements are apart at
/// every "##", so a quote left open in one does not reach into the next.
bool is_quoted(QStringView burst, qsizetype begin, qsizetype position)
{
    if (!burst.sliced(begin).startsWith(u"KV"))
        return false;
    const QStringView before = burst.sliced(begin, position - begin);
    const qsizetype statement = std::max<qsizetype>(before.lastIndexOf(u"##"), 0);
    QChar quote;
    for (const QChar character : before.sliced(statement)) {
        if (quote.isNull() && (character == '\'' || character == '"'))
            quote = character;
        else if (character == quote)
            quote = QChar();
    }
    return !quote.isNull();
}

/// A further message begins with "KV##" anywhere, or with any type right behind a statement's row id; but not inside a
/// text, which is taken as it came.
QStringList split_messages(const QString& burst)
{
    static const QRegularExpression next_message(R"((?i:id)\s*=\s*-?\d+\s*(?:##)?\K(?=KV|WS|ME)|(?=KV##))");
    QStringList messages;
    qsizetype begin = 0;
    for (const QRegularExpressionMatch& match : next_message.globalMatch(burst)) {
        if (is_quoted(burst, begin, match.capturedStart()))
            continue;
        messages << burst.sliced(begin, match.capturedStart() - begin);
        begin = match.capturedStart();
    }
    return messages << burst.sliced(begin);
}

std::optional<Burst::Address> address_in(const QString& message)
{
    if (!message.contains("IP="))
        return std::nullopt;
    const QString rest = message.section("IP=", 1);
    return Burst::Address{rest.contains('#') ? rest.section('#', 0, 0).trimmed() : QString(),
                          message.contains("AP-Mode")};
}

std::optional<QStringList> networks_in(const QString& message)
{
    const QStringList lines = message.trimmed().split("\r\n");
    if (lines.size() < 2 || lines.last().compare("scan done", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QStringList networks;
    for (const QString& line : lines.sliced(1, lines.size() - 2))
        networks << line.section(' ', 1);
    networks.removeAll(QString());
    return networks;
}

void read_message(const QString& message, Burst& burst)
{
    if (message.startsWith("KV")) {
        QStringList statements = burst.statements.value_or(QStringList());
        for (const QString& part : message.sliced(2).split("##")) {
            if (!part.trimmed().isEmpty())
                statements << decode_texts(part.trimmed());
        }
        burst.statements = statements;
    } else if (message.startsWith("ME") || message.startsWith("WS")) {
        if (const auto address = address_in(message))
            burst.address = address;
        if (message.startsWith("WS"))
            burst.wifi_status = message.sliced(2).trimmed();
    } else if (!message.isEmpty() && message.front().isDigit() && message.contains("networks found")) {
        burst.networks = networks_in(message);
    }
}

} // namespace

QByteArray join_command(const QString& ssid, const QString& wifipw)
{
    return join_prefix + wifi_field(ssid) + wifi_field(wifipw);
}

QByteArray access_point_command(const QString& appassword, const QString& apip)
{
    return access_point_prefix + wifi_field(appassword) + apip.trimmed().toLatin1();
}

QByteArray tournament_header(int turnierid, int tables, int t_form)
{
    QByteArray header = "HP";
    for (const int byte : {turnierid >> 8, turnierid, tables, t_form})
        header += static_cast<char>(byte);
    return header;
}

QByteArray seat_correction(int idsort, int p_nummer, int t_nummer, bool ns)
{
    return QString("JKatnlist[%1][3]=%2;atnlist[%1][4]=%3;atnlist[%1][5]=%4;")
               .arg(idsort)
               .arg(p_nummer)
               .arg(t_nummer)
               .arg(ns)
               .toLatin1() +
           '%';
}

QByteArray remaining_time(int seconds)
{
    return "RT" + QByteArray::number(seconds) + '#';
}

QByteArray quoted(const QString& text)
{
    QByteArray literal = "'";
    for (const char byte : utf8encode(text.trimmed())) {
        if (byte == '\'' || byte == '\\')
            literal += '\\';
        if (byte == '%' || byte == '<' || byte == '\r' || byte == '\n')
            literal += "\\x" + QByteArray(1, byte).toHex().toUpper();
        else
            literal += byte;
    }
    return literal + '\'';
}

QString loggable(QByteArray message)
{
    if (message.startsWith(join_prefix))
        hide_field(message, join_prefix.size() + wifi_field_width);
    if (message.startsWith(access_point_prefix))
        hide_field(message, access_point_prefix.size());
    for (char& byte : message) {
        if (static_cast<signed char>(byte) < ' ')
            byte = '.';
    }
    return QString::fromLatin1(message);
}

bool is_probe_answer(const QByteArray& answer)
{
    return answer.contains("Warte auf") || answer.toLower().startsWith("kvesp32");
}

Burst read_burst(const QByteArray& bytes)
{
    Burst burst;
    for (const QString& message : split_messages(xbase::from_windows_1252(bytes)))
        read_message(message, burst);
    return burst;
}

} // namespace kovelmar::hub
