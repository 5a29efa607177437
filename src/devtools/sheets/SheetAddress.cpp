/*
 * Turns the address of an online sheet into the address of its CSV export. The document id is cut
 * out of the path, the sheet id is looked up in the fragment and then in the query, and the two
 * are joined behind a fixed base. Parameters are taken as written, without percent decoding.
 */
#include "devtools/sheets/SheetAddress.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace VornModules::GoogleSheetToCSV {
namespace {

using Parameters = std::map<std::string, std::string>;

constexpr std::string_view DOCUMENT_BASE = "https://docs.google.com/spreadsheets/d/";

/// Without the empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // A search from npos finds nothing, so the loop also ends after a last piece with no separator
    // behind it.
    for (size_t begin = 0, end = 0; (begin = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, begin);
        pieces.push_back(text.substr(begin, end - begin));
    }
    return pieces;
}

/// What follows a run of the mark; empty when there is none.
std::string_view After(std::string_view text, char mark) {
    // Without the mark the searches give npos, which the minimum turns into an empty view; substr
    // would throw on it.
    return text.substr(std::min(text.find_first_not_of(mark, text.find(mark)), text.size()));
}

Parameters Decode(std::string_view query) {
    Parameters parameters;
    for (const std::string_view piece : Split(query, "&;")) {
        const std::vector<std::string_view> parts = Split(piece, "=");
        if (parts.empty())
            continue;
        // The rest is joined again, so "a=b=c" gives a the value "b=c", and a key alone gets an
        // empty value.
        const std::string value = fmt::format("{}", fmt::join(parts.begin() + 1, parts.end(), "="));
        if (const auto [entry, isNew] = parameters.emplace(parts.front(), value); !isNew)
            entry->second += "," + value;
    }
    return parameters;
}

} // namespace

std::string GetDocId(std::string_view url) {
    // The query and the fragment go first, because the end is the last slash and they may hold
    // one. An address that stops right after the id has no slash there and throws.
    return GetBetweenString(url.substr(0, url.find_first_of("?#")), "spreadsheets/d/", "/");
}

std::optional<std::string> GetSheetId(std::string_view url) {
    for (const Parameters& parameters : {Decode(After(url, '#')), DecodeQueryParameters(url)})
        if (const auto found = parameters.find("gid"); found != parameters.end())
            return found->second;
    return std::nullopt;
}

std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end) {
    const size_t first = text.find(start);
    const size_t last = text.rfind(end);
    if (first == text.npos || last == text.npos || last < first + start.size())
        throw std::invalid_argument(fmt::format("\"{}\" has nothing between \"{}\" and \"{}\"", text, start, end));
    return std::string(text.substr(0, last).substr(first + start.size()));
}

Parameters DecodeQueryParameters(std::string_view uri) {
    // A '?' inside the fragment must not open a query.
    return Decode(After(uri.substr(0, uri.find('#')), '?'));
}

std::string ParseGoogleSheetUrl(std::string_view url) {
    return ParseGoogleSheetUrl(GetDocId(url), GetSheetId(url).value_or(""));
}

std::string ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId) {
    return fmt::format("{}{}/export?format=csv{}{}", DOCUMENT_BASE, docId, sheetId.empty() ? "" : "&gid=", sheetId);
}

} // namespace VornModules::GoogleSheetToCSV
