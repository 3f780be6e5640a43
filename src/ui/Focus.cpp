#include "ui/Focus.h"

#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>

#include <algorithm>

namespace zelvo::ui {

namespace {

QWidget* DeepestProxy(const QWidget* widget)
{
    QWidget* proxy = widget->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

// The other options of the group the user picks one of.
QList<QAbstractButton*> GroupOf(const QAbstractButton* option)
{
    if (option->group())
        return option->group()->exclusive() ? option->group()->buttons() : QList<QAbstractButton*>{};
    if (!option->autoExclusive() || !option->parentWidget())
        return {};
    QList<QAbstractButton*> group;
    for (QAbstractButton* b : option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable())
            group << b;
    return group;
}

// Tab enters an option group at its selected option; the arrow keys move within the group.
bool TabFocusPolicy(const QWidget* control)
{
    const auto tab = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
    auto* option = qobject_cast<const QAbstractButton*>(control);
    if (!option || !option->isCheckable())
        return tab(control);
    const QList<QAbstractButton*> group = GroupOf(option);
    const auto checked = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
    if (checked == group.end())
        return tab(control);
    return *checked == option && tab(option);
}

}  // namespace

bool InView(const QWidget* control)
{
    return control->isVisible() && !control->visibleRegion().isEmpty();
}

bool IsTabStop(const QWidget* control)
{
    return TabFocusPolicy(control) && control->isEnabled() && InView(control);
}

bool FocusNextStop(QWidget* window, bool next)
{
    QWidget* from = window->focusWidget();
    if (!from)
        from = window;
    // As the toolkit's own walk: a compound control (an editable list box, a picker) is entered
    // through its outer widget, whose focus goes on to the inner one.
    for (QWidget* test = next ? from->nextInFocusChain() : from->previousInFocusChain(); test && test != from;
         test = next ? test->nextInFocusChain() : test->previousInFocusChain()) {
        if (test->window() != window)
            continue;
        QWidget* proxy = DeepestProxy(test);
        const bool inner = proxy && (next ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
        if (inner || proxy == from || !IsTabStop(proxy ? proxy : test) || !InView(test))
            continue;
        test->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void SetLeft(QWidget* widget, int leftTwips)
{
    const bool hadFocus = widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget());
    widget->move(Px(leftTwips), widget->y());
    if (hadFocus && !InView(widget) && !FocusNextStop(widget->window(), true))
        QApplication::focusWidget()->clearFocus();
}

}  // namespace zelvo::ui
