#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

/// The bytes that pass between the program and the phones' hub. Nothing here knows a port or a table.
namespace kovelmar::hub {

// To the hub

inline const QByteArray probe = "??";
inline const QByteArray scan_command = "BEESP32WL1";

QByteArray join_command(const QString& ssid, const QString& wifipw);
QByteArray access_point_command(const QString& appassword, const QString& apip);
/// The header holds the id in two bytes.
constexpr int largest_header_id = 0xFFFF;
/// For an id up to `largest_header_id`.
QByteArray tournament_header(int turnierid, int tables, int t_form);
QByteArray seat_correction(int idsort, int p_nummer, int t_nummer, bool ns);
QByteArray remaining_time(int seconds);

/// A text of the description, which can neither end that nor reach a phone's browser as markup.
QByteArray quoted(const QString& text);

/// What the log shows of a message: dots for unprintable bytes, and asterisks for a Wi-Fi command's password.
QString loggable(QByteArray message);

// From the hub

bool is_probe_answer(const QByteArray& answer);

/// What one burst of bytes says. It may hold several messages that were sent without a pause.
struct Burst {
    struct Address {
        QString ip;
        bool own_access_point = false;
    };

    std::optional<Address> address;
    std::optional<QString> wifi_status;
    std::optional<QStringList> networks;
    /// Present, though perhaps empty, when the burst holds a message from the phones. Their texts are decoded, each
    /// by itself (`decode_texts`).
    std::optional<QStringList> statements;
};

/// Each byte is one character of the single-byte code page, so that a network name goes back to the hub with the
/// bytes it came with. Only the texts in the phones' statements may be UTF-8.
Burst read_burst(const QByteArray& bytes);

} // namespace kovelmar::hub
