#include "platform/qt/widget_kinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "platform/qt/item_model.h"
#include "platform/qt/look.h"

namespace platform::qt {

namespace {

// Both list kinds show their items through an ItemModel over the forms
// model's list: a history of thousands of entries costs the same per "=" as
// an empty one.

class ComboWidget : public QComboBox, public ControlWidget {
public:
    ComboWidget(ComboBox& c, QWidget* parent) : QComboBox(parent), ControlWidget(c), combo_(c) {
        setEditable(true);
        setFocusPolicy(Qt::ClickFocus);
        setInsertPolicy(QComboBox::NoInsert);
        setModel(&items_);
        leave_editing_to_the_model(*lineEdit());
        // The widget never edits by itself, so nothing would ever be completed.
        lineEdit()->setCompleter(nullptr);
        // A pick of the item already chosen is a click too.
        QObject::connect(this, &QComboBox::activated, [this](int i) { combo_.user_pick(i); });
        QObject::connect(lineEdit(), &QLineEdit::cursorPositionChanged, [this] { report(); });
        QObject::connect(lineEdit(), &QLineEdit::selectionChanged, [this] { report(); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }
    bool edits_text() const override { return true; }

    // The drop-down is as wide as its longest item, even when that is wider
    // than the list, and stays on the screen.
    void showPopup() override {
        QComboBox::showPopup();
        QWidget* popup = view()->window();
        const int missing = view()->sizeHintForColumn(0) - view()->viewport()->width();
        if (missing <= 0 || popup == window()) return;
        QRect g = popup->geometry();
        g.setWidth(g.width() + missing);
        if (const QScreen* screen = popup->screen()) {
            const QRect room = screen->availableGeometry();
            if (g.right() > room.right()) g.moveRight(room.right());
            if (g.left() < room.left()) g.moveLeft(room.left());
        }
        popup->setGeometry(g);
    }

protected:
    // A closed list changes only by a pick from the open list, which the model sees.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    // The focus mark on the arrow, which shows even where the text part lies
    // under another control.
    void paintEvent(QPaintEvent* e) override {
        QComboBox::paintEvent(e);
        if (!hasFocus()) return;
        QStyleOptionComboBox o;
        initStyleOption(&o);
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, this);
        QPainter painter(this);
        draw_focus_mark(painter, arrow.adjusted(2, 2, -2, -2), palette().color(QPalette::ButtonText));
    }
    void focusInEvent(QFocusEvent* e) override {
        QComboBox::focusInEvent(e);
        const QSignalBlocker b(lineEdit());
        show_selection(*lineEdit(), combo_);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QComboBox::focusOutEvent(e);
        const QSignalBlocker b(lineEdit());
        show_selection(*lineEdit(), combo_);
    }
    void sync_kind(const Props& p, const Props& was, bool all) override {
        // the edit part is a child: its signals are not blocked with the combo's
        const QSignalBlocker edit_blocked(lineEdit());
        if (font_changed(p, was, all)) setFont(qt_font(p.font));
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(p.font.name);
        if (currentIndex() != combo_.list_index_state()) setCurrentIndex(combo_.list_index_state());
        if (combo_.drop_downs_state() != drop_downs_) {
            drop_downs_ = combo_.drop_downs_state();
            // Once the sync is over, so that the open list's signals are heard.
            QMetaObject::invokeMethod(this, [this] { if (isVisible()) showPopup(); }, Qt::QueuedConnection);
        }
        const QString t = shown_text(p.font.name, combo_.text_state());
        fit_chosen_item(p, t, font_changed(p, was, all) || p.width != was.width);
        if (t != lineEdit()->text()) lineEdit()->setText(t);
        show_selection(*lineEdit(), combo_);
    }

private:
    // The chosen item shows whole beside the arrow, in a smaller font where
    // it is wider; typed text keeps the list's font.
    void fit_chosen_item(const Props& p, const QString& t, bool look_changed) {
        const int i = combo_.list_index_state();
        const ItemList& items = combo_.item_list_state();
        const QString fit = i >= 0 && i < items.size() && items[i] == combo_.text_state() ? t : QString();
        if (!look_changed && fit == fitted_) return;
        fitted_ = fit;
        QStyleOptionComboBox o;
        initStyleOption(&o);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        const QFont own = qt_font(p.font);
        lineEdit()->setFont(fit.isEmpty() ? own : font_for_line(own, fit, line_edit_room(field.width())));
    }

    void report() { report_caret(*lineEdit(), combo_); }
    ComboBox& combo_;
    ItemModel items_{combo_.item_list_state(), this};
    unsigned drop_downs_ = combo_.drop_downs_state();
    QString fitted_;  // the chosen item the text's font was fitted to; empty: the list's font
};

class ListWidget : public QListView, public ControlWidget {
public:
    ListWidget(ListBox& c, QWidget* parent) : QListView(parent), ControlWidget(c), list_(c) {
        setModel(&items_);
        QObject::connect(this, &QListView::clicked, [this](const QModelIndex& i) { list_.user_pick(i.row()); });
    }
    QWidget* widget() override { return this; }
    bool clicks_itself() const override { return true; }

protected:
    void sync_kind(const Props& p, const Props& was, bool all) override {
        if (font_changed(p, was, all)) setFont(qt_font(p.font));
        if (colours_changed(p, was, all)) set_colours(*this, p, QPalette::Text, QPalette::Base);
        items_.follow(p.font.name);
        if (currentIndex().row() != list_.list_index_state()) setCurrentIndex(items_.index(list_.list_index_state()));
    }

private:
    ListBox& list_;
    ItemModel items_{list_.item_list_state(), this};
};

}  // namespace

ControlWidget* make_combo_widget(ComboBox& c, QWidget* parent) { return new ComboWidget(c, parent); }
ControlWidget* make_list_widget(ListBox& c, QWidget* parent) { return new ListWidget(c, parent); }


}  // namespace platform::qt
