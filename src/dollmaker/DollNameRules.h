// DollNameRules: what makes a doll name acceptable in the naming popup. Names are trimmed of
// surrounding spaces first; the length is counted in characters (UTF-8 code points, so "Zoë" is
// three), at most MAX_CHARACTERS; a name taken by another saved doll is refused (exact,
// case-sensitive match; the doll's own current name is not a clash); a name of spaces only is
// refused. An empty field is accepted only where the caller allows it (the doll maker, where
// the doll then keeps its current name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DollNameRules {

constexpr int MAX_CHARACTERS = 12;
inline constexpr const char* TEXT_MAX_CHARACTERS = "*Maximum 12 characters";
inline constexpr const char* TEXT_NAME_EXISTS = "*This name already exists";
inline constexpr const char* TEXT_NAME_BLANK = "*Please type a name";

enum class Status { Ok, Empty, Blank, TooLong, Exists };

struct Verdict {
    Status status = Status::Ok;
    std::string name;  // the trimmed name that would be saved
    bool accepted() const { return status == Status::Ok || status == Status::Empty; }
};

// Number of characters (code points) of UTF-8 text; a stray byte counts as one.
int CharacterCount(std::string_view utf8);
// The text without leading and trailing spaces, tabs and line breaks.
std::string Trim(std::string_view text);

// `otherNames` are the names of every saved doll except the one being named.
// `allowEmpty`: an empty field is accepted (Status::Empty) instead of refused (Status::Blank).
Verdict Check(std::string_view typed, const std::vector<std::string>& otherNames, bool allowEmpty);

// The warning line for a verdict ("" when the name is accepted).
const char* WarningText(Status status);

}  // namespace DollNameRules
