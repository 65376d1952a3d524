/*
 * Writes the tags of a table as trees of fixed-size pages and reads the tags back from such a
 * file. build_index() reserves the first two pages for the tree of tag names, appends a
 * description and a tree of keys for each tag, and writes the names last, because a name's record
 * number is the position of its tag's description. read_tags() goes the same way from position 0:
 * names, descriptions, trees. While a tree is written, its entries are views into key buffers that
 * the caller must keep alive.
 */
#include "xbase/format/index_file.h"

#include "xbase/codepage.h"
#include "xbase/error.h"
#include "xbase/format/header.h"
#include "xbase/format/index_key.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <numeric>
#include <span>
#include <string_view>

namespace kovelmar::xbase {
namespace {

constexpr int page_size = 512;
constexpr int tag_name_size = 10;
constexpr quint32 no_page = 0xFFFF'FFFF;

/// The two pages that describe a tree.
namespace tree {
constexpr int size = 2 * page_size;
constexpr int root = 0;
constexpr int key_size = 12;
constexpr int options = 14;
constexpr int signature = 15;
constexpr int collation = 494;
constexpr int descending = 502;
constexpr int condition_start = 504;
constexpr int condition_size = 506;
constexpr int expression_size = 510;
constexpr int expression = 512;

constexpr char of_keys = 0x60;
constexpr char of_tags = '\xE0';
constexpr char unique_or_conditional = 0x09;
} // namespace tree

/// A branch lists its children's last keys. A leaf has, for each key, a bit field with the record number and the
/// lengths shared with the previous key and left off as padding; the rest of the keys fills the page from its end.
namespace node {
constexpr int kind = 0;
constexpr int count = 2;
constexpr int left = 4;
constexpr int right = 8;
constexpr int children = 12;
constexpr int child_overhead = 8;
constexpr int free_space = 12;
constexpr int recno_mask = 14;
constexpr int shared_mask = 18;
constexpr int padding_mask = 19;
constexpr int recno_bits = 20;
constexpr int shared_bits = 21;
constexpr int padding_bits = 22;
constexpr int entry_size = 23;
constexpr int entries = 24;

constexpr char root = 1;
constexpr char leaf = 2;
} // namespace node

// The key is a view of bytes owned elsewhere. The page stays 0 for the keys of a leaf;
// write_level() fills it in for the entries that stand for a page one level up.
struct Entry {
    std::string_view key;
    quint32 recno;
    quint32 page = 0;
};

constexpr quint64 mask(int bits)
{
    return (1ULL << bits) - 1;
}

void put16(char* at, std::size_t value)
{
    qToLittleEndian(static_cast<quint16>(value), at);
}

int get16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

/// Appends one tree to a file, from the leaves up.
class TreeWriter {
public:
    TreeWriter(QByteArray& file, int key_size, char padding) : file_(file), key_size_(key_size), padding_(padding) {}

    /// Returns the root's position. `entries` are sorted.
    quint32 write(const std::vector<Entry>& entries)
    {
        choose_bits(entries.empty() ? 0 : std::ranges::max(entries, {}, &Entry::recno).recno);
        std::vector<Entry> level = write_level(entries, &TreeWriter::fill_leaf);
        // Ends because a branch has room for at least two children: even the longest key that
        // IndexKey allows, 240 bytes, gives 500 / 248 = 2. With one child per page the levels
        // would not shrink to a root.
        while (level.size() > 1)
            level = write_level(level, &TreeWriter::fill_branch);
        // In a tree of one page the root is a leaf too, so the mark is added to the kind and does
        // not replace it.
        file_[level.front().page + node::kind] |= node::root;
        return level.front().page;
    }

private:
    using Filler = std::size_t (TreeWriter::*)(char*, std::span<const Entry>) const;

    // Divides the bits of a leaf entry between the record number and two lengths of 0 to
    // key_size_. With 10-byte keys a length takes 4 bits; a highest record number of 1000 takes
    // 10, so 18 bits round up to 3 bytes, and the record number gets the 16 that the lengths
    // leave.
    void choose_bits(quint32 highest_recno)
    {
        constexpr int smallest_entry = 3;
        length_bits_ = std::bit_width(static_cast<unsigned>(key_size_));
        const int bits = static_cast<int>(std::bit_width(highest_recno)) + 2 * length_bits_;
        entry_size_ = std::max(smallest_entry, (bits + 7) / 8);
        recno_bits_ = 8 * entry_size_ - 2 * length_bits_;
    }

