#pragma once
// Dates as text: ISO 8601 in UTC for what the game stores (the same in every
// locale), and the HTTP "Date" header form for what servers send.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Kz {

using DateTime = std::chrono::system_clock::time_point;

// "2026-12-29T19:03:36.250Z" (milliseconds kept).
std::string FormatIsoDate(DateTime date);
// The form above, with or without the milliseconds; nullopt for anything else.
std::optional<DateTime> ParseIsoDate(std::string_view text);
// "Tue, 29 Dec 2026 19:03:36 GMT"; nullopt for anything else.
std::optional<DateTime> ParseHttpDate(std::string_view text);
// Midnight (UTC) of the day `date` falls on.
DateTime StartOfDay(DateTime date);

}  // namespace Kz
