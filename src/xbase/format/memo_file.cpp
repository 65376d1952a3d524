/*
 * Keeps texts in numbered blocks behind a 512-byte header, whose first four bytes name the next
 * free block. The two formats differ in byte order, block size and how a text's end is found.
 * add() puts a text behind the others and then moves the count, all under the header's lock;
 * text() reads one back and takes a number outside the file's blocks as damage. The count is read
 * afresh each time, because other programs change it.
 */
#include "xbase/format/memo_file.h"

#include "xbase/codepage.h"
#include "xbase/files.h"

#include <QFileInfo>
#include <QtEndian>

#include <array>

namespace kovelmar::xbase {
namespace {

constexpr int header_size = 512;
constexpr int block_size_offset = 6;
constexpr int fpt_block_size = 64;
constexpr int dbt_block_size = 512;
/// An FPT text is preceded by its kind and its length.
constexpr int lead_in_size = 8;
constexpr int length_offset = 4;
constexpr quint32 text_kind = 1;

QByteArray four_bytes(std::int64_t number, MemoFormat format)
{
    QByteArray bytes(sizeof(quint32), '\0');
    if (format == MemoFormat::fpt)
        qToBigEndian(static_cast<quint32>(number), bytes.data());
    else
        qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

// Rounds up: 65 bytes take 2 blocks of 64.
std::int64_t blocks_for(std::int64_t size, int block_size)
{
    return (size + block_size - 1) / block_size;
}

} // namespace

MemoFile::MemoFile(Store store, MemoFormat format) : store_(std::move(store)), format_(format)
{
    std::array<char, header_size> header{};
    // A file too short for a header leaves the block size at 0, and an FPT may itself state 0.
    // Neither may get further, since the size is a divisor.
    if (store_.read(0, header))
        block_size_ = format == MemoFormat::fpt ? qFromBigEndian<quint16>(&header[block_size_offset]) : dbt_block_size;
    if (block_size_ == 0)
        throw Error(ErrorCode::memo_damaged, store_.path());
    // In this order, since a peer lengthens the file before it counts the blocks.
    const std::int64_t used = next_free_block();
    if (used > blocks_for(store_.size(), block_size_))
        throw Error(ErrorCode::memo_damaged, store_.path());
}

MemoFile MemoFile::open(const QString& table_path, platform::Access access, MemoFormat format)
{
    using platform::Access;
    const QString path = path_beside(table_path, format);
    if (!QFileInfo::exists(path))
        throw Error(ErrorCode::memo_damaged, path);
    // The table's own mode keeps others out.
    return {Store(path, access == Access::read_only ? access : Access::shared), format};
}

QString MemoFile::path_beside(const QString& table_path, MemoFormat format)
{
    return companion_path(table_path, format == MemoFormat::fpt ? "fpt" : "dbt");
}

QByteArray MemoFile::empty_content(MemoFormat format)
{
    const int block_size = format == MemoFormat::fpt ? fpt_block_size : dbt_block_size;
    // The first free block comes right after the header: 512 / 64 = 8 for FPT, 1 for DBT.
    QByteArray header = four_bytes(header_size / block_size, format).leftJustified(header_size, '\0');
    if (format == MemoFormat::fpt)
        qToBigEndian<quint16>(block_size, header.data() + block_size_offset);
    return header;
}

QString MemoFile::text(std::int64_t block) const
{
    if (block == 0)
        return {};
    // Blocks inside the header hold no text; at 64 bytes apiece these are 0 to 7.
    if (block < blocks_for(header_size, block_size_) || block >= blocks_for(store_.size(), block_size_))
        throw Error(ErrorCode::memo_damaged, store_.path());
    const std::int64_t position = block * block_size_;
    return from_windows_1252(format_ == MemoFormat::fpt ? fpt_text(position) : dbt_text(position));
}

QByteArray MemoFile::fpt_text(std::int64_t position) const
{
    if (std::array<char, lead_in_size> lead_in{}; store_.read(position, lead_in)) {
        const std::int64_t length = qFromBigEndian<quint32>(&lead_in[length_offset]);
        // Store::read() cuts the request to what the file has left, so a damaged length gives a
        // short text here and not a huge buffer.
        if (QByteArray text = store_.read(position + lead_in_size, length); text.size() == length)
            return text;
    }
    throw Error(ErrorCode::memo_damaged, store_.path());
}

QByteArray MemoFile::dbt_text(std::int64_t position) const
{
    QByteArray text;
    for (;; position += block_size_) {
        const QByteArray block = store_.read(position, block_size_);
        const qsizetype end = block.indexOf(end_of_file);
        // Without a mark the text ends where the file does, as a read past the end gives an empty
        // block.
        if (end >= 0 || block.isEmpty())
            return text + block.left(end);
        text += block;
    }
}

std::int64_t MemoFile::add(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QByteArray bytes = to_windows_1252(text);
    if (format_ == MemoFormat::fpt)
        bytes = four_bytes(text_kind, format_) + four_bytes(bytes.size(), format_) + bytes;
    else
        bytes.append(2, end_of_file);
    // 60 characters in an FPT make 68 bytes with the lead-in, so they take 2 blocks of 64.
    const std::int64_t blocks = blocks_for(bytes.size(), block_size_);

    const Store::HeaderLock lock(store_);
    // Another program may have written a text without having counted it; not starting before the
    // file's end keeps that text whole. The lock must cover this line and both writes, or two
    // programs could pick the same block.
    const std::int64_t block = std::max(next_free_block(), blocks_for(store_.size(), block_size_));
    store_.write(block * block_size_, bytes.leftJustified(blocks * block_size_, '\0'));
    // Counted last: a failure before this leaves unused blocks, not a count beyond the file's end,
    // which the constructor rejects.
    store_.write(0, four_bytes(block + blocks, format_));
    return block;
}

bool MemoFile::has_changed()
{
    // The first call compares with an empty array and so returns true for a file with any content.
    const QByteArray before = std::exchange(last_seen_, content());
    return before != last_seen_;
}

std::int64_t MemoFile::next_free_block() const
{
    std::array<char, sizeof(quint32)> bytes{};
    if (!store_.read(0, bytes))
        throw Error(ErrorCode::memo_damaged, store_.path());
    return format_ == MemoFormat::fpt ? qFromBigEndian<quint32>(bytes.data())
                                      : qFromLittleEndian<quint32>(bytes.data());
}

} // namespace kovelmar::xbase
