#pragma once

#include "core/club.h"
#include "ui/controls.h"
#include "ui/textfeld.h"

#include <memory>
#include <optional>

namespace kovelmar::settings {

/// A page of "Grundeinstellungen". Its controls are bound to fields of `basics` and store every change at once. They
/// belong to the page, and bear the name of their field unless they have one of their own.
class SettingsPage : public uni_form {
public:
    /// Shows the settings as they are now.
    void show_settings();

protected:
    template <typename Value>
    using Field = Value BasicsRow::*;

    SettingsPage(Desk& desk, const QString& name);

    /// `set_content`, at a smaller scale where the page would not fit the screen.
    void set_page(QLayout* content);

    /// Takes `length` characters, or else as many as the field `name` holds.
    textfeld& text_box(const QString& name, Field<QString> field, std::optional<int> length = {});
    /// A text box that shows dots.
    textfeld& secret_box(const QString& name, Field<QString> field, std::optional<int> length = {});
    textfeld& number_box(const QString& name, Field<int> field, int digits);
    textfeld& amount_box(const QString& name, Field<double> field);
    /// `after_change` runs when the new value has been stored.
    meinecheckbox& check_box(const QString& name, Field<bool> field, const Caption& caption, Action after_change = {});
    meineoptiongroup& options(const QString& name, Field<int> field, const std::vector<Caption>& captions);

    /// Runs `show` now and after every change of a setting.
    void keep_current(Action show);

    template <typename Value>
    void store(Field<Value> field, const std::type_identity_t<Value>& value)
    {
        club().change_basics([&](BasicsRow& basics) { basics.*field = value; });
        show_settings();
    }

    /// Stores a path that was chosen in a dialog, or tells the director why the field `name` cannot hold it.
    void store_path(const QString& name, Field<QString> field, const QString& path);

    /// How many characters a field holds.
    int width_of(const QString& name) const;

private:
    /// Makes a control whose hook gets the control itself.
    template <typename Control, typename... Arguments>
    Control& make(const QString& name, const std::function<void(Control&)>& hook, const Arguments&... arguments);

    std::vector<Action> displays_;
    /// Not left to Qt, which would send them their last events when the page is half destroyed.
    std::vector<std::unique_ptr<QWidget>> controls_;
};

} // namespace kovelmar::settings
