/*
 * Keeps an image of all records in memory in step with the file and writes changes through to
 * both. `read_records` compares the file with the image in portions and gives a new revision to
 * the records that differ; `revisions` has one entry for each record, and `count` goes by it.
 * Changes take one of three routes: `apply` patches records in place, `append` adds at the end
 * under the header lock, and `rewrite` exchanges everything. All three write to the file before
 * the image, so that a failed write does not show in the image. They leave the index file alone,
 * which `write_index` later builds as a whole.
 */
#include "xbase/table_state.h"

#include "xbase/files.h"
#include "xbase/format/field_codec.h"
#include "xbase/format/index_file.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace kovelmar::xbase {
namespace {

/// Small enough to stay in the processor's cache while it is compared with the image.
constexpr int read_portion = 1 << 16;

/// An index that a peer holds open must stay the same file.
void save_index(const QString& path, const QByteArray& content)
{
    try {
        if (QFileInfo::exists(path))
            Store(path, Access::exclusive).replace(content);
        else
            save_file(path, content);
    } catch (const Error& error) {
        // A lock conflict means that a peer has the index open, so its content is overwritten in
        // place. Other failures go to the caller.
        if (!error.is_lock_conflict())
            throw;
        Store shared(path, Access::shared);
        shared.write(0, content);
        shared.truncate(content.size());
        shared.sync();
    }
}

} // namespace

// The members are initialized in the order of their declaration, which must stay store, header,
// schema: each is made from the one before. The tags start empty.
TableFile::State::State(Store table_store)
    : store(std::move(table_store)), header(Header::read(store)), schema{header.fields()}
{
    read_records();
}

void TableFile::State::require_record(int recno) const
{
    if (recno < 1 || recno > count())
        throw Error(ErrorCode::no_such_record, store.path(), QString::number(recno));
}

// The view points into `image` and is invalid as soon as the image is resized or replaced.
QByteArrayView TableFile::State::bytes_of(int recno) const
{
    require_record(recno);
    return {image.constData() + start_of(recno), header.record_size()};
}

QByteArrayView TableFile::State::bytes_of(int recno, int field) const
{
    const int width = schema.fields.at(field).width;
    return {bytes_of(recno).data() + header.offset_of(field), width};
}

QByteArray TableFile::State::records_of(const std::vector<int>& recnos) const
{
    QByteArray records;
    for (const int recno : recnos)
        records.append(bytes_of(recno));
    return records;
}

void TableFile::State::read_records()
{
    const int records = header.reread(store);
    // Checked before the image is sized by the count: with 3 records, the place of a fourth is
    // where the third ends, and a shorter file cannot hold them.
    if (header.position_of(records + 1) > store.size())
        throw Error(ErrorCode::not_a_table, store.path());
    resize(records);

    // Records of 200 bytes give 65536 / 200 = 327 in a portion. The format stores the record size
    // in 16 bits, so at least one record fits.
    const int step = read_portion / header.record_size();
    QByteArray portion(qsizetype{std::min(step, records)} * header.record_size(), Qt::Uninitialized);
    for (int first = 1; first <= records; first += step) {
        // The last portion is shorter: 700 records are read from 1, 328 and 655 on, the last time
        // 700 - 655 + 1 = 46 of them.
        portion.resize(qsizetype{std::min(step, records - first + 1)} * header.record_size());
        if (!store.read(header.position_of(first), std::span(portion.data(), portion.size())))
            throw Error(ErrorCode::not_a_table, store.path());
        take_records(first, portion);
    }
}

// The image must already reach to the end of these records, so callers `resize` first.
void TableFile::State::take_records(int first, QByteArrayView records)
{
    char* known = image.data() + start_of(first);
    if (records.empty() || std::memcmp(known, records.data(), records.size()) == 0)
        return;
    // All records that changed in this call share one new number. Where nothing changed, the
    // number stays, and whoever compares revisions has nothing to do.
    ++revision;
    const int size = header.record_size();
    for (qsizetype at = 0; at < records.size(); at += size) {
        // From record 328 on with 200 bytes each, a difference at byte 400 falls into entry 327 +
        // 2 = 329, which is record 330.
        if (std::memcmp(known + at, records.data() + at, size) != 0)
            revisions[first - 1 + at / size] = revision;
    }
    std::memcpy(known, records.data(), records.size());
}