    /// Returns the last entry of each page.
    std::vector<Entry> write_level(std::span<const Entry> entries, Filler fill)
    {
        std::vector<Entry> pages;
        // Runs once even without entries, so that an empty table still gets a leaf, which
        // read_tags() demands.
        do {
            const auto position = static_cast<quint32>(file_.size());
            // Appending may move the buffer, so links are kept as positions and this pointer is
            // taken anew for each page.
            char* page = file_.append(page_size, '\0').data() + position;
            const std::size_t count = (this->*fill)(page, entries);
            put16(page + node::count, count);
            qToLittleEndian<quint32>(pages.empty() ? no_page : position - page_size, page + node::left);
            qToLittleEndian<quint32>(count == entries.size() ? no_page : position + page_size, page + node::right);
            pages.push_back(count == 0 ? Entry{} : entries[count - 1]);
            pages.back().page = position;
            entries = entries.subspan(count);
        } while (!entries.empty());
        return pages;
    }

    std::size_t fill_branch(char* page, std::span<const Entry> entries) const
    {
        const std::size_t room = (page_size - node::children) / (key_size_ + node::child_overhead);
        const std::size_t count = std::min(room, entries.size());
        char* at = page + node::children;
        for (const Entry& entry : entries.first(count)) {
            at = std::ranges::copy(entry.key, at).out;
            // Big-endian, unlike the numbers in a leaf; TreeReader::leaves() reads the page number
            // in the same order.
            qToBigEndian(entry.recno, at);
            qToBigEndian(entry.page, at + sizeof(quint32));
            at += node::child_overhead;
        }
        return count;
    }

    // Entries grow from the front and key bytes from the end until they would meet. After "ABEL",
    // the key "ABLE" in 10 bytes shares 2, leaves off 6 and stores "LE". The first key of a page
    // has no predecessor and shares nothing, so that a page can be read alone.
    std::size_t fill_leaf(char* page, std::span<const Entry> entries) const
    {
        char* front = page + node::entries;
        char* back = page + page_size;
        std::string_view previous;
        std::size_t count = 0;
        for (const Entry& entry : entries) {
            // A key of nothing but padding becomes empty, since npos + 1 is 0.
            const std::string_view key = entry.key.substr(0, entry.key.find_last_not_of(padding_) + 1);
            const quint64 shared = std::ranges::mismatch(key, previous).in1 - key.begin();
            const std::string_view rest = key.substr(shared);
            // Checked before anything of the entry is written, so that one that doesn't fit starts
            // the next page whole.
            if (back - front < entry_size_ + std::ssize(rest))
                break;
            const quint64 padding = key_size_ - key.size();
            // The record number is lowest, then shared, then padding: number 5 with the lengths 2
            // and 6 in 16 + 4 + 4 bits is 0x620005, stored as 05 00 62.
            const quint64 bits = entry.recno | shared << recno_bits_ | padding << (recno_bits_ + length_bits_);
            for (int byte = 0; byte < entry_size_; ++byte)
                *front++ = static_cast<char>(bits >> (8 * byte));
            back = std::ranges::copy_backward(rest, back).out;
            previous = key;
            ++count;
        }
        page[node::kind] = node::leaf;
        put16(page + node::free_space, back - front);
        qToLittleEndian(static_cast<quint32>(mask(recno_bits_)), page + node::recno_mask);
        page[node::shared_mask] = page[node::padding_mask] = static_cast<char>(mask(length_bits_));
        page[node::recno_bits] = static_cast<char>(recno_bits_);
        page[node::shared_bits] = page[node::padding_bits] = static_cast<char>(length_bits_);
        page[node::entry_size] = static_cast<char>(entry_size_);
        return count;
    }

