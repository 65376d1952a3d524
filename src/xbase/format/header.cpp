#include "xbase/format/header.h"

#include "xbase/codepage.h"
#include "xbase/files.h"
#include "xbase/format/field_codec.h"
#include "xbase/format/store.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace kovelmar::xbase {
namespace {

constexpr int date_offset = 1;
constexpr int count_offset = 4;
constexpr int size_offset = 8;
constexpr int record_size_offset = 10;
constexpr int sizes_end = 12;
constexpr int codepage_offset = 29;
constexpr char codepage_1252 = 0x03;
constexpr char index_mark = 0x01;
constexpr char memo_mark = 0x02;
constexpr char end_of_fields = 0x0D;
constexpr int database_link_size = 263;

constexpr uchar type_with_dbt = 0x83;
constexpr std::array<uchar, 7> readable_types{0x03, table_type_byte, 0x31, 0x32, type_with_dbt, 0xF5, 0xFB};

namespace descriptor {
constexpr int size = 32;
constexpr int longest_name = 10;
constexpr int type = 11;
constexpr int offset = 12;
constexpr int width = 16;
constexpr int decimals = 17;
constexpr int attributes = 18;
} // namespace descriptor

int descriptor_position(std::size_t index)
{
    return Header::prefix_size + static_cast<int>(index) * descriptor::size;
}

Field parse_field(const char* bytes)
{
    return {from_windows_1252({bytes, std::find(bytes, bytes + descriptor::type, '\0')}).trimmed().toLower(),
            static_cast<FieldType>(bytes[descriptor::type]), static_cast<uchar>(bytes[descriptor::width]),
            static_cast<uchar>(bytes[descriptor::decimals])};
}

bool has_sound_width(const Field& field)
{
    constexpr int memo_digits = 10;
    return field.width > 0 &&
           (field.width == normalized(field).width || (field.type == FieldType::memo && field.width == memo_digits));
}

QByteArray describe(const Field& field, int offset)
{
    if (field.name.size() > descriptor::longest_name || field.width > std::numeric_limits<uchar>::max())
        throw Error(ErrorCode::not_a_table, {}, field.name);
    QByteArray bytes = to_windows_1252(field.name).toUpper().leftJustified(descriptor::size, '\0');
    bytes[descriptor::type] = static_cast<char>(field.type);
    qToLittleEndian<qint32>(offset, bytes.data() + descriptor::offset);
    bytes[descriptor::width] = static_cast<char>(field.width);
    bytes[descriptor::decimals] = static_cast<char>(field.decimals);
    return bytes;
}

/// The bytes from `date_offset` to the end of the count.
QByteArray date_and_count(qsizetype count)
{
    const QDate today = QDate::currentDate();
    std::array<char, size_offset - date_offset> bytes{static_cast<char>(today.year() % 100),
                                                      static_cast<char>(today.month()), static_cast<char>(today.day())};
    qToLittleEndian(static_cast<quint32>(count), &bytes[count_offset - date_offset]);
    return {bytes.data(), bytes.size()};
}

} // namespace

Header::Header(QByteArray bytes, const QString& path) : bytes_(std::move(bytes))
{
    int offset = 1;
    for (int at = prefix_size; at >= size() || bytes_.at(at) != end_of_fields; at += descriptor::size) {
        if (at + descriptor::size > size())
            throw Error(ErrorCode::not_a_table, path);
        fields_.push_back(parse_field(bytes_.constData() + at));
        offsets_.push_back(offset);
        offset += fields_.back().width;
    }
    record_size_ = qFromLittleEndian<quint16>(bytes_.constData() + record_size_offset);
    if (fields_.empty() || offset != record_size_ || !std::ranges::all_of(fields_, has_sound_width))
        throw Error(ErrorCode::not_a_table, path);
}

Header Header::read(const Store& store)
{
    std::array<char, prefix_size> prefix{};
    if (!store.read(0, prefix) || std::ranges::count(readable_types, static_cast<uchar>(prefix[0])) == 0)
        throw Error(ErrorCode::not_a_table, store.path());
    return {store.read(0, qFromLittleEndian<quint16>(&prefix[size_offset])), store.path()};
}

Header Header::make(const std::vector<Field>& fields, const Header* predecessor)
{
    QByteArray bytes(prefix_size, '\0');
    bytes[0] = table_type_byte;
    bytes[codepage_offset] = codepage_1252;
    int offset = 1;
    for (const Field& given : fields) {
        const Field field = normalized(given);
        bytes += describe(field, offset);
        offset += field.width;
        if (field.type == FieldType::memo)
            bytes[marks_offset] = memo_mark;
    }
    if (predecessor && predecessor->bytes_[0] >= table_type_byte) {
        for (std::size_t index = 0; index < predecessor->fields_.size(); ++index) {
            const int at = descriptor_position(index) + descriptor::attributes;
            std::copy_n(predecessor->bytes_.data() + at, descriptor::size - descriptor::attributes, bytes.data() + at);
        }
    }
    bytes.append(end_of_fields).append(database_link_size, '\0');
    qToLittleEndian(static_cast<quint16>(bytes.size()), bytes.data() + size_offset);
    qToLittleEndian(static_cast<quint16>(offset), bytes.data() + record_size_offset);

    Header header(bytes, {});
    header.set_has_index(predecessor && predecessor->has_index());
    return header;
}

bool Header::has_memos() const
{
    return std::ranges::count(fields_, FieldType::memo, &Field::type) > 0;
}

MemoFormat Header::memo_format() const
{
    return static_cast<uchar>(bytes_[0]) == type_with_dbt ? MemoFormat::dbt : MemoFormat::fpt;
}

bool Header::has_index() const
{
    return (marks() & index_mark) != 0;
}

void Header::set_has_index(bool marked)
{
    bytes_[marks_offset] = static_cast<char>(marked ? marks() | index_mark : marks() & ~index_mark);
}

int Header::reread(const Store& store)
{
    std::array<char, prefix_size> prefix{};
    const bool same_shape =
        store.read(0, prefix) && std::equal(&prefix[size_offset], &prefix[sizes_end], bytes_.constData() + size_offset);
    const auto count = qFromLittleEndian<qint32>(&prefix[count_offset]);
    if (!same_shape || count < 0 || count == std::numeric_limits<qint32>::max())
        throw Error(ErrorCode::not_a_table, store.path());
    bytes_[marks_offset] = prefix[marks_offset];
    return count;
}

void Header::write_count(Store& store, int count) const
{
    store.write(date_offset, date_and_count(count));
}

QByteArray Header::blank_record() const
{
    QByteArray record(1, live_mark);
    for (const Field& field : fields_)
        record.append(field.width, blank_byte(field));
    return record;
}

QByteArray Header::file_with(QByteArrayView records) const
{
    QByteArray file = bytes_;
    std::ranges::copy(date_and_count(records.size() / record_size_), file.data() + date_offset);
    file.reserve(file.size() + records.size() + 1);
    file.append(records).append(end_of_file);
    return file;
}

} // namespace kovelmar::xbase
