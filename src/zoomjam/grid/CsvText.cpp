/*
 * Reads a spreadsheet's comma-separated export in two passes. The first removes all quoting and
 * swaps quoted line feeds and commas for markers; only then can the second cut at plain breaks and
 * commas without tracking quotes. Each cell is decoded last, after the cutting, because decoding
 * brings real commas and line feeds back.
 */
#include "zoomjam/grid/CsvText.h"

#include <algorithm>

namespace VornModules::GoogleSheetToCSV {
namespace {

constexpr std::string_view TRIM_CHARS = "\"";
constexpr std::string_view LINE_BREAK_CHARS = "\r\n";
constexpr std::string_view QUOTED_LINE_FEED = "<br>";
constexpr std::string_view QUOTED_COMMA = "<c>";

// What has been replaced is not searched again. `from` must not be empty, as an empty text is
// found at once without shortening the rest.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

/// A carriage return and a line feed side by side, in either order, are one break.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at; (at = text.find_first_of(LINE_BREAK_CHARS)) != text.npos;) {
        lines.push_back(text.substr(0, at));
        // Two equal characters are two breaks: "\n\n" has an empty line between them.
        const std::string_view lineBreak = text.substr(at, 2);
        text.remove_prefix(at + (lineBreak == "\r\n" || lineBreak == "\n\r" ? 2 : 1));
    }
    // The rest is added even when empty, so there is at least one line, and text that ends in a
    // break has an empty last line.
    lines.push_back(text);
    return lines;
}

/// Cleaned text holds no quotes, so every comma separates two cells.
std::vector<std::string> SplitCells(std::string_view line, size_t cap) {
    std::vector<std::string> cells;
    while (cells.size() < cap) {
        const size_t comma = line.find(',');
        // Without a comma, `comma` is npos and substr takes the whole rest of the line.
        cells.push_back(DecodeSpecialCharsFromCSV(line.substr(0, comma)));
        if (comma == line.npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return cells;
}

} // namespace

Table ParseCSV(std::string_view text, bool skipFirstLine) {
    const std::string cleaned = CleanReturnInCsvTexts(text);
    const std::vector<std::string_view> lines = SplitLines(cleaned);
    // The first line sets the limit even when it is skipped. After "a,b", a line "c,d,e" yields
    // only "c" and "d", while a shorter line stays short.
    const size_t cap = std::ranges::count(lines.front(), ',') + 1;
    Table table;
    for (size_t i = skipFirstLine ? 1 : 0; i < lines.size(); ++i)
        table.push_back(SplitCells(lines[i], cap));
    return table;
}

std::string CleanReturnInCsvTexts(std::string_view text) {
    std::string cleaned;
    bool isQuoted = false;
    // Doubled quotes have to go first, or each pair would switch `isQuoted` twice and vanish: "say
    // ""hi""" in quotes becomes say 'hi'.
    for (char c : ReplaceAll(text, "\"\"", "'")) {
        if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted && c == '\n')
            cleaned += QUOTED_LINE_FEED;
        else if (isQuoted && c == ',')
            cleaned += QUOTED_COMMA;
        else
            cleaned += c;
    }
    return cleaned;
}

std::string DecodeSpecialCharsFromCSV(std::string_view value) {
    value.remove_prefix(std::min(value.find_first_not_of(TRIM_CHARS), value.size()));
    value = value.substr(0, value.find_last_not_of(TRIM_CHARS) + 1);
    return ReplaceAll(ReplaceAll(ReplaceAll(value, "\\", ""), QUOTED_LINE_FEED, "\n"), QUOTED_COMMA, ",");
}

} // namespace VornModules::GoogleSheetToCSV
