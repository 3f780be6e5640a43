#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvo::runtime {

// What happens to a message's box once the message is closed.
enum class Then {
    Nothing,       // the box is only named; the focus stays where it is
    Focus,         // the box receives the focus
    FocusFirst,    // the box receives the focus before the message is shown, and keeps it
    EmptyAndFocus  // the box is emptied, then receives the focus
};

// One modal warning; box is the objectName of the control it is about ("" for none).
struct Message {
    std::string title;
    std::string text;
    std::string box;
    Then then = Then::Nothing;

    bool operator==(const Message&) const = default;
};

// A text for a named box (its objectName).
struct BoxText {
    std::string box;
    std::string text;

    bool operator==(const BoxText&) const = default;
};

inline constexpr const char* kInputErrorTitle = "Input error";
inline constexpr const char* kNotNumericText = "Input must be numeric";

// What one calculation asks the panel to do: write these texts into their boxes, in order, then
// show these messages, in order, each followed by what it says of its box. An outcome with
// neither changes nothing.
struct Outcome {
    std::vector<BoxText> texts;
    std::vector<Message> messages;

    Outcome& Write(std::string box, std::string text)
    {
        texts.push_back({std::move(box), std::move(text)});
        return *this;
    }
    Outcome& Show(Message message)
    {
        messages.push_back(std::move(message));
        return *this;
    }

    // The shared message for text that is not a number; box and then say where the focus goes.
    static Outcome NotNumeric(std::string box = {}, Then then = Then::Nothing)
    {
        return Outcome{}.Show({kInputErrorTitle, kNotNumericText, std::move(box), then});
    }
    // A refused input: the warning, then (by default) its box emptied and focused.
    static Outcome Refuse(std::string title, std::string text, std::string box = {},
                          Then then = Then::EmptyAndFocus)
    {
        return Outcome{}.Show({std::move(title), std::move(text), std::move(box), then});
    }

    bool IsNotNumeric() const
    {
        return messages.size() == 1 && messages[0].title == kInputErrorTitle &&
               messages[0].text == kNotNumericText;
    }
    // The text written into box, or nullptr when the outcome writes nothing there.
    const std::string* TextOf(std::string_view box) const
    {
        const std::string* found = nullptr;
        for (const BoxText& t : texts)
            if (t.box == box)
                found = &t.text;
        return found;
    }
};

}  // namespace zelvo::runtime