    QByteArray& file_;
    int key_size_;
    char padding_;
    int length_bits_ = 0;
    int recno_bits_ = 0;
    int entry_size_ = 0;
};

void describe_tree(char* at, quint32 root, int key_size, char options, const Tag& tag)
{
    // One page holds the expression, its closing zero and the zero of an empty condition, hence
    // the 2 bytes kept free. The zeros themselves are already there, because callers pass zeroed
    // pages. For "name" both the expression's size and the condition's start are 5.
    const QByteArray expression = to_windows_1252(tag.expression).left(page_size - 2);
    qToLittleEndian(root, at + tree::root);
    put16(at + tree::key_size, key_size);
    at[tree::options] = options;
    at[tree::signature] = 1;
    // The keys are stored ascending either way; this flag alone carries the direction.
    put16(at + tree::descending, tag.descending);
    put16(at + tree::condition_start, expression.size() + 1);
    put16(at + tree::condition_size, 1);
    put16(at + tree::expression_size, expression.size() + 1);
    std::ranges::copy(expression, at + tree::expression);
}

/// A stable radix sort, last byte first, because every append to a large table sorts all its keys anew.
void sort_by_key(std::vector<Entry>& entries, int key_size)
{
    std::vector<Entry> sorted(entries.size());
    for (int place = key_size - 1; place >= 0; --place) {
        // Unsigned, so that bytes from 0x80 up come after the ASCII ones.
        const auto byte_of = [place](const Entry& entry) { return static_cast<unsigned char>(entry.key[place]); };
        // A pass over bytes already in order would change nothing, as equal bytes keep their
        // sequence.
        if (std::ranges::is_sorted(entries, {}, byte_of))
            continue;
        std::array<std::size_t, 256> next{};
        for (const Entry& entry : entries)
            ++next[byte_of(entry)];
        // Turns counts into each byte's first slot: 2, 3 and 1 become 0, 2 and 5.
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
        for (const Entry& entry : entries)
            sorted[next[byte_of(entry)]++] = entry;
        entries.swap(sorted);
    }
}

/// Returns the position of the tag's description.
quint32 append_tag(QByteArray& file, const Tag& tag, const Header& header, QByteArrayView records)
{
    const auto key = IndexKey::compile(tag.expression, header);
    if (!key)
        throw Error(ErrorCode::bad_index_expression, {}, tag.expression);
    const QByteArray keys = key->keys_of(records, header.record_size());
    const int key_size = key->size();
    std::vector<Entry> entries(keys.size() / key_size);
    // There is a key for each record, deleted or not, so a key's index plus 1 is its record
    // number. Equal keys stay in this order through the stable sort.
    for (quint32 index = 0; index < entries.size(); ++index)
        entries[index] = {std::string_view(keys.data() + qsizetype{index} * key_size, key_size), index + 1};
    sort_by_key(entries, key_size);

    const auto position = static_cast<quint32>(file.size());
    // The description is reserved first and filled in last, when the root's position is known. By
    // then the buffer may have moved, so file.data() is asked for again.
    file.append(tree::size, '\0');
    const quint32 root = TreeWriter(file, key_size, key->padding()).write(entries);
    describe_tree(file.data() + position, root, key_size, tree::of_keys, tag);
    return position;
}

/// Walks the trees of a file that may be damaged in any way.
class TreeReader {
public:
    TreeReader(QByteArrayView file, const QString& path) : file_(file), path_(path) {}

    const char* description(quint32 position) const { return pages(position, tree::size); }

    std::vector<const char*> leaves(const char* description) const
    {
        const int key_size = get16(description + tree::key_size);
        // A branch must have room for one child, or the read of its page number below would leave
        // the page.
        require(key_size > 0 && node::children + key_size + node::child_overhead <= page_size);
        std::vector<const char*> leaves;
        auto position = qFromLittleEndian<quint32>(description + tree::root);
        // Goes down the first children to the leftmost leaf, then along the right links. A sound
        // tree leads to no page twice, so more visits than the file has pages mean a cycle.
        for (qsizetype visits = 0; position != no_page; ++visits) {
            require(visits < file_.size() / page_size);
            const char* page = pages(position, page_size);
            if (page[node::kind] & node::leaf) {
                check_leaf(page);
                leaves.push_back(page);
                position = qFromLittleEndian<quint32>(page + node::right);
            } else {
                position = qFromBigEndian<quint32>(page + node::children + key_size + sizeof(quint32));
            }
        }
        return leaves;
    }

