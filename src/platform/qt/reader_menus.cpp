/*
 * Gives Qt menus their own accessibility interfaces. A menu is reported as a popup whose parent is
 * the window that was active when its interface was built. Each of its actions is reported as a
 * child item with its shown words, screen rectangle and state, and with one press action. The
 * factory builds a MenuAccessible for a QMenu, and an ItemAccessible for an action shown in a
 * menu; for any other object it returns null. Items hold their menu and action through QPointer,
 * so once either is gone the item reports itself invalid, with empty state and rectangle.
 */
#include "platform/qt/reader_menus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace platform::qt {

namespace {

// An item's words as the menu shows them: "&" marks the next letter as the
// item's key, "&&" shows one.
QString shown_words(const QString& text) {
    QString words;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" with a character after it is skipped and that character is kept, so "Save &&
        // &Quit" becomes "Save & Quit"; a lone "&" at the very end is dropped.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        else if (text[i] == QLatin1Char('&')) continue;
        words += text[i];
    }
    return words;
}

class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Only the name is answered; every other text kind reads empty.
        return t == QAccessible::Name && action_ ? shown_words(action_->text()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // actionGeometry is in the menu's own coordinates, so it is moved by the menu's global
        // origin to give screen coordinates.
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        // Separators count as disabled, and they get no actions, so a reader is never offered one
        // to press.
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // Pressed as a click picks it: the menu closes, then the item acts.
    QStringList actionNames() const override {
        return action_ && !action_->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !isValid() || action_->isSeparator() || !action_->isEnabled()) return;
        // The action is held in a QPointer across close(), so trigger is skipped if closing the
        // menu destroyed it.
        const QPointer<QAction> action = action_;
        menu_->close();
        if (action) action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// A menu whose parent is the window it opened over, which was active then.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu), over_(QApplication::activeWindow()) {}
    QAccessibleInterface* parent() const override {
        // Falls back to Qt's own parent when no window was active, when that window is gone, or
        // when it is the menu itself.
        return over_ && over_ != widget() ? QAccessible::queryAccessibleInterface(over_) : QAccessibleWidget::parent();
    }
    int childCount() const override { return static_cast<int>(items().size()); }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < childCount() ? QAccessible::queryAccessibleInterface(items().at(i)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        // indexOf gives -1 both for an object that is not an action and for an action that is not
        // among this menu's.
        return c ? static_cast<int>(items().indexOf(qobject_cast<QAction*>(c->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QMenu& m = *static_cast<QMenu*>(widget());
        QAction* a = m.actionAt(m.mapFromGlobal(QPoint(x, y)));
        // A separator under the point counts as no child.
        return a && !a->isSeparator() ? QAccessible::queryAccessibleInterface(a) : nullptr;
    }

private:
    QList<QAction*> items() const { return widget()->actions(); }
    QPointer<QWidget> over_;
};

QAccessibleInterface* menu_interface(const QString&, QObject* o) {
    // A new interface is made on each call; an action's item takes the first menu found among the
    // objects it is shown in.
    if (auto* menu = qobject_cast<QMenu*>(o)) return new MenuAccessible(menu);
    if (auto* action = qobject_cast<QAction*>(o))
        for (QObject* shown_in : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(shown_in)) return new ItemAccessible(menu, action);
    return nullptr;
}

}  // namespace

// Qt keeps a factory installed once.
void read_menus_as_their_windows() { QAccessible::installFactory(menu_interface); }

}  // namespace platform::qt
