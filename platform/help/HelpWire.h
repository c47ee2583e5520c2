#pragma once
// The text form of the messages between a program and the help viewer: one
// line per message, fields divided by blanks, texts percent-encoded so that
// no blank, newline or non-ASCII byte appears inside a field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string PercentEncode(std::string_view text);
// Fails on a '%' that is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view text);
std::vector<std::string_view> SplitFields(std::string_view line);
// An unsigned decimal number of at most the given maximum.
std::optional<std::uint64_t> ParseUnsigned(std::string_view digits, std::uint64_t maximum);
