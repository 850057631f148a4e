#pragma once

#include <optional>
#include <string>

namespace lettrix {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A message box the rules want shown: the window shows it through its prompter.
struct Message {
    std::string text;
    std::string title = "Motrellographe";
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that answers Enter; by default the first one.
    std::optional<MessageAnswer> defaultButton;
    bool operator==(const Message&) const = default;
};

inline constexpr const char* kProgramTitle = "Motrellographe";

} // namespace lettrix
