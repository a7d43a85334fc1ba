#pragma once
// A control array: elements first..last, each made from the design row that
// `row(index)` gives; `wsx[k]` reaches element k. Event handlers take the index.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/design.h"
#include "platform/event.h"

namespace platform {

class Form;

template <class C>
class ControlArray {
public:
    template <class F, class RowFn>
    ControlArray(F& form, int first, int last, RowFn row) : first_(first) {
        for (int k = first; k <= last; ++k) items_.push_back(std::make_unique<C>(form, row(k)));
    }
    C& operator[](int k) {
        if (k < first_ || k >= first_ + static_cast<int>(items_.size()))
            throw std::out_of_range("control array index");
        return *items_[k - first_];
    }
    int first() const { return first_; }
    int last() const { return first_ + static_cast<int>(items_.size()) - 1; }

    // `wsx.on(&TextBox::Click, &program::wsx_Click)` with wsx_Click(int Index).
    template <class W, class Owner, class... A>
    void on(Event<A...> Owner::*event, void (W::*member)(int, A...)) {
        for (int k = first(); k <= last(); ++k) {
            C& c = (*this)[k];
            W* window = dynamic_cast<W*>(&c.form());
            if (!window) throw std::logic_error("handler of another window's class");
            (c.*event) = std::function<void(A...)>(
                [window, member, k](A... a) { (window->*member)(k, std::forward<A>(a)...); });
        }
    }

private:
    int first_;
    std::vector<std::unique_ptr<C>> items_;
};

}  // namespace platform
