/*
 * Shows an ItemList to Qt without copying it. follow compares the list's revision with the one Qt
 * last heard of. It replays recorded inserts one row at a time where it can, and otherwise resets
 * the model. Between calls, item_of_row moves Qt's rows past inserts not yet told, so data reads
 * the right item.
 */
#include "platform/qt/item_model.h"

#include "platform/qt/fonts.h"

namespace platform::qt {

// For example, with Qt knowing three rows and one untold insert at place 1, row 1 maps to item 2
// and row 0 stays 0.
int ItemModel::item_of_row(int row) const {
    int at = row;
    if (items_.revision() != revision_) {
        const auto pending = items_.inserts_since(revision_);
        // Without a record reaching back to the known revision, no row can be placed, and data
        // returns an empty value.
        if (!pending) return -1;
        for (int place : *pending)
            if (place <= at) ++at;
    }
    return at >= 0 && at < items_.size() ? at : -1;
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int at = index.isValid() ? item_of_row(index.row()) : -1;
    return at < 0 ? QVariant() : QVariant(shown_text(font_, items_[at]));
}

void ItemModel::follow(const std::u16string& font) {
    // No change in font or list means Qt is told nothing.
    if (font == font_ && items_.revision() == revision_) return;
    const auto pending = font == font_ ? items_.inserts_since(revision_) : std::nullopt;
    // Rows are told one by one only when the font is the same and the untold inserts account for
    // the whole growth; any other change resets the model.
    if (pending && rows_ + static_cast<int>(pending->size()) == items_.size()) {
        // Each place is the item's place when it was inserted, so Qt sees the
        // same steps the list went through.
        for (int place : *pending) {
            beginInsertRows({}, place, place);
            ++rows_;
            // The revision moves with each told insert, so a view that reads rows while the insert
            // is being reported sees only the later inserts as pending.
            ++revision_;
            endInsertRows();
        }
        return;
    }
    beginResetModel();
    font_ = font;
    rows_ = items_.size();
    revision_ = items_.revision();
    endResetModel();
}

}  // namespace platform::qt
