/*
 * Sets guide cards as plain text in fixed columns and sends such a text to the receipt printer.
 * The text is built card by card from a heading, a column title and one line per round; printing
 * is a separate step that takes the finished text.
 */
#include "movements/cards/receipt.h"

#include "core/club.h"
#include "core/dialogs.h"
#include "platform/file.h"
#include "platform/receipt_printer.h"
#include "xbase/codepage.h"

namespace kovelmar::movements {
namespace {

constexpr int receipt_width = 30;

// Pads on the left, then cuts on the left as well, so that the columns hold: 7 in width 2 becomes
// " 7", and 123 becomes "23". The blanks come on top of the width.
QString field(const QString& text, int width, int blanks)
{
    return text.rightJustified(width).right(width) + QString(blanks, ' ');
}

QString field(int number, int width, int blanks)
{
    return field(QString::number(number), width, blanks);
}

QString heading(const GuideCard& card, bool individual, const QString& gruppe)
{
    const QString number = gruppe + QString::number(card.number);
    // An empty first name marks a card without names, which is then headed by its number alone.
    if (card.name1.isEmpty())
        return (individual ? "Spieler Nummer " : "Paar Nummer ") + number;
    return individual ? card.name1 + " (" + number + ")" : number + ' ' + card.name1 + " \n   " + card.name2;
}

QString round_text(const GuideLine& line, bool individual)
{
    if (line.is_pause())
        return field(line.runde, 2, 2) + "Aussetzen";
    const QString company = individual ? field(line.mit, 3, 2) + field(line.gegen, 5, 3) : field(line.gegen, 4, 3);
    return field(line.runde, 2, 2) + field(line.tischnr, 2, 3) + line.richtung + ' ' + company +
           field(line.boards, 5, 2);
}

} // namespace

QString receipt_text(const std::vector<GuideCard>& cards, Form form, const QString& gruppe)
{
    const bool individual = form == Form::individual;
    QString text;
    for (const GuideCard& card : cards) {
        text += QString(receipt_width, '-') + "\n\n" + heading(card, individual, gruppe) + "\n\n";
        text += individual ? "Rd. Ti. als mit  Geg.  Boards\n" : "Rd. Ti. als  gegen Boards\n";
        for (const GuideLine& line : card.lines)
            text += round_text(line, individual) + '\n';
    }
    return text + "\n\n\n";
}

void print_receipts(Club& club, const QString& text)
{
    const QByteArray bytes = xbase::to_windows_1252(text);
    try {
        // The file comes first: if it cannot be written, nothing goes to the printer. Both get the
        // same converted bytes.
        platform::write_file_atomically(club.data().datapath() + "myprint.txt", bytes);
    } catch (const platform::FileError&) {
        return club.dialogs().notice("no fp");
    }
    if (platform::send_to_receipt_printer(bytes))
        club.dialogs().tell("Laufkarten zum Bondrucker geschickt");
    else
        club.dialogs().tell("Der Bondrucker an " + platform::receipt_printer() + " antwortet nicht.", Icon::warning);
}

} // namespace kovelmar::movements
