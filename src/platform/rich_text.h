#pragma once
// The rich-text box: text with a format per character (font name, size,
// bold) and a paragraph alignment. Formatting is never a change of the text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/edit.h"

namespace platform {

struct CharFormat {
    std::uint16_t font = 0;  // index into the font-name table
    float size = 0;
    bool bold = false;
    bool operator==(const CharFormat&) const = default;
};

// One table of font names for the run, so a character's format is small.
std::uint16_t font_id(const std::u16string& name);
const std::u16string& font_name(std::uint16_t id);

struct Run {
    int start, length;
    Font font;
};

class RichTextBox : public EditBase {
public:
    RichTextBox(Form& f, Design d) : EditBase(f, std::move(d), ControlKind::rich_text_box) { reset(); }

    // Of the selection; with nothing selected, of the insertion format (what
    // typing at the caret would get). Empty when the selection is mixed.
    std::optional<std::u16string> SelFontName();
    std::optional<double> SelFontSize();
    std::optional<bool> SelBold();
    int SelAlignment();
    // On the selection; with nothing selected they set the insertion format.
    void set_SelFontName(const std::u16string& v);
    void set_SelFontSize(double v);
    void set_SelBold(bool v);
    void set_SelAlignment(int a);

    // For the view and for tests; never load.
    Font char_font(int i) const;
    Font insertion_font() const;
    std::vector<Run> runs() const;
    int alignment_state() const { return alignment_; }

protected:
    void reset() override;
    void release() override;
    void on_replace(int start, int length, int inserted, bool whole) override;
    void on_caret_moved() override;
    // The box shows several lines, and only the view knows where they break.
    std::optional<int> caret_by_lines(int code) const override;

private:
    CharFormat format_before_caret() const;
    template <class Apply>
    void apply(Apply&& f);
    Font to_font(const CharFormat& c) const;

    std::vector<CharFormat> formats_;  // one per character of the text
    CharFormat insertion_;
    int alignment_ = align_left;
};

}  // namespace platform
