#include "core/masking.h"

#include "core/encoders.h"
#include "xbase/codepage.h"

#include <QRegularExpression>

#include <algorithm>

namespace kovelmar {
namespace {

// The settings that hold a secret, and the Wi-Fi password boxes, which show their text in clear on demand and are then
// known by their names alone.
const QStringList secret_fields{"uploadpw", "wifipw",    "appassword",  "loginpw",
                                "tdkey",    "sessionid", "txtpassword", "txtappassword"};

QStringList forms_of(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    const QByteArray bytes = utf8encode(secret);
    return {QString(URLencode(bytes)),       QString(bytes.toPercentEncoding()),
            secret.toHtmlEscaped(),          secret.toHtmlEscaped().replace('\'', "&#039;"),
            xbase::from_windows_1252(bytes), secret};
}

} // namespace

bool is_secret_field(const QString& name)
{
    return secret_fields.contains(name, Qt::CaseInsensitive);
}

QString with_secrets_masked(QString text, QStringList secrets)
{
    constexpr auto any_case = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression in_query(R"((gqpassword=)[^&\s]*)", any_case);
    static const QRegularExpression named("((?:" + secret_fields.join('|') + R"()=)[^\r\n]*)", any_case);
    text.replace(in_query, R"(\1***)").replace(named, R"(\1***)");

    // The longest first, or a password that contains another would keep its rest.
    std::ranges::sort(secrets, std::greater{}, &QString::size);
    for (const QString& secret : secrets) {
        for (const QString& form : forms_of(secret))
            text.replace(form, "***");
    }
    return text;
}

} // namespace kovelmar
