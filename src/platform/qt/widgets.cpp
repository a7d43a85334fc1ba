/*
 * Brings a control's widget to the model's Props, setting only what differs from the Props it
 * showed at the last sync, and picks the widget kind that shows each control. make_control_widget
 * is the one place widgets are made: it dispatches on the control's kind, then renews the
 * accessible interface of what was made. control_widget_of walks up from any object to the
 * ControlWidget it belongs to, so an event on an inner part of a widget can be traced to its
 * control.
 */
#include "platform/qt/widgets.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/qt/accessible.h"
#include "platform/qt/widget_kinds.h"

namespace platform::qt {


void ControlWidget::sync() {
    QWidget* w = widget();
    // The blocker keeps the widget's signals quiet while the model's state is pushed in, so no
    // setter below is taken for user input.
    const QSignalBlocker block(w);
    const Props& p = control_.props();
    // Until the first sync `shown_` holds default Props, so every property is set once, whatever
    // it would compare equal to.
    const bool all = !synced_;
    const QRect g(p.left, p.top, p.width, p.height);
    // A line control's geometry is not set by this shared step; every other kind is moved only
    // when one of its four edges changed.
    if (control_.kind() != ControlKind::line &&
        (all || p.left != shown_.left || p.top != shown_.top || p.width != shown_.width || p.height != shown_.height))
        w->setGeometry(g);
    if (container_) {
        // A control in a frame is clipped to the frame's inside, so the
        // frame's outline stays whole.
        const Props& f = container_->props();
        // Example: a frame at (10,10) sized 100×50 has the inside (11,11) 98×48; a control at
        // (100,20) sized 30×20 meets it in (100,20) 9×20, which the translation turns into the
        // mask (0,0) 9×20 in the widget's own coordinates.
        const QRect inside = QRect(f.left + 1, f.top + 1, f.width - 2, f.height - 2).intersected(g);
        const QRegion clip(inside.translated(-g.topLeft()));
        // Comparing first avoids setting an equal mask again at every sync.
        if (w->mask() != clip) w->setMask(clip);
    }
    if (all || p.enabled != shown_.enabled) w->setEnabled(p.enabled);
    if (all || p.tooltip != shown_.tooltip) w->setToolTip(QString::fromStdU16String(p.tooltip));
    // The reader's name depends on the tooltip, the caption and the font, so a change to any of
    // them renews it.
    if (all || p.tooltip != shown_.tooltip || p.caption != shown_.caption || !(p.font == shown_.font)) refresh_name();
    sync_kind(p, shown_, all);
    // Visibility comes last, once the geometry and the kind's own properties are in place.
    if (all || p.visible != shown_.visible) w->setVisible(p.visible);
    // The baseline for the next sync's comparisons; from now on `all` is false.
    shown_ = p;
    synced_ = true;
}

void ControlWidget::refresh_name() {
    // Only controls that can take the keys get a name for a screen reader from here.
    if (!control_.can_have_keys()) return;
    QWidget* w = widget();
    const QString name = reader_name(control_);
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

bool draws_something(const Control& c, Colour form_back, bool drawing_below) {
    const Props& p = c.props();
    if (!p.visible) return false;
    if (c.kind() != ControlKind::label) return true;
    // A back colour counts as the label's own only when it is not the default and differs from the
    // form's, or when something is drawn below the label. Example: no caption, no tooltip, the
    // form's back colour and nothing below gives false, so the label needs no widget.
    const bool own_colour = p.back_colour != default_colour && (p.back_colour != form_back || drawing_below);
    return !p.caption.empty() || !p.tooltip.empty() || own_colour;
}

namespace {
ControlWidget* make_kind_widget(Control& c, QWidget* parent, const PicturePainter& pictures) {
    switch (c.kind()) {
    case ControlKind::label:
    // Frames share the label's widget kind.
    case ControlKind::frame: return make_label_widget(c, parent);
    case ControlKind::button: return make_button_widget(c, parent);
    case ControlKind::option_button: return make_option_widget(static_cast<OptionButton&>(c), parent);
    case ControlKind::picture_box: return make_picture_widget(static_cast<PictureBox&>(c), parent, pictures);
    case ControlKind::line: return make_line_widget(static_cast<LineShape&>(c), parent);
    case ControlKind::text_box: return make_text_widget(static_cast<TextBox&>(c), parent);
    case ControlKind::rich_text_box: return make_rich_widget(static_cast<RichTextBox&>(c), parent);
    case ControlKind::combo_box: return make_combo_widget(static_cast<ComboBox&>(c), parent);
    case ControlKind::list_box: return make_list_widget(static_cast<ListBox&>(c), parent);
    case ControlKind::timer:
    case ControlKind::menu:
    case ControlKind::menu_item: return nullptr;
    }
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}
}  // namespace

ControlWidget* make_control_widget(Control& c, QWidget* parent, const PicturePainter& pictures) {
    ControlWidget* w = make_kind_widget(c, parent, pictures);
    if (w) {
        renew_accessible_interface(w->widget());
        // a list's text part too, which the list made while it was being built
        if (c.kind() == ControlKind::combo_box)
            for (QLineEdit* part : w->widget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
                renew_accessible_interface(part);
    }
    return w;
}

ControlWidget* control_widget_of(QObject* o) {
    for (; o; o = o->parent()) {
        // dynamic_cast finds any object that also derives from ControlWidget, whether `o` is the
        // control's widget itself or one of its inner parts.
        if (auto* cw = dynamic_cast<ControlWidget*>(o)) return cw;
        // The walk ends at the first top-level window, so nothing above the form window is
        // searched.
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return nullptr;
    }
    return nullptr;
}

}  // namespace platform::qt
