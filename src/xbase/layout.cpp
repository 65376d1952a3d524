/*
 * Pairs each field with the accessor of its struct member: both are pushed in step, so that an
 * index found by name serves the schema and the members alike.
 */
#include "xbase/layout.h"

#include "xbase/error.h"
#include "xbase/format/field_codec.h"

namespace kovelmar::xbase {

LayoutBase::LayoutBase(std::vector<Tag> tags, RowsMaker make_rows)
    : schema_{.tags = std::move(tags)}, make_rows_(make_rows)
{
}

void LayoutBase::add(Field field, std::shared_ptr<const detail::Member> member)
{
    schema_.fields.push_back(normalized(std::move(field)));
    members_.push_back(std::move(member));
}

int LayoutBase::index_of(const QString& name) const
{
    if (const auto index = schema_.index_of(name))
        return *index;
    // The path stays empty, since a layout belongs to no file.
    throw Error(ErrorCode::no_such_field, {}, name);
}

const Field& LayoutBase::field(const QString& name) const
{
    return schema_.fields[index_of(name)];
}

} // namespace kovelmar::xbase