void TableFile::State::resize(int records)
{
    if (records == count())
        return;
    image.resize(start_of(records + 1), '\0');
    // Records that are added get a new revision and the others keep theirs. Shrinking raises the
    // table's revision too.
    revisions.resize(records, ++revision);
    if (last_used > records)
        last_used = 0;
}

void TableFile::State::touch_all()
{
    std::ranges::fill(revisions, ++revision);
}

void TableFile::State::encode_field(int field, const QVariant& value, char* bytes)
{
    const Field& described = schema.fields[field];
    const std::span target(bytes, described.width);
    // A text goes into the memo first and the field takes the number that it got there. A null
    // value adds nothing to the memo and just blanks the field.
    const auto failure = described.type == FieldType::memo && !value.isNull()
                             ? encode(described, qint64{memo->add(value.toString())}, target)
                             : encode(described, value, target);
    if (failure)
        throw Error(*failure, store.path(), described.name + " = " + value.toString());
}

QByteArray TableFile::State::encode_records(const std::vector<Record>& records)
{
    QByteArray bytes = header.blank_record().repeated(std::ssize(records));
    char* start = bytes.data();
    for (const Record& record : records) {
        // A record with fewer values than fields stays blank in the rest; surplus values are
        // ignored.
        for (int field = 0; field < std::min(std::ssize(record), std::ssize(schema.fields)); ++field)
            encode_field(field, record[field], start + header.offset_of(field));
        start += header.record_size();
    }
    return bytes;
}

void TableFile::State::apply(const std::vector<Patch>& patches, QByteArrayView bytes)
{
    for (auto first = patches.begin(); first != patches.end();) {
        // Patches of one record must stand next to each other to become one write: 4, 4, 7 gives
        // two writes, but 4, 7, 4 gives three. If a later record fails, the earlier ones stay
        // written.
        const auto last =
            std::ranges::find_if(first, patches.end(), [&](const Patch& patch) { return patch.recno != first->recno; });
        bytes = bytes.sliced(apply_to_record({first, last}, bytes));
        first = last;
    }
}

qsizetype TableFile::State::apply_to_record(std::span<const Patch> patches, QByteArrayView bytes)
{
    const int recno = patches.front().recno;
    // The limits start crossed, so that the first patch sets both. Patches at 5 with 3 bytes and
    // at 20 with 4 give a stretch from 5 to 24, which is 19 bytes.
    int begin = header.record_size();
    int end = 0;
    for (const Patch& patch : patches) {
        begin = std::min(begin, patch.offset);
        end = std::max(end, patch.offset + patch.size);
    }
    // Copies the patches to a target that begins at `target_offset` of the record: 5 for that
    // stretch, where the second patch lands at 15, and 0 for the image. The 7 bytes used are what
    // `apply` skips for the next record.
    const auto lay_over = [&](char* target, int target_offset) {
        qsizetype used = 0;
        for (const Patch& patch : patches) {
            std::memcpy(target + patch.offset - target_offset, bytes.data() + used, patch.size);
            used += patch.size;
        }
        return used;
    };

    const std::int64_t position = header.position_of(recno) + begin;
    if (patches.size() == 1) {
        store.write(position, bytes.first(end - begin));
    } else {
        // One write, or a crash would leave half a result. What lies between the patches is read just now and not
        // taken from the image, since a peer may have changed it.
        QByteArray stretch = image.sliced(start_of(recno) + begin, end - begin);
        if (store.is_shared())
            store.read(position, stretch);
        lay_over(stretch.data(), begin);
        store.write(position, stretch);
    }
    // Reached when the file has taken the bytes; after a failed write, revision and image are
    // unchanged.
    revisions[recno - 1] = ++revision;
    last_used = recno;
    return lay_over(image.data() + start_of(recno), 0);
}

