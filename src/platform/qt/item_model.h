#pragma once
// The items of a combo or list box as Qt's item model, read straight from the
// forms model: no copy of the items, and an insert costs the same at the
// ten-thousandth entry as at the first.
#include <QAbstractListModel>
#include <cstdint>
#include <string>

#include "platform/item_list.h"

namespace platform::qt {

class ItemModel : public QAbstractListModel {
public:
    ItemModel(const ItemList& items, QObject* parent) : QAbstractListModel(parent), items_(items) {}

    // Tells Qt what changed since the last call: the inserts one at a time
    // where the list's record reaches back, otherwise everything anew.
    void follow(const std::u16string& font);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Where Qt's row stands in the list now: later inserts Qt has not been
    // told of yet may have moved it. -1 when it cannot be told.
    int item_of_row(int row) const;

    const ItemList& items_;
    std::u16string font_;
    int rows_ = 0;                 // the rows Qt knows of
    std::uint64_t revision_ = 0;   // the list's revision those rows stand for
};

}  // namespace platform::qt
