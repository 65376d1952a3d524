/*
 * Reads the text of an event into an `Event` and stops at the first malformed line with its
 * number. `parse_event` wraps each line in a `Line`, whose accessors check a cell as they convert
 * it and throw `MalformedEvent` through `require`. The head line has to come first, because its
 * form decides how the sides on the later lines are read. Lines with published results are checked
 * but not kept.
 */
#include "replay/event_file.h"

#include "core/formats.h"

#include <QStringList>

#include <map>
#include <set>

namespace kovelmar::replay {
namespace {

// Upper limit for the entrants and the other numbers counted from 1; the limit below holds for
// scores in both directions.
constexpr int highest_number = 999;
constexpr int highest_score = 7600;

/// The cells of one line, each checked as it is read.
class Line {
public:
    // Trimming also takes off a "\r" and any tabs at the end, so empty last cells do not count.
    // Splitting gives at least one cell, so `kind` works on a blank line and is empty there.
    Line(int number, const QString& text) : number_(number), cells_(text.trimmed().split('\t')) {}

    const QString& kind() const { return cells_.front(); }

    void require(bool condition, const QString& fault) const
    {
        if (!condition)
            throw MalformedEvent(number_, fault);
    }

    // Has to be called before the cells are read, since the accessors below index them without a
    // check of their own.
    void require_cells(int count) const
    {
        require(cells_.size() == count, QString("a line \"%1\" has %2 cells").arg(kind()).arg(count));
    }

    int integer(int cell, int lowest, int highest) const { return integer_in(cells_[cell], lowest, highest); }

    double decimal(int cell) const
    {
        const std::optional<double> value = parse_number(cells_[cell]);
        require(value.has_value(), QString("\"%1\" is no number").arg(cells_[cell]));
        return *value;
    }

    double percentage(int cell) const
    {
        const double value = decimal(cell);
        require(value >= 0 && value <= 100, QString("\"%1\" is no percentage").arg(cells_[cell]));
        return value;
    }

    template <class T>
    T choice(int cell, const std::map<QString, T>& choices) const
    {
        const auto found = choices.find(cells_[cell]);
        require(found != choices.end(), QString("\"%1\" is unknown").arg(cells_[cell]));
        return found->second;
    }

    // Reads "12+7" as two players and "12" as one pair. Which of them is right depends on the
    // form, so "12" is refused in an individual.
    std::vector<int> side(int cell, Form form) const
    {
        std::vector<int> numbers;
        for (const QString& number : cells_[cell].split('+'))
            numbers.push_back(integer_in(number, 1, highest_number));
        if (form == Form::individual)
            require(numbers.size() == 2, "a side is two player numbers joined by \"+\"");
        else
            require(numbers.size() == 1, "a side is one pair number");
        return numbers;
    }

private:
    int integer_in(const QString& text, int lowest, int highest) const
    {
        const std::optional<int> value = parse_integer(text);
        // Tests that there is a value before looking at it. As `require` throws otherwise, the
        // value can be used below.
        require(value && *value >= lowest && *value <= highest,
                QString("\"%1\" is no whole number from %2 to %3")
                    .arg(text, QString::number(lowest), QString::number(highest)));
        return *value;
    }

    int number_;
    QStringList cells_;
};

Event read_head(const Line& line)
{
    line.require(line.kind() == "event", "the first line must be \"event\"");
    line.require_cells(4);
    const Event event{
        .form = line.choice<Form>(1, {{"pairs", Form::pairs}, {"individual", Form::individual}}),
        .method = line.choice<Method>(
            2, {{"matchpoints", Method::matchpoints}, {"cross_imps", Method::cross_imps}, {"butler", Method::butler}}),
        .two_winners = line.integer(3, 1, 2) == 2};
    // The number of winners is read as 1 or 2 for both forms, so this combination has to be
    // refused separately.
    line.require(event.form == Form::pairs || !event.two_winners, "an individual has one winner");
    return event;
}

// Reads a "result" with 5 cells, which ends in a score, or an "adjusted" with 6, which ends in two
// percentages. Just one of `score` and `percentages` is set.
PlayedBoard read_board(const Line& line, Form form)
{
    const bool is_adjusted = line.kind() == "adjusted";
    line.require_cells(is_adjusted ? 6 : 5);
    PlayedBoard played{line.integer(1, 1, highest_number), line.side(2, form), line.side(3, form)};
    if (is_adjusted)
        played.percentages = {line.percentage(4), line.percentage(5)};
    else
        played.score = line.integer(4, -highest_score, highest_score);

    // The set drops repeated numbers: 3+5 against 5+8 leaves three entrants where four are needed.
    // Both sides have the same length here, as `side` has checked.
    std::set<int> seated(played.north_south.begin(), played.north_south.end());
    seated.insert(played.east_west.begin(), played.east_west.end());
    line.require(seated.size() == 2 * played.north_south.size(), "an entrant has two seats at the table");
    return played;
}

// Called for its checks alone; the values are thrown away.
void check_published(const Line& line)
{
    line.require_cells(4);
    line.integer(1, 1, highest_number);
    line.integer(2, 1, highest_number);
    line.decimal(3);
}

} // namespace

MalformedEvent::MalformedEvent(int line, const QString& fault)
    : std::runtime_error(QString("line %1: %2").arg(line).arg(fault).toStdString())
{
}

Event parse_event(const QString& text)
{
    std::optional<Event> event;
    int number = 0;
    for (const QString& line_text : text.split('\n')) {
        // Counts before blank lines are skipped, so the number in a message is that of the line in
        // the file, from 1.
        const Line line(++number, line_text);
        if (line.kind().isEmpty())
            continue;
        // The first line that is not blank must be the head. A second "event" line matches none of
        // the branches below and is refused by the last one.
        if (!event)
            event = read_head(line);
        else if (line.kind() == "result" || line.kind() == "adjusted")
            event->boards.push_back(read_board(line, event->form));
        else if (line.kind() == "published")
            check_published(line);
        else
            line.require(false, QString("a line \"%1\" is not expected here").arg(line.kind()));
    }
    // Reached when the text has nothing but blank lines. A head without any boards is accepted.
    if (!event)
        throw MalformedEvent(1, "the file is empty");
    return *event;
}

} // namespace kovelmar::replay
