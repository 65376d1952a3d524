/*
 * Binds controls to fields of `basics` and keeps what they show in step with what is stored. Each
 * factory makes a control through `make`, gives it a hook that calls `store`, and registers a
 * display that copies the field back into it. Since `store` runs the whole list of displays after
 * writing, controls that depend on the same field agree without knowing of each other. A page
 * makes its controls first and then hands their layout to `set_page`.
 */
#include "settings/settings_page.h"

#include "core/startup.h"
#include "ui/scale.h"
#include "xbase/codepage.h"

#include <QDir>

namespace kovelmar::settings {

SettingsPage::SettingsPage(Desk& desk, const QString& name) : uni_form(desk, name, "Grundeinstellungen")
{
    remove_size_boxes();
}

void SettingsPage::set_page(QLayout* content)
{
    constexpr int design_width = 800;
    set_content(content);
    const QSize needed = sizeHint();
    const QSize room = usable_screen() - window_frame;
    // Shrinks only a page that overflows in width or height. If it needs 1000 x 900 and has room
    // for 1200 x 720, it is fitted to 800 x 720, so `ff()` is multiplied by 800 / 1000.
    if (needed.boundedTo(room) != needed)
        rescale(ff() * needed.scaled(room, Qt::KeepAspectRatio).width() / needed.width());
    // `sizeHint` is asked again because rescaling has changed it. The design width is a minimum,
    // itself limited by the screen.
    resize(sizeHint().expandedTo({std::min(px(design_width), room.width()), 0}));
}

template <typename Control, typename... Arguments>
Control& SettingsPage::make(const QString& name, const std::function<void(Control&)>& hook,
                            const Arguments&... arguments)
{
    // The hook is needed before its control exists, so it remembers the index that the control is
    // about to get. This holds as long as `controls_` is only appended to, and the hook must not
    // run before `push_back` is done.
    const auto control = [this, position = controls_.size()]() -> Control& {
        return static_cast<Control&>(*controls_[position]);
    };
    controls_.push_back(std::make_unique<Control>(*this, name, arguments..., [control, hook] { hook(control()); }));
    return control();
}

textfeld& SettingsPage::text_box(const QString& name, Field<QString> field, std::optional<int> length)
{
    auto& box = make<textfeld>(
        name, [this, field](textfeld& typed) { store(field, typed.text()); },
        Input::text(length ? *length : width_of(name)));
    // The reference to the box stays valid while `controls_` grows, since the vector moves the
    // pointers and not the controls.
    keep_current([this, &box, field] { box.set_text(club().basics().*field); });
    return box;
}

textfeld& SettingsPage::secret_box(const QString& name, Field<QString> field, std::optional<int> length)
{
    textfeld& box = text_box(name, field, length);
    box.setEchoMode(QLineEdit::Password);
    return box;
}

textfeld& SettingsPage::number_box(const QString& name, Field<int> field, int digits)
{
    auto& box = make<textfeld>(
        name, [this, field](textfeld& typed) { store(field, typed.whole_number()); }, Input::number(digits));
    keep_current([this, &box, field] { box.set_number(club().basics().*field); });
    return box;
}

textfeld& SettingsPage::amount_box(const QString& name, Field<double> field)
{
    auto& box = make<textfeld>(
        name, [this, field](textfeld& typed) { store(field, typed.number()); }, Input::number(2, 2));
    keep_current([this, &box, field] { box.set_number(club().basics().*field); });
    return box;
}

meinecheckbox& SettingsPage::check_box(const QString& name, Field<bool> field, const Caption& caption,
                                       Action after_change)
{
    const auto hook = [this, field, after_change = std::move(after_change)](meinecheckbox& clicked) {
        store(field, clicked.isChecked());
        // An empty action must not be called. By now `store` has refreshed the displays, so the
        // action has the last word on what is shown.
        if (after_change)
            after_change();
    };
    auto& box = make<meinecheckbox>(name, hook, caption);
    keep_current([this, &box, field] { box.setChecked(club().basics().*field); });
    return box;
}

meineoptiongroup& SettingsPage::options(const QString& name, Field<int> field, const std::vector<Caption>& captions)
{
    auto& group = make<meineoptiongroup>(
        name, [this, field](meineoptiongroup& chosen) { store(field, chosen.value()); }, captions);
    keep_current([this, &group, field] { group.set_value(club().basics().*field); });
    return group;
}

void SettingsPage::keep_current(Action show)
{
    // Fills the control at once, so that it never waits for the first change. `show` must not
    // register further displays: `show_settings` would then grow the list it is walking through.
    show();
    displays_.push_back(std::move(show));
}

void SettingsPage::show_settings()
{
    for (const Action& show : displays_)
        show();
}

void SettingsPage::store_path(const QString& name, Field<QString> field, const QString& path)
{
    // Measured before the separators are converted, which is no matter: '/' and '\\' take one
    // character each.
    if (path.size() > width_of(name))
        dialogs().tell(QString("Der Pfad ist zu lang. Er darf höchstens %1 Zeichen haben.").arg(width_of(name)));
    else if (!xbase::is_windows_1252(path))
        dialogs().tell("Der Pfad enthält Zeichen, die Kovelmar nicht speichern kann.");
    else
        store(field, QDir::toNativeSeparators(path));
}

int SettingsPage::width_of(const QString& name) const
{
    return club().data().global.basics->width_of(name);
}

} // namespace kovelmar::settings
