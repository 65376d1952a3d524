#pragma once

#include "core/data_folder.h"
#include "core/tip.h"

namespace kovelmar {

struct HiddenHintRow;
struct HintRow;

/// The tips, and which of them the director has hidden for good.
class Tips {
public:
    /// Opens `hints` and `hidehints`; the latter is made from the tips shipped as hidden when it is missing.
    void open(DataFolder& data, Dialogs& dialogs);

    /// Nothing for a tip that is hidden or has no text.
    std::optional<QString> text_to_show(Tip tip) const;

    void hide(Tip tip);
    void show_all_again();

private:
    bool is_hidden(Tip tip) const;

    TablePtr<HintRow> hints_;
    TablePtr<HiddenHintRow> hidehints_;
};

} // namespace kovelmar
