#pragma once

#include <QString>

namespace kovelmar {

inline constexpr int max_groups = 15;

/// The number of a group's letter: "A" is 1, and no letter is 0.
inline int section_of(const QString& gruppe)
{
    return gruppe.isEmpty() ? 0 : gruppe.front().toUpper().unicode() - u'A' + 1;
}

inline QString letter_of(int section)
{
    return QChar(u'A' + section - 1);
}

/// The groups of a session that are played and scored as one field: a single one, or all of them on shared boards.
class Sections {
public:
    static constexpr Sections only(int section) { return Sections(section); }
    static constexpr Sections all() { return Sections(every); }

    /// Section 0, the mark of a free row, is in no field.
    constexpr bool contains(int section) const { return section > 0 && (section_ == every || section == section_); }
    bool contains(const QString& gruppe) const { return contains(section_of(gruppe)); }

private:
    static constexpr int every = 0;

    constexpr explicit Sections(int section) : section_(section) {}

    int section_;
};

} // namespace kovelmar