int TableFile::State::append(const QByteArray& records)
{
    if (records.isEmpty())
        return count() + 1;

    // Held until the new count is written, or two appenders could give out the same numbers.
    const Store::HeaderLock lock(store);
    // A different count means that a peer has appended or exchanged records. The image must catch
    // up, since the new number is taken from it.
    if (header.reread(store) != count())
        read_records();
    const int first = count() + 1;
    const int last = count() + static_cast<int>(records.size() / header.record_size());
    // The first new record overwrites the old end mark and a new one follows the last. The count
    // comes afterwards, so until then readers that go by it see the old table.
    extend(header.position_of(first), records + end_of_file);
    header.write_count(store, last);

    resize(last);
    take_records(first, records);
    last_used = last;
    index = Index::outdated;
    return first;
}

void TableFile::State::extend(std::int64_t position, QByteArrayView bytes)
{
    // In an append this is the old end mark, which has to be put back if the write fails.
    const QByteArray former_end = store.read(position, 1);
    try {
        store.write(position, bytes);
    } catch (const Error& error) {
        // Some readers go by the end mark instead of the count, and would take half a record for a whole.
        if (error.code() != ErrorCode::read_only) {
            store.truncate(position);
            store.write(position, former_end);
        }
        throw;
    }
}

void TableFile::State::rewrite(const Header& new_header, const QByteArray& records)
{
    // The texts must be on the disk before records that refer to them.
    if (memo)
        memo->sync();
    store.replace(new_header.file_with(records));
    header = new_header;
    schema.fields = header.fields();
    // Compiles the tags against the new header. The copy is needed because `set_tags` clears
    // `schema.tags` before it reads its argument.
    set_tags(std::vector(schema.tags));
    image = records;
    // All records count as changed, since a number may now stand for another record, as after
    // `pack`. `last_used` is forgotten for the same reason.
    revisions.assign(records.size() / header.record_size(), ++revision);
    last_used = 0;
    index = Index::outdated;
}

void TableFile::State::read_index()
{
    const QString path = companion_path(store.path(), "cdx");
    if (!QFileInfo::exists(path))
        throw Error(ErrorCode::index_missing, path);
    set_tags(read_tags(Store(path, Access::read_only).content(), path));
}

// `keys[i]` belongs to `schema.tags[i]`; a tag that does not compile is left out of both. The
// header must be the current one, as the keys are compiled against it.
void TableFile::State::set_tags(const std::vector<Tag>& tags)
{
    schema.tags.clear();
    keys.clear();
    for (const Tag& tag : tags) {
        if (const auto key = IndexKey::compile(tag.expression, header)) {
            schema.tags.push_back(tag);
            keys.push_back(*key);
        }
    }
}

void TableFile::State::note_change_of(int field)
{
    // The rebuild is spared if the index is known to match and no key uses the field. An index in
    // the state `as_found` becomes outdated with any change.
    if (index == Index::current && std::ranges::none_of(keys, [&](const IndexKey& key) { return key.uses(field); }))
        return;
    index = Index::outdated;
}

void TableFile::State::write_index()
{
    // Keeps peers from appending between the reading of the records and the marking of the header.
    const Store::HeaderLock lock(store);
    if (store.is_shared())
        read_records();
    // Another open of the table may have given it its first tags.
    if (header.has_index() && schema.tags.empty())
        read_index();

    const QString path = companion_path(store.path(), "cdx");
    const QByteArray content = build_index(schema.tags, header, image);
    // An index that already has this content is not written again.
    if (!QFileInfo::exists(path) || Store(path, Access::read_only).content() != content)
        save_index(path, content);
    // True if mark and tags disagree: a mark without tags, or tags without a mark. The mark is
    // written after the index file, so it does not announce an index that is still to come.
    if (header.has_index() == schema.tags.empty()) {
        header.set_has_index(!schema.tags.empty());
        store.write(Header::marks_offset, QByteArray(1, header.marks()));
        store.sync();
    }
}

} // namespace kovelmar::xbase
