/*
 * Judges a typed doll name: Check trims it and tests for blank, length and duplicates in that
 * order, and WarningText gives the line to show.
 */
#include "dollmaker/DollNameRules.h"

#include <algorithm>

namespace DollNameRules {

// Counts code points, not bytes: the bytes 4E C3 A9 ("Né") give 2.
int CharacterCount(std::string_view utf8) {
    int n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;  // every byte but a continuation byte starts a character
    return n;
}

// Strips ASCII white space at both ends only; text of nothing but spaces becomes empty.
std::string Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t b = 0, e = text.size();
    while (b < e && space(text[b])) ++b;
    while (e > b && space(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

Verdict Check(std::string_view typed, const std::vector<std::string>& otherNames, bool allowEmpty) {
    Verdict v;
    v.name = Trim(typed);
    if (v.name.empty()) {
        // Only a truly empty field can pass as Empty. Typed spaces are Blank even when allowEmpty
        // is set.
        v.status = typed.empty() && allowEmpty ? Status::Empty : Status::Blank;
        return v;
    }
    if (CharacterCount(v.name) > MAX_CHARACTERS)
        v.status = Status::TooLong;
    else if (std::find(otherNames.begin(), otherNames.end(), v.name) != otherNames.end())
        v.status = Status::Exists;
    return v;
}

const char* WarningText(Status status) {
    switch (status) {
        case Status::TooLong: return TEXT_MAX_CHARACTERS;
        case Status::Exists: return TEXT_NAME_EXISTS;
        case Status::Blank: return TEXT_NAME_BLANK;
        default: return "";
    }
}

}  // namespace DollNameRules