    /// Adds the tag names of one leaf of the tree of tags, by the position of their descriptions.
    void read_names(const char* leaf, std::map<quint32, QString>& names) const
    {
        const int recno_bits = leaf[node::recno_bits];
        const int shared_bits = leaf[node::shared_bits];
        const char* front = leaf + node::entries;
        const char* back = leaf + page_size;
        QByteArray name;
        for (int left = get16(leaf + node::count); left > 0; --left) {
            quint64 bits = 0;
            for (int byte = 0; byte < leaf[node::entry_size]; ++byte)
                bits |= quint64{static_cast<uchar>(*front++)} << (8 * byte);
            const auto shared = static_cast<qsizetype>(bits >> recno_bits & mask(shared_bits));
            // A 4-letter name that shares nothing leaves off 6, so 10 - 0 - 6 = 4 bytes are its
            // own. Damaged lengths can add up to more than 10, hence the check.
            const auto rest = tag_name_size - shared - static_cast<qsizetype>(bits >> (recno_bits + shared_bits));
            require(rest >= 0 && rest <= back - front);
            back -= rest;
            name = name.left(shared) + QByteArray(back, rest);
            names[static_cast<quint32>(bits & mask(recno_bits))] = from_windows_1252(name).trimmed().toLower();
        }
    }

private:
    void require(bool condition) const
    {
        if (!condition)
            throw Error(ErrorCode::index_damaged, path_);
    }

    const char* pages(qsizetype position, int size) const
    {
        require(position % page_size == 0 && position + size <= file_.size());
        return file_.data() + position;
    }

    // Establishes what read_names() relies on: shifts that stay within 48 bits, and entries that
    // end inside the page. At 3 bytes apiece, up to 162 entries fit in the 488 bytes after the
    // head.
    void check_leaf(const char* page) const
    {
        constexpr int largest_entry = 6;
        const auto byte = [&](int at) -> int { return static_cast<uchar>(page[at]); };
        const int entry_size = byte(node::entry_size);
        const int bits = byte(node::recno_bits) + byte(node::shared_bits) + byte(node::padding_bits);
        require(entry_size > 0 && entry_size <= largest_entry && bits <= 8 * entry_size);
        require(node::entries + get16(page + node::count) * entry_size <= page_size);
    }

    QByteArrayView file_;
    const QString& path_;
};

} // namespace

std::vector<Tag> read_tags(QByteArrayView index, const QString& path)
{
    const TreeReader reader(index, path);
    std::map<quint32, QString> names;
    for (const char* leaf : reader.leaves(reader.description(0)))
        reader.read_names(leaf, names);

    std::vector<Tag> tags;
    for (const auto& [position, name] : names) {
        const char* description = reader.description(position);
        // Even an empty table's tree has one leaf. This also walks the trees of tags that are
        // skipped below, so damage there is noticed too.
        if (reader.leaves(description).empty())
            throw Error(ErrorCode::index_damaged, path);
        // Such trees may lack records or follow an order other than that of the bytes.
        if ((description[tree::options] & tree::unique_or_conditional) != 0 || description[tree::collation] != 0)
            continue;
        const char* expression = description + tree::expression;
        // Bounded by the page, since a damaged expression may lack its closing zero.
        tags.push_back({name, from_windows_1252({expression, std::find(expression, expression + page_size, '\0')}),
                        get16(description + tree::descending) != 0});
    }
    return tags;
}

QByteArray build_index(const std::vector<Tag>& tags, const Header& header, QByteArrayView records)
{
    // With one tag on an empty table, the names' description lies at 0, the tag's at 1024, its
    // leaf at 2048 and the names' leaf at 2560.
    QByteArray file(tree::size, '\0');
    // Sorted by name, as TreeWriter::write() needs, and the owner of the bytes that the entries
    // below view.
    std::map<QByteArray, quint32> positions;
    for (const Tag& tag : tags) {
        const QByteArray name = to_windows_1252(tag.name).toUpper().leftJustified(tag_name_size, ' ', true);
        positions[name] = append_tag(file, tag, header, records);
    }

    std::vector<Entry> names;
    for (const auto& [name, position] : positions)
        names.push_back({std::string_view(name.data(), tag_name_size), position});
    const quint32 root = TreeWriter(file, tag_name_size, ' ').write(names);
    describe_tree(file.data(), root, tag_name_size, tree::of_tags, {});
    return file;
}

} // namespace kovelmar::xbase
