#pragma once

#include <QString>

#include <gmock/gmock.h>

namespace kovelmar::test {

/// `HasSubstr` for a QString.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

} // namespace kovelmar::test
