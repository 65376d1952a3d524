#pragma once

#include "ui/controls.h"

namespace kovelmar {

/// Shows all that passes between the program and the phones' hub.
class serverlog : public uni_form {
public:
    explicit serverlog(Desk& desk);

    void add(const QString& line);

private:
    editfeld log_{*this, "Edit1"};
};

} // namespace kovelmar
